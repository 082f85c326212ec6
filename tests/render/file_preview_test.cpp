#include <gtest/gtest.h>

#include <QImage>

#include "core/document.h"
#include "core/picture_store.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/temp_files.h"
#include "core/page_info.h"
#include "platform/picture/picture_file.h"
#include "render/file_preview.h"
#include "render/preview_page_renderer.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::AppendPart;
using test::MakePart;

PartsRec BlackBoxPart(int16_t order, double x, double y, double w, double h) {
  PartsRec part = MakePart(PartKind::kBox, u"BOX"_s, order, x, y, w, h);
  part.iBackMode = 1;
  part.dLineWidth = 1;
  return part;
}

// A QR code whose data no symbol holds: its picture cannot be made.
PartsRec UnmakeableCode(int16_t order) {
  PartsRec part = MakePart(PartKind::kBar2D, u"QR"_s, order, 100, 100, 300, 300);
  part.iBar2DKind = 0;
  part.iCellSize = 6;
  part.sBar2DData = QString(9000, u'9');
  return part;
}

class FilePreviewTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    PageInfo page = doc_.pageInfo();
    page.iLaNum_P = 2;
    page.iLaNum_L = 3;
    page.lLabelSize_W = 5669;
    page.lLabelSize_H = 2835;
    page.lPosition_L = 1000;
    page.lPosition_T = 1000;
    page.lPosiSpace_LR = 500;
    page.lPosiSpace_TB = 500;
    doc_.setPageInfo(page);
  }
};

// A 100 x 50 mm label in a box of 3000 twips: 53 %, the label 3005 x 1503 twips on a picture
// of 3105 x 1603; only label 1 is drawn, at the corner, whatever the page's grid.
TEST_F(FilePreviewTest, LabelOneFillsTheThumbnailFromItsCorner) {
  EXPECT_EQ(FilePreviewPercent(3000, doc_.pageInfo()), 53);
  AppendPart(doc_, BlackBoxPart(0, 1500, 750, 1500, 750));
  QImage thumbnail(300, 200, QImage::Format_RGB32);
  thumbnail.fill(Qt::gray);
  ASSERT_EQ(DrawFilePreview(doc_, thumbnail, 53), 0);
  // The picture: 3105 / 15 x 1603 / 15 pixels of white, the rest of the box as it was.
  EXPECT_EQ(thumbnail.pixel(206, 5) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(thumbnail.pixel(208, 5), QColor(Qt::gray).rgb());
  EXPECT_EQ(thumbnail.pixel(5, 108), QColor(Qt::gray).rgb());
  // The box at 53 %: from 795 / 15 = 53 pixels, 795 x 398 twips.
  const QRect ink = test::InkBox(thumbnail, QRect(0, 0, 207, 107));
  EXPECT_NEAR(ink.left(), 53, 1);
  EXPECT_NEAR(ink.top(), 26.5, 1);
  EXPECT_NEAR(ink.width(), 53, 1.5);
  EXPECT_NEAR(ink.height(), 26.5, 1.5);
}

TEST_F(FilePreviewTest, NoSizeDrawsAnEmptyThumbnailAndAFailureCopiesNothing) {
  AppendPart(doc_, BlackBoxPart(0, 100, 100, 500, 500));
  QImage thumbnail(300, 200, QImage::Format_RGB32);
  thumbnail.fill(Qt::gray);
  const QImage before = thumbnail;

  PageInfo empty = doc_.pageInfo();
  empty.lLabelSize_W = empty.lLabelSize_H = 0;
  EXPECT_EQ(FilePreviewPercent(3000, empty), 0);
  EXPECT_EQ(DrawFilePreview(doc_, thumbnail, 0), 0);
  EXPECT_EQ(thumbnail, before);

  AppendPart(doc_, UnmakeableCode(1));
  EXPECT_EQ(DrawFilePreview(doc_, thumbnail, 50), -1);
  EXPECT_EQ(thumbnail, before);
  EXPECT_EQ(doc_.part(0).dPosi_X, 100);  // the parts as they were
}

// On the preview a part whose picture cannot be made draws nothing, and the parts after it
// are drawn.
TEST_F(FilePreviewTest, PreviewGoesOnPastAPartThatCannotBeDrawn) {
  PageInfo page = doc_.pageInfo();
  page.iLaNum_P = page.iLaNum_L = 1;
  page.lPosition_L = page.lPosition_T = 0;
  doc_.setPageInfo(page);
  AppendPart(doc_, UnmakeableCode(0));
  AppendPart(doc_, BlackBoxPart(1, 1500, 1500, 750, 750));
  const QImage picture = SavePreview(doc_, 100);
  EXPECT_TRUE(test::InkBox(picture, QRect(0, 0, 90, 90)).isNull());  // nothing where the code lies
  const QRect ink = test::InkBox(picture);
  EXPECT_NEAR(ink.left(), 100, 1);
  EXPECT_NEAR(ink.width(), 50, 1.5);
}

// The open dialog's document shows the pictures its image parts hold, decoded into the
// document's own store, never those of the active document window; the open document and a
// bystander stay as they were.
TEST_F(FilePreviewTest, ImagePicturesComeFromTheDocumentsOwnBytes) {
  Document preview;
  preview.setPageInfo(doc_.pageInfo());
  QImage stored(100, 50, QImage::Format_RGB32);
  stored.fill(Qt::black);
  PartsRec image = MakePart(PartKind::kImage, u"IMG"_s, 0, 0, 0, 1500, 750);
  image.embedded = EncodePicture(stored, PictureSaveFormat::kBmp);
  test::PutParts(preview, {image});
  // The open document's box lies where the thumbnail shows and the preview's picture does not.
  AppendPart(doc_, BlackBoxPart(0, 3000, 1500, 750, 750));
  const std::vector<PartsRec> open = test::PartsOf(doc_);
  Document bystander;

  QImage thumbnail(300, 200, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  ASSERT_EQ(DrawFilePreview(preview, thumbnail, 100), 0);
  const QRect ink = test::InkBox(thumbnail);
  EXPECT_NEAR(ink.width(), 100, 1.5);
  EXPECT_NEAR(ink.height(), 50, 1.5);
  EXPECT_FALSE(preview.pictures.picture(ImageArray::kDisp, 0).isNull());
  EXPECT_TRUE(host_.windowControls.loadedImageControls.empty());
  EXPECT_EQ(test::PartsOf(doc_), open);
  EXPECT_TRUE(doc_.pictures.isEmpty());
  EXPECT_TRUE(bystander.pictures.isEmpty());
  EXPECT_EQ(CountParts(bystander.partList()), 0);
}

}  // namespace
}  // namespace qlt
