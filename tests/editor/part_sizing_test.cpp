// Barcodes and 2D codes on the canvas take the size of the symbol the canvas draws: the picture
// less its measuring margins (none for GS1 DataBar), keeping the edges their turn fixes, at any
// zoom; the human-readable font's defaults are written at the first drawing; data that makes no
// symbol leaves the size as it was; and no picture file is written for any of them.

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

#include "content/barcode_image.h"
#include "core/bar_types.h"
#include "core/fixed_text.h"
#include "editor/layout_canvas.h"
#include "editor/part_view.h"
#include "platform/picture/picture_header.h"
#include "platform/work_folder.h"
#include "tests/editor/document_window_fixture.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;
using namespace Qt::StringLiterals;
using test::MakePart;

constexpr int kDpi = 300;
constexpr double kTwipsPerDot = 4.8;
constexpr double kMargin = 74;  // what the measuring takes off a symbol's picture

// A barcode of the type and fixed data at (300, 300): bars 3 dots and 2.5 times that, half an
// inch high.
PartsRec Barcode(int16_t type, const QString& data) {
  PartsRec part = MakePart(PartKind::kBarcode, QString(), 0, 300, 300);
  part.iBarType = type;
  part.sBarData = data;
  part.dNarrow = 3;
  part.dRatio = 2.5;
  part.dBarHeight = 720;
  return part;
}

PartsRec Code128(const QString& data, int16_t rotation) {
  PartsRec part = test::Code128Part(QString(), 0, 1440, 1440, data, 3);
  part.iRotation = rotation;
  part.dSize_W = 3000;  // an old size; the edges kept by the turn stay where they were
  part.dSize_H = 2000;
  SetGeometryFromSize(part);
  return part;
}

// A QR code of modules of 4 dots at (x, y) twips.
PartsRec QrCode(const QString& data, double x = 1440, double y = 720) {
  PartsRec part = MakePart(PartKind::kBar2D, QString(), 0, x, y, 100, 100);
  part.iBar2DKind = 1;
  part.iCellSize = 4;
  part.sBar2DData = data;
  return part;
}

// Every file under the work folder.
QStringList WorkFiles() {
  QStringList files;
  const QString folder = WorkFolder::path();
  if (folder.isEmpty()) return files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

class PartSizingTest : public test::DocumentWindowTest {
 protected:
  // The parts in the document, drawn whole at the zoom (their geometry given at the zoom).
  DocumentForm& open(const std::vector<PartsRec>& parts, int16_t zoom = 100) {
    put(parts, zoom);
    return window();
  }
};

TEST_F(PartSizingTest, ABarcodeTakesTheSizeOfItsSymbolInEveryTurn) {
  for (const int16_t rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    const PartsRec before = Code128(u"Quillet-128"_s, rotation);
    open({before});
    const PartsRec& part = doc().part(0);
    const QSizeF picture = PictureSizeTwips(PictureHeaderOf(MakeBarcodePicture(part, part.sBarData, kDpi)));
    EXPECT_DOUBLE_EQ(part.dSize_W, picture.width() - kMargin);
    EXPECT_DOUBLE_EQ(part.dSize_H, picture.height() - kMargin);
    EXPECT_EQ(part.dPosi_X2, part.dPosi_X + part.dSize_W);
    EXPECT_EQ(part.dPosi_Y2, part.dPosi_Y + part.dSize_H);
    if (rotation == 90 || rotation == 180) EXPECT_EQ(part.dPosi_X2, before.dPosi_X2);
    else EXPECT_EQ(part.dPosi_X, before.dPosi_X);
    if (rotation == 180 || rotation == 270) EXPECT_EQ(part.dPosi_Y2, before.dPosi_Y2);
    else EXPECT_EQ(part.dPosi_Y, before.dPosi_Y);
    // The bars run along the longer side.
    EXPECT_EQ(part.dSize_W > part.dSize_H, rotation == 0 || rotation == 180);
    EXPECT_EQ(part.sBarPicData, part.sBarData);
  }
}

TEST_F(PartSizingTest, FontDefaultsAreWrittenAtTheFirstDrawing) {
  PartsRec code39 = Barcode(BarType::kCode39, u"ABC"_s);
  code39.iHumanRead = 1;
  open({code39});
  EXPECT_EQ(doc().part(0).iHumanHeight, 9);
  EXPECT_EQ(doc().part(0).sHumanFont, u"Arial");
}

TEST_F(PartSizingTest, DataThatMakesNoSymbolLeavesTheSize) {
  DocumentForm& window = open({Barcode(BarType::kJan8, u"4901234"_s), QrCode(u"12"_s)});
  const PartsRec sized = doc().part(0);
  const PartsRec sizedQr = doc().part(1);
  doc().editPart(0, UndoChoice::kNoStep, [](PartsRec& part) { part.sBarData = u"49O1234"_s; });  // a letter O
  doc().editPart(1, UndoChoice::kNoStep, [](PartsRec& part) { part.sBar2DData = u"\U0001F600"_s; });  // outside the Japanese code page
  window.RedrawLayout();
  EXPECT_EQ(doc().part(0).dSize_W, sized.dSize_W);
  EXPECT_EQ(doc().part(0).dPosi_X2, sized.dPosi_X2);
  EXPECT_EQ(doc().part(1).dSize_W, sizedQr.dSize_W);
  EXPECT_EQ(doc().part(1).dPosi_Y2, sizedQr.dPosi_Y2);
}

// Per-print or linked data not given yet stands in as zeros, as sound GS1 data for a symbol of
// GS1 element strings, which the canvas draws and sizes the part from; a symbol is never made of
// zeros the GS1 rules refuse.
TEST_F(PartSizingTest, DataNotGivenYetStandsInAsSoundGs1DataAndSizesThePart) {
  struct Row {
    int16_t type;
    int16_t bytes;
    QString shown;
  };
  const Row rows[] = {
      {BarType::kCode128, 10, u"0000000000"_s},           // 1: zeros of the length
      {BarType::kEan128, 10, QString(20, u'0')},          // 2: an SSCC of zeros
      {BarType::kEan128, 30, QString(40, u'0')},          // 3: two
      {BarType::kDataBarExpanded, 70, QString(60, u'0')}, // 4: at most three
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i + 1);
    PartsRec part = Barcode(rows[i].type, QString());
    part.iCode128Set = CodeSet::kAuto;
    part.iRssWidth = 2;
    part.iRssSepHeight = 2;
    part.iDataMode = DataMode::kVariable;
    part.iBarVarLen = rows[i].bytes;
    part.dSize_W = part.dSize_H = 0;
    SetGeometryFromSize(part);
    open({part});
    const PartsRec& sized = doc().part(0);
    EXPECT_EQ(CanvasBarText(sized), rows[i].shown);
    EXPECT_EQ(sized.sBarPicData, rows[i].shown);
    EXPECT_GT(sized.dSize_W, 0) << "the part is sized from the symbol of its stand-in";
  }
}

TEST_F(PartSizingTest, ADataBarIsItsBitmapWithoutMargins) {
  PartsRec part = Barcode(BarType::kDataBarOmni, u"1234567890123"_s);  // 150 dots high
  part.iRssWidth = 2;
  part.iRssSepHeight = 2;
  part.iRssComHeight = 4;
  open({part});
  const PartsRec& sized = doc().part(0);
  const QImage bitmap = MakeBarcodePicture(sized, sized.sBarData, kDpi);
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.height(), 150);
  EXPECT_DOUBLE_EQ(sized.dSize_W, bitmap.width() * kTwipsPerDot);
  EXPECT_DOUBLE_EQ(sized.dSize_H, bitmap.height() * kTwipsPerDot);
  EXPECT_TRUE(sized.sHumanFont.isEmpty()) << "a DataBar has no human-readable font to default";
}

// The part is held and sized at 100 % whatever the zoom it is shown at.
TEST_F(PartSizingTest, AtAnyZoomThePartIsSizedAtFullSize) {
  open({QrCode(u"ZOOM"_s)});
  const double fullWidth = doc().part(0).dSize_W;
  ASSERT_GT(fullWidth, 100);
  open({QrCode(u"ZOOM"_s, 1440, 720)}, 200);
  EXPECT_EQ(doc().part(0).dSize_W, fullWidth);
  EXPECT_EQ(doc().part(0).dPosi_X, 1440);
  EXPECT_EQ(doc().part(0).sBar2DPicData, u"ZOOM"_s);
}

// The symbols live in memory: drawing, sizing anew and redrawing writes nothing in the work
// folder, and the canvas shows the symbol the part was sized from.
TEST_F(PartSizingTest, NoPictureFileIsWritten) {
  PartsRec pdf = QrCode(u"PDF417 DATA"_s, 1440, 1800);
  pdf.iBar2DKind = 5;
  pdf.iPdfWidth = 2;
  pdf.iPdfHeight = 6;
  const QStringList before = WorkFiles();
  DocumentForm& window = open({Code128(u"NO FILE"_s, 0), QrCode(u"NO FILE"_s), pdf});
  doc().editPart(0, UndoChoice::kNoStep, [](PartsRec& part) { part.sBarData = u"OTHER DATA"_s; });
  window.RedrawLayout();
  EXPECT_EQ(WorkFiles(), before);
  for (int16_t n = 0; n < 3; ++n) EXPECT_TRUE(TrimNull(doc().part(n).sPicPath).isEmpty()) << n;
  const QImage& canvas = window.canvas().image();
  const QRect box = window.canvas().documentRect(doc().part(0).dPosi_X, doc().part(0).dPosi_Y,
                                              doc().part(0).dPosi_X2, doc().part(0).dPosi_Y2);
  int dark = 0;
  for (int x = box.left(); x <= box.right(); ++x) dark += qGray(canvas.pixel(x, box.center().y())) < 96 ? 1 : 0;
  EXPECT_GT(dark, box.width() / 4) << "the bars fill the part's box";
}

}  // namespace
