#include <gtest/gtest.h>

#include <QImage>

#include "core/document.h"
#include "core/page_info.h"
#include "render/file_preview.h"
#include "render/label_page_renderer.h"
#include "render/preview_page_renderer.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr QRgb kRed = 0xFFFF0000u;

bool IsRed(const QImage& image, int x, int y) { return image.pixel(x, y) == kRed; }

// The box of the red pixels.
QRect RedBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsRed(image, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QImage RedPicture() {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(QColor(kRed));
  return picture;
}

// A page of one 1440 x 720 twips label at the printable area's corner, holding an OLE object
// whose picture is element 2 of its window's OLE arrays, 600 x 300 twips at (300, 150).
class OlePartPreviewTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPageOf(doc_);
    host_.windowControls.oleControls = 3;
    host_.toolsControls.oleControls = 3;
  }

  static void setPageOf(Document& doc) {
    PageInfo page = doc.pageInfo();
    page.iLaNum_P = 1;
    page.iLaNum_L = 1;
    page.lLabelSize_W = 1440;
    page.lLabelSize_H = 720;
    doc.setPageInfo(page);
  }
  static void appendOle(Document& doc) {
    PartsRec ole = test::MakePart(PartKind::kOle, u"OLE"_s, 0, 300, 150, 600, 300);
    ole.iOleNo = 2;
    test::AppendPart(doc, ole);
  }
};

// The previews show the object's picture over its rectangle; the printer's page does not.
TEST_F(OlePartPreviewTest, PreviewAndBitmapShowTheObjectThePrintDoesNot) {
  appendOle(doc_);
  host_.windowControls.olePictures[2] = RedPicture();

  for (const QImage& picture : {ReDrawPreview(doc_, QSize(120, 60), 100, 0), SavePreview(doc_, 100)}) {
    const QRect red = RedBox(picture);
    EXPECT_EQ(red, QRect(20, 10, 40, 20));  // twips / 15
  }
  const QRect doubled = RedBox(ReDrawPreview(doc_, QSize(240, 120), 200, 0));
  EXPECT_EQ(doubled, QRect(40, 20, 80, 40));

  PagePrinter printer(QSize(360, 180), kPrinterDpi, kPrinterDpi, [](const QImage&) {});
  ASSERT_EQ(test::PrintPage(doc_, printer, 1).error, std::nullopt);
  EXPECT_TRUE(test::InkBox(printer.surface().image()).isNull());
}

// An element without a picture draws nothing and costs nothing; the open dialog's document
// takes its pictures from the hidden tools form.
TEST_F(OlePartPreviewTest, ThumbnailTakesTheToolsFormPicture) {
  appendOle(doc_);
  EXPECT_TRUE(test::InkBox(SavePreview(doc_, 100)).isNull());

  Document opening;  // the open box's document
  setPageOf(opening);
  appendOle(opening);
  QImage black = RedPicture();
  black.fill(Qt::black);
  host_.windowControls.olePictures[2] = black;
  host_.toolsControls.olePictures[2] = RedPicture();
  QImage thumbnail(120, 60, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  ASSERT_EQ(DrawFilePreview(opening, thumbnail, 50), 0);
  EXPECT_EQ(RedBox(thumbnail), QRect(10, 5, 20, 10));
  EXPECT_EQ(test::InkBox(thumbnail), RedBox(thumbnail));
}

}  // namespace
}  // namespace qlt
