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
#include "render/preview_page_renderer.h"
#include "render/print_error_texts.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_reading.h"
#include "core/page_edit.h"
#include "tests/support/picture_labels.h"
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

// Pictures are turned by the quarter turns a part's rotation holds; a part read with another
// angle (the picture library would shear its picture through its disk cache for minutes) shows
// the blank picture, in its box, on every path, and its size stays the one its picture gave.
TEST_F(PicturePartsTest, APartTurnedByNoQuarterTurnShowsTheBlankPicture) {
  const int16_t rotations[] = {90, 29696, 45, -90};
  for (const int16_t rotation : rotations) {
    const QString picture = files_.filePath(u"half.png"_s);
    ASSERT_TRUE(SavePicture(HalfBlack(), picture, PictureSaveFormat::kPng));
    PartsRec image = test::MakePart(PartKind::kImage, u"PIC"_s, 0, 200, 300, 0, 0);
    image.iRotation = rotation;
    image.embedded = test::FileBytes(picture);
    const QString path = files_.filePath(u"turned%1.qlt"_s.arg(rotation));
    ASSERT_TRUE(test::WriteA4Label(path, {image}));
  }
  for (const int16_t rotation : rotations) {
    SCOPED_TRACE(rotation);
    Document opened;
    ASSERT_EQ(test::OpenAsTheProgramsDo(opened, files_.filePath(u"turned%1.qlt"_s.arg(rotation))), 0);
    const QImage shown = opened.pictures.picture(ImageArray::kDisp, 0);
    ASSERT_FALSE(shown.isNull());
    const bool turned = rotation == 90;
    EXPECT_EQ(shown.size(), turned ? QSize(20, 40) : QSize(32, 32));
    EXPECT_EQ(test::AllWhite(shown), !turned);
    // Sized from its picture as loaded: 40 x 20 pixels, a dot each.
    EXPECT_DOUBLE_EQ(opened.part(0).dSize_W, 40 * 1440.0 / kPrinterDpi);
    PagePrinter printer(QSize(800, 600), kPrinterDpi, kPrinterDpi, [](const QImage&) {});
    ASSERT_EQ(test::PrintPage(opened, printer, 1).error, std::nullopt);
    EXPECT_EQ(test::DarkBox(printer.surface().image()).isEmpty(), !turned);
  }
}

// A label's pictures are held together to what a label's pictures may hold, counted at the
// resolution they are drawn at: pictures of 1024 x 1024 pixels in parts of 10 cm, which take
// more at the PDF printer's 300 dpi, are decoded at their own size, so that 48 of them fill the
// bound exactly and print. Of 49, told by their headers, every one is refused before any is
// decoded, each part keeping its size; the printer's page, the preview window and the open box
// fail in words that name the part drawn first, the pixels the label's pictures would take and
// the most they may.
TEST_F(PicturePartsTest, ALabelsPicturesPastTheirBoundAreRefusedNamingThePart) {
  const QByteArray picture = test::SquarePicturePng(test::kFillingPictureSide);
  constexpr int64_t kEach = int64_t{test::kFillingPictureSide} * test::kFillingPictureSide;
  constexpr int kWithin = test::kFillingPictureParts;
  for (const int count : {kWithin + 1, kWithin}) {
    SCOPED_TRACE(count);
    const QString path = files_.filePath(u"pictures%1.qlt"_s.arg(count));
    ASSERT_TRUE(test::WriteA4Label(path, test::PictureLabelParts(count, picture)));
    Document opened;
    ASSERT_EQ(test::OpenAsTheProgramsDo(opened, path), 0);
    const bool within = count == kWithin;
    int64_t held = 0;
    for (int16_t n = 0; n < count; ++n) {
      EXPECT_EQ(opened.pictures.isRefused(n), !within) << n;
      EXPECT_EQ(opened.pictures.refusedPixels(n), within ? 0 : count * kEach) << n;
      const QImage shown = opened.pictures.picture(ImageArray::kDisp, n);
      EXPECT_EQ(shown.isNull(), !within) << n;
      if (within) {
        EXPECT_EQ(shown.size(), QSize(test::kFillingPictureSide, test::kFillingPictureSide)) << n;
      }
      EXPECT_GT(opened.part(n).dSize_W, 0) << n;
      held += int64_t{shown.width()} * shown.height();
    }
    EXPECT_LE(held, kMaxLabelPicturePixels);

    PagePrinter printer(QSize(1600, 1200), kPrinterDpi, kPrinterDpi, [](const QImage&) {});
    const PrintedPage printed = test::PrintPage(opened, printer, 1);
    if (within) {
      EXPECT_EQ(printed.error, std::nullopt);
      EXPECT_FALSE(test::DarkBox(printer.surface().image()).isEmpty()) << "the pictures' dark quarters";
      continue;
    }
    const QString error = PictureBoundErrorText(opened.part(0), 0, count * kEach);
    EXPECT_TRUE(error.contains(u"PIC1"_s) && error.contains(u"51,380,224"_s) && error.contains(u"50,331,648"_s))
        << error.toStdString();
    EXPECT_EQ(printed.error, error) << "the printer's page";
    // The previews of the label past the bound only, which decode nothing.
    QString previewed;
    ReDrawPreview(opened, QSize(400, 300), 100, 0, &previewed);
    EXPECT_EQ(previewed, error) << "the preview window";
    QString comment;
    Document preview;
    ASSERT_EQ(LoadPreviewDocument(preview, path, comment), 0);
    QImage thumbnail(200, 200, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    QString why;
    EXPECT_EQ(DrawFilePreview(preview, thumbnail, FilePreviewPercent(3000, preview.pageInfo()), &why), -1);
    EXPECT_EQ(why, error) << "the open box";
  }
}

}  // namespace
}  // namespace qlt
