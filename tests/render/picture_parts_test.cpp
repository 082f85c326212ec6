// A document with pictures (BMP of each depth, PNG, JPEG, an OLE object) is opened, drawn into
// the open box's preview and printed from the bytes its parts carry: the work folder stays
// empty throughout, and the document read and saved again is the same file, byte for byte.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>

#include "tests/support/document_writing.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/picture_store.h"
#include "core/startup_defaults.h"
#include "platform/page_printer.h"
#include "platform/picture/picture_file.h"
#include "platform/work_folder.h"
#include "render/document_preview.h"
#include "render/file_preview.h"
#include "render/image_part_pictures.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_reading.h"
#include "core/page_edit.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// The files of the work folder, its sub-folders' included.
QStringList WorkFiles() {
  QStringList files;
  QDirIterator entries(WorkFolder::path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (entries.hasNext()) files << entries.next();
  return files;
}

// 40 x 20 pixels: the left half black, the right half white.
QImage HalfBlack() {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
  }
  return picture;
}

class PicturePartsTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitDefaults();
    // The document's printer, whose resolution its pictures are sized at.
    printers_.add(u"Office"_s, {test::FakePrintSystem::paper("A4", 9, 21000, 29700)}).dpi = kPrinterDpi;
  }

  // The test's document holds one image part for each picture file, taken as the image dialog
  // takes a file the user chose, and an OLE part; saved at `path`.
  void writeDocument(const QString& path) {
    struct PictureCase {
      int row;
      PictureSaveFormat format;
      int bitsPerPixel;
      int16_t rotation;
    };
    const PictureCase cases[] = {{1, PictureSaveFormat::kBmp, 1, 0},   {2, PictureSaveFormat::kBmp, 4, 90},
                                 {3, PictureSaveFormat::kBmp, 8, 180}, {4, PictureSaveFormat::kBmp, 24, 270},
                                 {5, PictureSaveFormat::kPng, 24, 0},  {6, PictureSaveFormat::kJpeg, 24, 0}};
    EditPageInfo(doc_, [&](PageInfo& page) {
      page.sPriName = u"Office";
      page.sPaperName = u"A4";
      page.iPaperNo = 9;  // as the printer numbers its A4: opening takes the number from it
      page.iLaNum_P = 1;
      page.iLaNum_L = 1;
      page.lLabelSize_W = 2880;  // 2 x 1.5 inches
      page.lLabelSize_H = 2160;
    });
    for (const PictureCase& c : cases) {
      const QString file = files_.filePath(u"picture%1"_s.arg(c.row));
      ASSERT_TRUE(SavePicture(HalfBlack(), file, c.format, c.bitsPerPixel)) << c.row;
      PartsRec image = test::MakePart(PartKind::kImage, u"PIC%1"_s.arg(c.row), 0, 200.0 * c.row, 300, 0, 0);
      image.iOrder = static_cast<int16_t>(c.row - 1);  // each its own: opening renumbers repeats
      image.iRotation = c.rotation;
      image.iImageNo = static_cast<int16_t>(c.row - 1);
      image.bDispMode = 1;
      const int16_t n = test::AppendPart(doc_, image);
      ASSERT_TRUE(TakePictureFile(doc_, n, file)) << c.row;
      LoadImageParts(doc_, n, 0);
      RebuildImageBitmap(doc_, n);
    }
    PartsRec ole = test::MakePart(PartKind::kOle, u"OLE"_s, 6, 100, 1500, 300, 300);
    static constexpr char kObject[] = "\xD0\xCF\x11\xE0 an object\0with a NUL";
    ole.embedded = QByteArray(kObject, sizeof kObject - 1);
    test::AppendPart(doc_, ole);
    doc_.setPath(path);
    ASSERT_EQ(test::WriteToItsPath(doc_), std::optional<int16_t>(0));
  }

  QTemporaryDir files_;
};

TEST_F(PicturePartsTest, OpenPreviewAndPrintWriteNoWorkFile) {
  const QString path = files_.filePath(u"pictures.qlt"_s);
  writeDocument(path);
  ClearTmpFolder();
  ASSERT_TRUE(WorkFiles().isEmpty());

  ResetGlobals();
  InitDefaults();
  Document opened;
  ASSERT_EQ(test::OpenAsTheProgramsDo(opened, path), 0);
  EXPECT_TRUE(WorkFiles().isEmpty()) << "opened: " << WorkFiles().join(u' ').toStdString();

  // Printed: every picture shows its black half, turned as its part is, in its part's box (the
  // label at the page's corner, 4 twips a dot).
  PagePrinter printer(QSize(1600, 1200), kPrinterDpi, kPrinterDpi, [](const QImage&) {});
  ASSERT_EQ(test::PrintPage(opened, printer, 1).error, std::nullopt);
  constexpr int kTwipsPerDot = 1440 / kPrinterDpi;
  for (int16_t n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    const PartsRec& part = opened.part(n);
    const QRect box(static_cast<int>(part.dPosi_X) / kTwipsPerDot, static_cast<int>(part.dPosi_Y) / kTwipsPerDot,
                    static_cast<int>(part.dPosi_X2 - part.dPosi_X) / kTwipsPerDot,
                    static_cast<int>(part.dPosi_Y2 - part.dPosi_Y) / kTwipsPerDot);
    ASSERT_EQ(box.size(), QSize(40, 20));  // a dot for each of the picture's pixels, taken at the printer's dpi
    const QRect half = part.iRotation == 0     ? QRect(0, 0, 20, 20)
                       : part.iRotation == 90  ? QRect(0, 0, 40, 10)
                       : part.iRotation == 180 ? QRect(20, 0, 20, 20)
                                               : QRect(0, 10, 40, 10);
    EXPECT_EQ(test::DarkBox(printer.surface().image().copy(box)), half);
    const QImage shown = opened.pictures.picture(ImageArray::kDisp, part.iImageNo);
    ASSERT_FALSE(shown.isNull());
    const bool upright = part.iRotation == 0 || part.iRotation == 180;
    EXPECT_EQ(shown.size(), upright ? QSize(40, 20) : QSize(20, 40));
    // The black half: left, top, right or bottom as the part turns it.
    const QPoint black = part.iRotation == 0 ? QPoint(5, 10) : part.iRotation == 90 ? QPoint(10, 5)
                         : part.iRotation == 180 ? QPoint(35, 10) : QPoint(10, 35);
    EXPECT_LT(qGray(shown.pixel(black)), 64);
    EXPECT_GT(qGray(shown.pixel(shown.width() - 1 - black.x(), shown.height() - 1 - black.y())), 192);
  }
  EXPECT_TRUE(WorkFiles().isEmpty()) << "printed: " << WorkFiles().join(u' ').toStdString();

  // The open box's preview of the same file, beside the open document.
  QString comment;
  Document preview;
  ASSERT_EQ(LoadPreviewDocument(preview, path, comment), 0);
  const int16_t percent = FilePreviewPercent(3000, preview.pageInfo());
  QImage thumbnail(200, 200, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  EXPECT_EQ(DrawFilePreview(preview, thumbnail, percent), 0);
  // Its ink spans the pictures' black halves, from part 1's left edge to part 6's middle.
  const double scale = percent / 100.0 / 15;  // 15 twips a pixel
  const QRect ink = test::DarkBox(thumbnail);
  EXPECT_NEAR(ink.left(), 200 * scale, 1.5);
  EXPECT_NEAR(ink.top(), 300 * scale, 1.5);
  EXPECT_NEAR(ink.right() + 1, 1280 * scale, 1.5);
  EXPECT_NEAR(ink.bottom() + 1, 380 * scale, 1.5);
  EXPECT_TRUE(WorkFiles().isEmpty()) << "previewed: " << WorkFiles().join(u' ').toStdString();
}

// Read, drawn and saved again, and read and saved again at once, a document with pictures is
// the same file.
TEST_F(PicturePartsTest, ADocumentWithPicturesSavesBackByteForByte) {
  const QString path = files_.filePath(u"pictures.qlt"_s);
  writeDocument(path);
  const QByteArray original = test::FileBytes(path);

  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn first" : "saved at once");
    ResetGlobals();
    InitDefaults();
    Document opened;
    ASSERT_EQ(test::OpenAsTheProgramsDo(opened, path), 0);
    if (drawn) {
      PagePrinter printer(QSize(1600, 1200), kPrinterDpi, kPrinterDpi, [](const QImage&) {});
      ASSERT_EQ(test::PrintPage(opened, printer, 1).error, std::nullopt);
    }
    const QString again = files_.filePath(drawn ? u"drawn.qlt"_s : u"again.qlt"_s);
    opened.setPath(again);
    ASSERT_EQ(test::WriteToItsPath(opened), std::optional<int16_t>(0));
    EXPECT_EQ(test::FileBytes(again), original);
  }
}

}  // namespace
}  // namespace qlt
