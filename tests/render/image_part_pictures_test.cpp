// Image parts: the picture file is read once into the part, sized once from its pixels, turned
// into the display picture without a work file, and a picture that cannot be had shows blank
// without losing the part's size.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <utility>

#include "core/embedded_files.h"
#include "core/picture_store.h"
#include "platform/picture/picture_file.h"
#include "core/document_printer.h"
#include "render/image_part_pictures.h"
#include "render/scanned_picture.h"
#include "render/work_picture_paths.h"
#include "platform/work_folder.h"
#include "tests/platform/picture/large_png.h"
#include "tests/platform/picture/picture_fixtures.h"
#include "tests/render/render_fixture.h"

namespace qlt {
namespace {

using test::AllWhite;
using test::Dark;
using test::FileBytes;
using test::Light;

class ImagePartPicturesTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  // A picture file outside the work folder, as the image dialog hands it over.
  QString pictureFile(QSize pixels, const char* format = "PNG", const QString& name = QStringLiteral("chosen")) {
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(picture.save(path, format));
    return path;
  }

  // Image part 0 of the document at (100, 50), of size 0 x 0 unless given, with the picture
  // file at `path` read into it as the image dialog does (a path of the program's own is only
  // named); then as `more` changes it.
  static const PartsRec& imagePartIn(Document& doc, const QString& path, int16_t rotation = 0, double width = 0,
                                     double height = 0, const std::function<void(PartsRec&)>& more = {}) {
    test::EditPart(doc, 0, [&](PartsRec& p) {
      p = PartsRec{};
      p.iKind = PartKind::kImage;
      p.sPicPath = path;
      if (!path.isEmpty() && !IsProgramFolderPath(path)) {
        EXPECT_TRUE(TakePictureFile(doc, p, path)) << path.toStdString();
      }
      p.iRotation = rotation;
      p.dPosi_X = 100;
      p.dPosi_Y = 50;
      p.dSize_W = width;
      p.dSize_H = height;
      SetGeometryFromSize(p);
      if (more) more(p);
    });
    return std::as_const(doc).part(0);
  }
  // The same in the test's document.
  const PartsRec& imagePart(const QString& path, int16_t rotation = 0, double width = 0, double height = 0,
                            const std::function<void(PartsRec&)>& more = {}) {
    return imagePartIn(doc_, path, rotation, width, height, more);
  }
  // Part 0 of the test's document as `change` leaves it.
  void change(const std::function<void(PartsRec&)>& fn) { test::EditPart(doc_, 0, fn); }

  QImage shown(ImageArray array = ImageArray::kDisp) { return doc_.pictures.picture(array, 0); }

  QTemporaryDir folder_;
};

// 300 x 150 pixels on a printer of 360 dpi (4 twips a dot), or at the dpi given; at 100 %
// whatever the zoom the document is shown at.
TEST_F(ImagePartPicturesTest, SizeOfANewPartComesFromThePicture) {
  struct Case {
    double dpi;
    int16_t zoom;
    int16_t scale;
    double width;
    double height;
  };
  const Case cases[] = {
      {0, 100, 0, 1200, 600},     {0, 200, 0, 1200, 600},   {150, 100, 0, 2880, 1440},
      {150, 100, 50, 1440, 720},  {150, 200, 50, 1440, 720}, {0, 50, 200, 2400, 1200},
  };
  const QString path = pictureFile({300, 150});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dpi " << c.dpi << " zoom " << c.zoom << " scale " << c.scale);
    doc_.setZoomRate(c.zoom);
    imagePart(path, 0, 0, 0, [&c](PartsRec& p) { p.iImageOpt = c.scale; });
    LoadImageParts(doc_, 0, c.dpi);
    const PartsRec& p = part(0);
    EXPECT_DOUBLE_EQ(p.dSize_W, c.width);
    EXPECT_DOUBLE_EQ(p.dSize_H, c.height);
    EXPECT_DOUBLE_EQ(p.dPosi_X, 100);
    EXPECT_DOUBLE_EQ(p.dPosi_X2, 100 + c.width);
    EXPECT_DOUBLE_EQ(p.dPosi_Y2, 50 + c.height);
    EXPECT_EQ(p.iImageOpt, 0);
  }
}

TEST_F(ImagePartPicturesTest, APartWithASizeKeepsItAndRebuildSetsTheEdges) {
  const PartsRec& p = imagePart(pictureFile({300, 150}), 0, 500, 400, [](PartsRec& set) {
    set.dPosi_X2 = 7;
    set.dPosi_Y2 = 8;
    set.iImageOpt = 50;
  });
  LoadImageParts(doc_, 0, 0);
  EXPECT_DOUBLE_EQ(p.dSize_W, 500);
  EXPECT_DOUBLE_EQ(p.dSize_H, 400);
  EXPECT_EQ(p.iImageOpt, 50);  // kept for the load that takes the size

  change([](PartsRec& set) { set.dPosi_X2 = set.dPosi_Y2 = set.dPrevPosi_X2 = set.dPrevPosi_Y2 = 1; });
  RebuildImageBitmap(doc_, 0);
  EXPECT_DOUBLE_EQ(p.dSize_W, 500);
  EXPECT_DOUBLE_EQ(p.dPosi_X2, 600);
  EXPECT_DOUBLE_EQ(p.dPosi_Y2, 450);
  EXPECT_DOUBLE_EQ(p.dPrevPosi_X2, 600);
  EXPECT_DOUBLE_EQ(p.dPrevPosi_Y2, 450);
}

// A size still 0 x 0 when the display picture is rebuilt comes from the turned picture, at
// 100 % whatever the zoom.
TEST_F(ImagePartPicturesTest, RebuildSizesAnUnsizedPartFromTheTurnedPicture) {
  imagePart(pictureFile({300, 150}), 90);
  LoadImageParts(doc_, 0, 0);
  change([](PartsRec& set) { set.dSize_W = set.dSize_H = 0; });
  const PartsRec& p = part(0);
  doc_.setZoomRate(200);
  RebuildImageBitmap(doc_, 0);
  EXPECT_DOUBLE_EQ(p.dSize_W, 150 * 4);
  EXPECT_DOUBLE_EQ(p.dSize_H, 300 * 4);
}

TEST_F(ImagePartPicturesTest, AChosenFileIsReadOnceIntoThePart) {
  Document second;
  const int16_t windowNumber = 2;
  const QString source = pictureFile({30, 20}, "BMP");
  const PartsRec& p = imagePartIn(second, source, 0, 0, 0, [](PartsRec& set) { set.iImageNo = 7; });
  ASSERT_TRUE(TakePictureFile(second, 0, source, windowNumber));
  EXPECT_EQ(p.embedded, FileBytes(source));
  EXPECT_EQ(p.sPicPath, QStringLiteral("\\tmp\\2\\7")) << "named as documents store it";
  EXPECT_EQ(p.sImagePath, p.sPicPath);
  // The file is read no more: gone, the part still has its picture.
  ASSERT_TRUE(QFile::remove(source));
  LoadImageParts(second, 0, 0, windowNumber);
  RebuildImageBitmap(second, 0);
  EXPECT_EQ(second.pictures.picture(ImageArray::kDef, 7).size(), QSize(30, 20));
  EXPECT_EQ(second.pictures.picture(ImageArray::kDisp, 7).size(), QSize(30, 20));
  EXPECT_TRUE(slotFiles(2).isEmpty());
  EXPECT_TRUE(QDir(WorkFolder::path()).entryList(QDir::Files).isEmpty()) << "no work file";

  // A path of the program's own, a missing file and a folder are not taken: the part keeps its
  // picture.
  const QByteArray kept = p.embedded;
  for (const QString& path : {QStringLiteral("\\tmp\\2\\7"), source, folder_.path()}) {
    EXPECT_FALSE(TakePictureFile(second, 0, path)) << path.toStdString();
    EXPECT_EQ(second.part(0).embedded, kept);
  }
}

// The open box's preview document, which no window shows, keeps its pictures to itself.
TEST_F(ImagePartPicturesTest, APreviewDocumentKeepsItsOwnPictures) {
  Document preview;
  imagePartIn(preview, pictureFile({30, 20}));
  LoadImageParts(preview, 0, 0);
  RebuildImageBitmap(preview, 0);
  EXPECT_EQ(preview.pictures.picture(ImageArray::kDisp, 0).size(), QSize(30, 20));
  EXPECT_EQ(preview.pictures.picture(ImageArray::kDef, 0).size(), QSize(30, 20));
  EXPECT_TRUE(doc_.pictures.isEmpty());
  EXPECT_TRUE(slotFiles(10).isEmpty());
}

// Every format we read loads, takes its size before the turn and shows turned clockwise.
TEST_F(ImagePartPicturesTest, EveryFormatLoadsAndTurns) {
  for (const test::FormatCase& format : test::FormatCases()) {
    SCOPED_TRACE(format.name);
    const QString path = folder_.filePath(QString::fromLatin1(format.name));
    ASSERT_TRUE(format.write(path));
    imagePart(path, 90);
    LoadImageParts(doc_, 0, 0);
    RebuildImageBitmap(doc_, 0);
    EXPECT_DOUBLE_EQ(part(0).dSize_W, test::kSampleWidth * 4);
    EXPECT_DOUBLE_EQ(part(0).dSize_H, test::kSampleHeight * 4);
    ASSERT_EQ(shown(ImageArray::kDef).size(), QSize(test::kSampleWidth, test::kSampleHeight));
    const QImage turned = shown();
    ASSERT_EQ(turned.size(), QSize(test::kSampleHeight, test::kSampleWidth));
    EXPECT_TRUE(Dark(turned, 28, 4));  // the top-left block went to the top-right corner
    EXPECT_TRUE(Light(turned, 4, 4));
    EXPECT_TRUE(Light(turned, 28, 20));
  }
}

// A part turns by quarter turns only: one of another angle shows the blank picture, its size
// kept.
TEST_F(ImagePartPicturesTest, AnOddTurnShowsTheBlankPicture) {
  QImage black(40, 20, QImage::Format_RGB32);
  black.fill(Qt::black);
  const QString path = folder_.filePath(QStringLiteral("black.bmp"));
  ASSERT_TRUE(black.save(path, "BMP"));
  imagePart(path, 45, 100, 100);
  LoadImageParts(doc_, 0, 0);
  RebuildImageBitmap(doc_, 0);
  const QImage turned = shown();
  EXPECT_EQ(turned.size(), QSize(32, 32));
  EXPECT_TRUE(AllWhite(turned));
  EXPECT_DOUBLE_EQ(part(0).dSize_W, 100);
}

// The metafile player, which draws Japanese text, draws the part's picture.
TEST_F(ImagePartPicturesTest, AMetafileShowsAsThePictureLayerDrawsIt) {
  test::WmfBuilder wmf(1440, 360, 1440);
  wmf.mapMode(8).windowOrg(0, 0).windowExt(1440, 360);
  QStringEncoder cp932("windows-31j");
  wmf.font(-240, 128, cp932.encode(QStringLiteral("ＭＳ ゴシック"))).select(0);
  wmf.backMode(1).textColour(0x000000).textOut(60, 60, cp932.encode(QStringLiteral("日本語")));
  const QString path = folder_.filePath(QStringLiteral("japanese.wmf"));
  ASSERT_TRUE(wmf.save(path));
  imagePart(path, 0, 1440, 360);
  LoadImageParts(doc_, 0, 0);
  RebuildImageBitmap(doc_, 0);
  const QImage expected = LoadPicture(path);
  ASSERT_FALSE(expected.isNull());
  EXPECT_FALSE(AllWhite(expected));
  EXPECT_EQ(shown().convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(ImagePartPicturesTest, APartWithoutAPictureShowsBlankAndKeepsTheSize) {
  imagePart(QStringLiteral("\\tmp\\0\\4711"), 0, 500, 400);
  RebuildImageBitmap(doc_, 0);
  EXPECT_FALSE(shown().isNull());
  EXPECT_TRUE(AllWhite(shown()));
  EXPECT_DOUBLE_EQ(part(0).dSize_W, 500);
  EXPECT_DOUBLE_EQ(part(0).dSize_H, 400);

  // A part without a size takes the blank picture's.
  imagePart(QStringLiteral("\\tmp\\0\\4711"));
  RebuildImageBitmap(doc_, 0);
  EXPECT_GT(part(0).dSize_W, 0);
  EXPECT_DOUBLE_EQ(part(0).dSize_W, shown().width() * 4.0);
}

// Paths from documents are text: neither a path leading out of the work folder nor a file of
// the user's is read for the part's picture.
TEST_F(ImagePartPicturesTest, StoredPathsReadNoFile) {
  const QString outside = pictureFile({30, 20});
  const QString escape = QStringLiteral("\\tmp\\0\\..\\..\\") + QFileInfo(outside).fileName();
  for (const QString& stored : {escape, QStringLiteral("\\etc\\passwd"), QStringLiteral("\\tmp\\..\\x"), outside}) {
    SCOPED_TRACE(stored.toStdString());
    imagePart(QString(), 0, 500, 400, [&stored](PartsRec& p) { p.sPicPath = p.sImagePath = stored; });
    LoadImageParts(doc_, 0, 0);
    RebuildImageBitmap(doc_, 0);
    EXPECT_EQ(part(0).sPicPath, stored);
    EXPECT_TRUE(AllWhite(shown()));
    EXPECT_TRUE(slotFiles(0).isEmpty());
  }
}

TEST_F(ImagePartPicturesTest, AMissingPictureIsLoadedFromThePartsBytes) {
  QImage stored(30, 20, QImage::Format_RGB32);
  stored.fill(Qt::white);
  const PartsRec& p = imagePart(QString(), 0, 500, 400, [&stored](PartsRec& set) {
    set.sPicPath = set.sImagePath = QStringLiteral("\\tmp\\3\\4711");
    set.embedded = test::Encoded(stored, "BMP");
  });
  EXPECT_TRUE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
  EXPECT_EQ(p.sPicPath, QStringLiteral("\\tmp\\3\\4711")) << "kept as read";
  EXPECT_EQ(shown().size(), QSize(30, 20));
  EXPECT_DOUBLE_EQ(p.dSize_W, 500);
  EXPECT_FALSE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));  // present now
  EXPECT_TRUE(slotFiles(0).isEmpty());
}

class FakeScanner : public ScannedPictureSource {
 public:
  FakeScanner() : previous_(SetScannedPictureSource(this)) {}
  ~FakeScanner() override { SetScannedPictureSource(previous_); }
  FakeScanner(const FakeScanner&) = delete;
  FakeScanner& operator=(const FakeScanner&) = delete;
  QImage scannedPicture() const override { return picture; }
  QImage picture;

 private:
  ScannedPictureSource* previous_;
};

TEST_F(ImagePartPicturesTest, AScannedPictureIsTakenLikeAChosenFile) {
  FakeScanner scanner;
  scanner.picture = QImage(40, 30, QImage::Format_RGB32);
  scanner.picture.fill(Qt::white);
  const PartsRec& p = imagePart(kTwainTempPath.toString(), 0, 0, 0, [](PartsRec& set) { set.iImageWay = 1; });
  LoadImageParts(doc_, 0, 0);
  EXPECT_EQ(p.iImageWay, 0);
  EXPECT_TRUE(p.sPicPath.startsWith(QStringLiteral("\\tmp\\0\\")));
  EXPECT_TRUE(p.embedded.startsWith("\xFF\xD8")) << "a JPEG file";
  EXPECT_EQ(shown(ImageArray::kDef).size(), QSize(40, 30));
  EXPECT_DOUBLE_EQ(p.dSize_W, 160);

  // Without a new scan no older one stands in for it.
  scanner.picture = QImage();
  imagePart(kTwainTempPath.toString(), 0, 500, 400, [](PartsRec& set) { set.iImageWay = 1; });
  doc_.pictures.clear();
  LoadImageParts(doc_, 0, 0);
  RebuildImageBitmap(doc_, 0);
  EXPECT_TRUE(part(0).embedded.isEmpty());
  EXPECT_TRUE(AllWhite(shown()));
  EXPECT_TRUE(QDir(WorkFolder::path()).entryList(QDir::Files).isEmpty()) << "no work file";
}

// A part with a size needs that size at the resolution it is drawn at, here the canvas's at its
// largest zoom (6 x 96 dpi; the printer has 360): a picture of more pixels is decoded evenly
// smaller, keeping what it shows, and a metafile that claims a huge box is drawn no larger. The
// part is an inch across and half an inch down.
TEST_F(ImagePartPicturesTest, PicturesOfSizedPartsAreDecodedAtTheSizeTheyNeed) {
  constexpr int kCanvasDpi = 576;
  const struct {
    const char* name;
    QByteArray bytes;
    QSize shownAt;
    bool quarterDark;
  } cases[] = {
      {"png", test::LargeGreyPng(8192, 8192, {0, 0, 4096, 4096}), {kCanvasDpi, kCanvasDpi}, true},
      {"rectangles.wmf", test::HugeBoxRectangles().bytes(), {kCanvasDpi, 720}, true},
      {"empty.wmf", test::HugeEmptyMetafile().bytes(), {kCanvasDpi, 720}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder_.filePath(QLatin1String(c.name));
    ASSERT_TRUE(test::WriteFile(path, c.bytes));
    imagePart(path, 0, 1440, 720);
    LoadImageParts(doc_, 0, 0, 0, kCanvasDpi);
    RebuildImageBitmap(doc_, 0, kCanvasDpi);
    const QImage picture = shown();
    EXPECT_LE(std::abs(picture.width() - c.shownAt.width()), 1);
    EXPECT_LE(std::abs(picture.height() - c.shownAt.height()), 1);
    EXPECT_EQ(Dark(picture, picture.width() / 4, picture.height() / 4), c.quarterDark);
    EXPECT_TRUE(Light(picture, picture.width() * 3 / 4, picture.height() / 4));
    EXPECT_DOUBLE_EQ(part(0).dSize_W, 1440);
    EXPECT_DOUBLE_EQ(part(0).dSize_H, 720);
  }
}

// The picture a part has just loaded is turned without being decoded again, but only while the
// part holds the same bytes: a picture replaced in between is decoded afresh.
TEST_F(ImagePartPicturesTest, ALoadedPictureIsTurnedAsThePartNowHoldsIt) {
  QImage white(40, 20, QImage::Format_RGB32);
  white.fill(Qt::white);
  QImage black = white;
  black.fill(Qt::black);
  imagePart(QStringLiteral("\\tmp\\1\\4711"), 0, 400, 200,
            [&white](PartsRec& p) { p.embedded = test::Encoded(white, "PNG"); });
  LoadImageParts(doc_, 0, 0);
  RebuildImageBitmap(doc_, 0);
  EXPECT_TRUE(Light(shown(), 10, 10));

  LoadImageParts(doc_, 0, 0);
  change([&black](PartsRec& p) { p.embedded = test::Encoded(black, "PNG"); });
  RebuildImageBitmap(doc_, 0);
  EXPECT_TRUE(Dark(shown(), 10, 10));
}

// A part stretched past what its picture was decoded for, or printed on a finer printer, has it
// decoded again before it is drawn; one that did not grow keeps its picture. Decoded for the
// printer's 360 dpi, it is no larger than that needs (the canvas at its largest zoom would show
// 576 dpi).
TEST_F(ImagePartPicturesTest, APartThatGrowsHasItsPictureDecodedAgain) {
  const QString path = folder_.filePath(QStringLiteral("large.png"));
  ASSERT_TRUE(test::WriteFile(path, test::LargeGreyPng(4096, 2048, {0, 0, 1024, 512})));
  imagePart(path, 90, 720, 1440);  // turned: the picture lies across
  LoadImageParts(doc_, 0, 0);
  RebuildImageBitmap(doc_, 0);
  const QSize first = shown().size();
  EXPECT_EQ(first, QSize(360 / 2, 360));
  EXPECT_FALSE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
  change([](PartsRec& p) { p.dSize_W /= 2; });  // smaller: still enough
  EXPECT_FALSE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
  change([](PartsRec& p) { p.dSize_W *= 4; });
  EXPECT_TRUE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
  EXPECT_EQ(shown().size(), QSize(360, 720));
  setPrinterDpi(1200);
  EXPECT_TRUE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
  EXPECT_EQ(shown().size(), QSize(1200, 2400));
  EXPECT_FALSE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
}

// A part of size 0 x 0 takes its picture's size (a pixel a printer dot) from the picture's
// header, and the picture is decoded for that size at the resolution it is drawn at: on the
// 360-dpi printer a picture of 3600 x 1800 pixels makes a part of 10 x 5 inches, which the
// canvas at 100 % (96 dpi) shows at 960 x 480 pixels and the printer needs whole.
TEST_F(ImagePartPicturesTest, APartOfSizeZeroHasItsPictureDecodedForTheSizeItTakes) {
  const QString path = folder_.filePath(QStringLiteral("photo.png"));
  ASSERT_TRUE(test::WriteFile(path, test::LargeGreyPng(3600, 1800, {0, 0, 1800, 900})));
  constexpr double kCanvasDpi = 96;
  imagePart(path);
  LoadImageParts(doc_, 0, 0, 0, kCanvasDpi);
  RebuildImageBitmap(doc_, 0, kCanvasDpi);
  EXPECT_DOUBLE_EQ(part(0).dSize_W, 3600 * 4);
  EXPECT_DOUBLE_EQ(part(0).dSize_H, 1800 * 4);
  EXPECT_EQ(shown().size(), QSize(960, 480));
  EXPECT_TRUE(Dark(shown(), 240, 120));
  EXPECT_TRUE(LoadMissingImagePicture(doc_, 0, DocumentPrinterDpi(doc_)));
  EXPECT_EQ(shown().size(), QSize(3600, 1800));
  EXPECT_TRUE(Light(shown(), 2700, 450));
}

}  // namespace
}  // namespace qlt
