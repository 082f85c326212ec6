/*
 * Checks how the document reader handles the layout of each older file version. Each test writes
 * parts with OldDocumentWriter at a given version and reads them back from memory through
 * ReadDocumentContents. It then checks which fields survive, which come back empty or zero, and
 * which are rebuilt. A box at the end of most part lists comes back with its colour and spare byte
 * only if every record before it was read to its end. The last two tests cover opening a 0.2 file
 * through a Document, where barcodes are converted to dots and shifted, and the shift function on
 * its own.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "core/bar_types.h"
#include "core/document_file_reader.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "tests/core/old_document_writer.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::FakePrintSystem;
using test::OldDocumentWriter;

// A text part with numbering in the custom alphabet and ten link entries.
PartsRec TextPart() {
  PartsRec p;
  p.iKind = PartKind::kText;
  p.sPartsName = QStringLiteral("T");
  p.sComment = QStringLiteral("text comment");
  p.dPosi_X = 10;
  p.dSize_W = 20;
  SetGeometryFromSize(p);
  p.iOrder = 7;
  p.iNumbering = 1;
  p.iNumPattern = 3;
  p.dNumStep = 1;
  p.dNumLength = 4;
  p.sNumSkip = QStringLiteral("X");
  p.sNumAlphabet = QStringLiteral("XYZ");
  // A maximum of "99" and a reset of "5" are kept as written from 1.2 on; earlier layouts rebuild
  // both.
  p.sNumMax = QStringLiteral("99");
  p.sNumReset = QStringLiteral("5");
  p.iLinkSource = 1;
  // Twelve link entries are filled so a test can see where a layout stops: before 0.32 only the
  // first ten come back (index 9 kept, index 10 empty), from 0.5 on all twelve do.
  for (int i = 0; i < 12; ++i) {
    p.sLinkName[i] = QStringLiteral("L%1").arg(i);
    p.iLinkCopy[i] = 1;
    p.iLinkStart[i] = static_cast<int16_t>(i + 1);
    p.iLinkLength[i] = static_cast<int16_t>(i + 2);
  }
  p.sFontName = QStringLiteral("Arial");
  p.dFontSize_Y = 12;
  p.iLineCount = 2;
  p.sLine[0] = QStringLiteral("ABC");
  p.iLineLen[0] = 3;
  // Line lengths count bytes: the two characters here take four, the same count that cuts the
  // variable line of the 1.27 test to two characters.
  p.sLine[1] = QStringLiteral("漢字");
  p.iLineLen[1] = 4;
  p.bGs1 = 1;
  p.sGs1Ai = QStringLiteral("(10)");
  return p;
}

// A Code 128 part with its human-readable line on and its sizes in dots.
PartsRec BarcodePart(int16_t barType = BarType::kCode128) {
  PartsRec p;
  p.iKind = PartKind::kBarcode;
  p.sPartsName = QStringLiteral("B");
  p.iOrder = 3;
  p.dPosi_X = 1000;
  p.dPosi_Y = 2000;
  p.dSize_W = 3000;
  p.dSize_H = 500;
  SetGeometryFromSize(p);
  p.iNumbering = 1;
  p.iNumPattern = 1;
  p.iBarType = barType;
  p.iCode128Set = 2;
  // Gap and narrow width are in twips here, and a 0.2 file converts them to dots: 1440 twips at
  // 300 dpi is 300 dots, 144 is 30.
  p.dGap = 1440;
  p.dNarrow = 144;
  p.dRatio = 2.5;
  p.iHumanRead = 1;
  p.sHumanFont = QStringLiteral("Arial");
  p.iHumanHeight = 9;
  p.iHumanPosi = 1;
  p.sBarData = QStringLiteral("12345");
  p.iBarDataLen = 5;
  // Checked in the layouts before 1.02 to show the width is stored there even while the
  // human-readable font and height are not.
  p.iRssWidth = 3;
  return p;
}

// A box with a line width, background mode, line colour and spare byte set.
PartsRec BoxPart() {
  PartsRec p;
  p.iKind = PartKind::kBox;
  p.sPartsName = QStringLiteral("X");
  p.iOrder = 1;
  p.dLineWidth = 2;
  p.iBackMode = 1;
  p.lLineColor = 0x00FF00;
  p.abSpare[0] = 1;
  return p;
}

// What the reader makes of the number range of documents before 1.2.
void ExpectRebuiltRange(const PartsRec& part, const QString& max, const QString& reset) {
  EXPECT_EQ(part.sNumMax, max) << part.sPartsName.toStdString();
  EXPECT_EQ(part.sNumReset, reset) << part.sPartsName.toStdString();
}

// Globals are reset before and after each test so reader state does not carry over. page_ is the
// page record written into every document; tests may change it before calling read().
class DocumentVersionGatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    page_.sPriName = u"Office";
    page_.sPortName = u"usb://office";
    page_.sPaperName = u"A4";
    page_.iDPI = 300;
    page_.iPaperNo = 9;
  }
  void TearDown() override { ResetGlobals(); }

  // The float picks the layout OldDocumentWriter writes, and versionText is the version text
  // stored in the file. They differ in the test where a non-number text is read as version 0. The
  // result is the reader's status: 0 when read, -2 when refused.
  int16_t read(float version, const QString& versionText, const std::vector<PartsRec>& parts) {
    bytes_ = OldDocumentWriter(version).document(versionText, 100, QStringLiteral("doc comment"), page_, parts);
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    // Emptied before each read so that fields left from a previous read in the same test cannot
    // pass a check.
    contents_ = DocumentContents();
    return ReadDocumentContents(buffer, contents_);
  }

  // at() throws on an index past the parts read, so a dropped part fails the test instead of
  // reading past the end.
  const PartsRec& part(std::size_t n) const { return contents_.parts.at(n); }

  PageInfo page_;
  QByteArray bytes_;
  DocumentContents contents_;
};

TEST_F(DocumentVersionGatesTest, PageRecordsBefore013AndNonNumbersAreRefused) {
  // 0.12 is older than the first page record the reader accepts, 0.13, so the document is refused.
  EXPECT_EQ(read(0.12f, QStringLiteral("00.12"), {BoxPart()}), -2);
  // A text without a number is version 0, the oldest layout of all.
  EXPECT_EQ(read(1.289f, QStringLiteral("abc"), {BoxPart()}), -2);
  // The refused header still reports the version the text was taken as.
  EXPECT_EQ(contents_.header.version, 0.0f);
}

TEST_F(DocumentVersionGatesTest, Before032TenLinkEntriesAndNumberingForEveryKind) {
  PartsRec box = BoxPart();
  // Before 0.32 every kind stores numbering, so the box keeps its step of 5.
  box.iNumbering = 1;
  box.dNumStep = 5;
  ASSERT_EQ(read(0.3f, QStringLiteral("00.30"), {TextPart(), box, BoxPart()}), 0);
  const PartsRec& text = part(0);
  EXPECT_EQ(text.sComment, QString());
  EXPECT_EQ(text.sLinkName[9], QStringLiteral("L9"));
  EXPECT_EQ(text.iLinkStart[9], 10);
  EXPECT_EQ(text.iLinkLength[9], 11);
  EXPECT_EQ(text.sLinkName[10], QString());
  EXPECT_EQ(text.iLinkCopy[10], 0);
  // Before 1.04 the order comes from the part's index: the text written with 7 is first and reads
  // 0, and the box at index 1 reads 1.
  EXPECT_EQ(text.iOrder, 0);
  EXPECT_EQ(part(1).dNumStep, 5);
  EXPECT_EQ(part(1).iOrder, 1);
  EXPECT_EQ(part(2).lLineColor, 0x00FF00);
  EXPECT_EQ(part(2).abSpare[0], 1);
}

TEST_F(DocumentVersionGatesTest, Before10NoPartCommentAndLinksForTextBarcodeAnd2DOnly) {
  PartsRec box = BoxPart();
  box.iNumbering = 1;  // a box stores no numbering in this layout
  ASSERT_EQ(read(0.5f, QStringLiteral("00.50"), {TextPart(), box, BarcodePart()}), 0);
  EXPECT_EQ(part(0).sComment, QString());
  EXPECT_EQ(part(0).sLinkName[11], QStringLiteral("L11"));
  EXPECT_EQ(part(0).iLinkLength[11], 13);
  // No alphabet is stored before 1.06.
  EXPECT_EQ(part(0).sNumAlphabet, QString());
  EXPECT_EQ(part(1).iNumbering, 0);
  EXPECT_EQ(part(1).dLineWidth, 2);
  EXPECT_EQ(part(2).sBarData, QStringLiteral("12345"));
}

TEST_F(DocumentVersionGatesTest, Before102NoDocumentCommentAndNoHumanReadableFields) {
  ASSERT_EQ(read(1.01f, QStringLiteral("01.01"), {BarcodePart(), BoxPart()}), 0);
  EXPECT_EQ(contents_.header.comment, QString());
  // The human-readable flag survives before 1.02 while its font and height come back empty and
  // zero.
  EXPECT_EQ(part(0).iHumanRead, 1);
  EXPECT_EQ(part(0).sHumanFont, QString());
  EXPECT_EQ(part(0).iHumanHeight, 0);
  EXPECT_EQ(part(0).sBarData, QStringLiteral("12345"));
  EXPECT_EQ(part(0).iRssWidth, 3);
  EXPECT_EQ(part(0).sComment, QString());
  EXPECT_EQ(part(1).lLineColor, 0x00FF00);
}

TEST_F(DocumentVersionGatesTest, Version102HasTheCommentButNotTheHumanReadableFields) {
  // 1.02 is the first version with the document comment, and the human-readable fields still come
  // back empty.
  ASSERT_EQ(read(1.02f, QStringLiteral("01.02"), {BarcodePart(), BoxPart()}), 0);
  EXPECT_EQ(contents_.header.comment, QStringLiteral("doc comment"));
  EXPECT_EQ(part(0).sHumanFont, QString());
  EXPECT_EQ(part(0).iRssWidth, 3);
  EXPECT_EQ(part(1).lLineColor, 0x00FF00);
}

TEST_F(DocumentVersionGatesTest, Before104HumanReadableFieldsAndDrawingOrderFromTheIndex) {
  ASSERT_EQ(read(1.03f, QStringLiteral("01.03"), {BarcodePart(), TextPart(), BoxPart()}), 0);
  EXPECT_EQ(part(0).sHumanFont, QStringLiteral("Arial"));
  EXPECT_EQ(part(0).iHumanHeight, 9);
  EXPECT_EQ(part(0).iHumanPosi, 1);
  EXPECT_EQ(part(0).sComment, QString());
  std::vector<int16_t> orders;
  for (const PartsRec& p : contents_.parts) orders.push_back(p.iOrder);
  // Written with orders 3, 7 and 1, the parts come back numbered by index.
  EXPECT_EQ(orders, (std::vector<int16_t>{0, 1, 2}));
}

TEST_F(DocumentVersionGatesTest, Before106NoAlphabetAndNoDecimalFlags) {
  PartsRec linked = TextPart();
  linked.iDataMode = DataMode::kLinked;
  linked.iLineCount = 0;
  linked.sLinkText = QStringLiteral("joined");
  // A linked text with its first decimal flag on; the flag is dropped at 1.05 and kept at 1.06,
  // together with the alphabet.
  linked.bLinkDecimal[0] = 1;
  ASSERT_EQ(read(1.05f, QStringLiteral("01.05"), {TextPart(), linked, BoxPart()}), 0);
  EXPECT_EQ(part(0).sNumAlphabet, QString());
  // From 1.04 on the written order, 7, is kept.
  EXPECT_EQ(part(0).iOrder, 7);
  EXPECT_EQ(part(0).sLine[1], QStringLiteral("漢字"));
  EXPECT_EQ(part(1).sLinkName[0], QStringLiteral("L0"));
  EXPECT_EQ(part(1).bLinkDecimal[0], 0);
  EXPECT_EQ(part(1).sLinkText, QStringLiteral("joined"));
  EXPECT_EQ(part(2).lLineColor, 0x00FF00);

  ASSERT_EQ(read(1.06f, QStringLiteral("01.06"), {TextPart(), linked, BoxPart()}), 0);
  EXPECT_EQ(part(0).sNumAlphabet, QStringLiteral("XYZ"));
  EXPECT_EQ(part(1).bLinkDecimal[0], 1);
}

TEST_F(DocumentVersionGatesTest, Before108CodeSetOnlyForCode128) {
  // At 1.07 an EAN-128 barcode loses its code set (0) while a Code 128 keeps 2; at 1.08 the
  // EAN-128 keeps it too.
  ASSERT_EQ(read(1.07f, QStringLiteral("01.07"), {BarcodePart(BarType::kEan128), BarcodePart(BarType::kCode128), BoxPart()}), 0);
  EXPECT_EQ(part(0).iCode128Set, 0);
  EXPECT_EQ(part(0).sHumanFont, QStringLiteral("Arial"));
  EXPECT_EQ(part(0).iRssWidth, 3);
  EXPECT_EQ(part(1).iCode128Set, 2);
  EXPECT_EQ(part(2).lLineColor, 0x00FF00);

  ASSERT_EQ(read(1.08f, QStringLiteral("01.08"), {BarcodePart(BarType::kEan128)}), 0);
  EXPECT_EQ(part(0).iCode128Set, 2);
}

TEST_F(DocumentVersionGatesTest, Before12TheNumberRangeIsRebuilt) {
  PartsRec letters = BarcodePart();  // pattern 1, length 0
  PartsRec longNumber = TextPart();
  longNumber.iNumPattern = 0;
  longNumber.sNumAlphabet.clear();
  longNumber.dNumLength = 12;
  ASSERT_EQ(read(1.1f, QStringLiteral("01.10"), {TextPart(), letters, BoxPart(), longNumber}), 0);
  // The text part, of length 4, gets four Z's and a reset of "0".
  ExpectRebuiltRange(part(0), QStringLiteral("ZZZZ"), QStringLiteral("0"));
  // The barcode, pattern 1 with no length, gets "Z" and "A".
  ExpectRebuiltRange(part(1), QStringLiteral("Z"), QStringLiteral("A"));
  ExpectRebuiltRange(part(2), QStringLiteral("9"), QStringLiteral("0"));  // numbering off
  // Length 12 still gives nine nines: the rebuilt maximum stops at nine digits.
  ExpectRebuiltRange(part(3), QStringLiteral("999999999"), QStringLiteral("0"));

  // From 1.2 on the written "99" and "5" come back unchanged.
  ASSERT_EQ(read(1.2f, QStringLiteral("01.20"), {TextPart()}), 0);
  ExpectRebuiltRange(part(0), QStringLiteral("99"), QStringLiteral("5"));
}

TEST_F(DocumentVersionGatesTest, Before128FixedTextsAndSlantMode1) {
  PartsRec cut = TextPart();
  cut.sLine[0] = QStringLiteral("ABCDEF");  // only the first iLineLen = 3 bytes count
  PartsRec variable = TextPart();
  variable.iDataMode = DataMode::kVariable;
  variable.iLineCount = 0;
  variable.iVarCount = 1;
  variable.sVarLine[0] = QStringLiteral("入力値");
  variable.iVarLen[0] = 10;
  // The input length of 4 bytes cuts "入力値" to its first two characters, while the display length
  // of 10 is kept.
  variable.iVarInLen[0] = 4;
  PartsRec linked = TextPart();
  linked.iDataMode = DataMode::kLinked;
  linked.iLineCount = 0;
  linked.iLinkLineCount = 1;
  linked.sLinkText = QStringLiteral("linked text");
  linked.sLinkPrint = QStringLiteral("linked print");
  // The print text is cut to its 6 stored bytes, "linked", while the link text comes back whole.
  linked.iLinkPrintLen = 6;
  // A page field set here checks that the page record of 1.27 is read in full.
  page_.lLabelSize_W = 5669;
  ASSERT_EQ(read(1.27f, QStringLiteral("01.27"), {cut, variable, linked, BoxPart()}), 0);
  EXPECT_EQ(part(0).sFontName, QStringLiteral("Arial"));
  EXPECT_EQ(part(0).sLine[0], QStringLiteral("ABC"));
  EXPECT_EQ(part(0).sLine[1], QStringLiteral("漢字"));
  // Texts of documents before 1.28 come back with slant mode 1.
  EXPECT_EQ(part(0).bSlantMode, 1);
  EXPECT_EQ(part(0).sGs1Ai, QStringLiteral("(10)"));
  EXPECT_EQ(part(1).sVarLine[0], QStringLiteral("入力"));
  EXPECT_EQ(part(1).iVarLen[0], 10);
  EXPECT_EQ(part(2).sLinkText, QStringLiteral("linked text"));
  EXPECT_EQ(part(2).sLinkPrint, QStringLiteral("linked"));
  EXPECT_EQ(part(3).lLineColor, 0x00FF00);
  EXPECT_EQ(contents_.page.lLabelSize_W, 5669);
  EXPECT_EQ(contents_.page.sPriName.text(), QStringLiteral("Office"));
}

TEST_F(DocumentVersionGatesTest, SlantModeByVersion) {
  const struct {
    float version;
    const char* text;
    uint8_t slant;
  } cases[] = {{1.27f, "01.27", 1}, {1.28f, "01.28", 2}, {1.281f, "01.281", 0}, {1.289f, "01.289", 0}};
  // The version text goes to three decimals: 1.27 gives slant mode 1, 1.28 gives 2, and 1.281 and
  // 1.289 give 0.
  for (const auto& c : cases) {
    ASSERT_EQ(read(c.version, QString::fromLatin1(c.text), {TextPart(), BoxPart()}), 0) << c.text;
    EXPECT_EQ(part(0).bSlantMode, c.slant) << c.text;
    EXPECT_EQ(part(0).sLine[1], QStringLiteral("漢字")) << c.text;
    EXPECT_EQ(part(1).lLineColor, 0x00FF00) << c.text;
  }
}

// Barcodes of documents before 0.24 had their sizes in twips, and before 1.08 they were placed
// a quiet zone further left: opening converts and moves them for the printer in use.
TEST_F(DocumentVersionGatesTest, Before024BarcodeSizesBecomeDotsAndOldBarcodesAreShifted) {
  test::PrivateFolders folders;
  test::RecordingMessageSink sink;
  FakePrintSystem system;
  // The default printer Office at 300 dpi is the printer in use, so twips convert at 300 dots per
  // inch.
  system.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)}).dpi = 300;
  system.defaultName = QStringLiteral("Office");
  InitDefaults();
  PartsRec turned = BarcodePart();
  // Turned 90 degrees, this barcode is shifted along Y instead of X.
  turned.iRotation = 90;
  // A JAN-13 barcode is not shifted: it keeps X = 1000.
  PartsRec unshifted = BarcodePart(BarType::kJan13);
  PartsRec text = TextPart();
  // The text follows the barcodes to check that its record, numbering fields included, is still
  // read in step.
  text.iNumbering = 0;  // the oldest layout keeps numbering fields for every kind anyway
  const QByteArray bytes = OldDocumentWriter(0.2f).document(QStringLiteral("00.20"), 100, QString(), page_,
                                                            {BarcodePart(), turned, unshifted, text});
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("old.qlt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();

  Document doc;
  ASSERT_EQ(test::ReadDocument(doc, path), 0);
  // Opening the old file shows no message.
  EXPECT_TRUE(sink.shown.empty());
  const PartsRec& b = doc.part(0);
  EXPECT_EQ(b.dGap, 300);    // 1440 twips at 300 dpi
  EXPECT_EQ(b.dNarrow, 30);  // 144 twips
  // Ten narrow widths (300 dots, at least a tenth of an inch) = 1440 twips at 300 dpi.
  EXPECT_EQ(b.dPosi_X, 1000 + 1440);
  EXPECT_EQ(b.dPosi_X2, 1000 + 1440 + 3000);
  // The previous position follows the shifted one.
  EXPECT_EQ(b.dPrevPosi_X, b.dPosi_X);
  EXPECT_EQ(doc.part(1).dPosi_Y, 2000 + 1440);
  EXPECT_EQ(doc.part(1).dPosi_Y2, 2000 + 1440 + 500);
  EXPECT_EQ(doc.part(2).dPosi_X, 1000);
  EXPECT_EQ(doc.part(3).sLine[1], QStringLiteral("漢字"));
}

TEST(OldBarcodeShift, DirectionFollowsRotationAndTheShiftIsAtLeastATenthOfAnInch) {
  // Rotation 0 shifts right along X, 180 left, 270 up along Y, and 45 not at all. At 200 dpi, ten
  // narrow widths of 30 dots are 300 dots, which is 1.5 inch or 2160 twips. Two dots give only 20
  // dots, so the tenth-of-an-inch minimum of 144 twips applies.
  const struct {
    int16_t rotation;
    double narrow;
    double x, y;
  } cases[] = {{0, 2, 1000 + 144, 0},  // 2 dots narrow: the tenth of an inch (20 dots at 200 dpi)
               {180, 30, 1000 - 2160, 0},  // ten narrow widths: 300 dots
               {270, 30, 1000, -2160},
               {45, 30, 1000, 0}};
  for (const auto& c : cases) {
    PartsRec part;
    part.iKind = PartKind::kBarcode;
    part.iBarType = BarType::kCode128;
    part.dPosi_X = 1000;
    part.dNarrow = c.narrow;
    part.iRotation = c.rotation;
    PartRecords parts{part};
    ShiftOldBarcodes(parts, 1.07f, 200, 200);  // the parts are at 100 %, whatever the zoom
    EXPECT_DOUBLE_EQ(parts[0].dPosi_X, c.x) << c.rotation;
    EXPECT_DOUBLE_EQ(parts[0].dPosi_Y, c.y) << c.rotation;
    // A document of 1.08 is not shifted.
    ShiftOldBarcodes(parts = {part}, 1.08f, 200, 200);
    EXPECT_EQ(parts[0].dPosi_X, 1000);
  }
}

}  // namespace
}  // namespace qlt
