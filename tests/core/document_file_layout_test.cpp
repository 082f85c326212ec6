#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "core/document_file_reader.h"
#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/page_record_file.h"
#include "core/part_record_writer.h"
#include "core/zoom.h"
#include "tests/core/old_document_writer.h"
#include "tests/support/document_fixtures.h"
#include "core/page_edit.h"

namespace qlt {
namespace {

// Bytes as the layout tables spell them, built by hand.
class Bytes {
 public:
  Bytes& i16(int16_t v) { return put(v); }
  Bytes& i32(int32_t v) { return put(v); }
  Bytes& f64(double v) { return put(std::bit_cast<uint64_t>(v)); }
  Bytes& fill(int n, char c) {
    bytes.append(QByteArray(n, c));
    return *this;
  }
  Bytes& text(const QByteArray& b) {
    bytes.append(b);
    return *this;
  }
  QByteArray bytes;

 private:
  template <typename T>
  Bytes& put(T v) {
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    bytes.append(b, sizeof(T));
    return *this;
  }
};

// The common block of a part with nothing set: no numbering, no links, all texts empty.
void AppendBlankCommonBlock(Bytes& b) {
  b.i16(0).fill(16, ' ').fill(30, ' ');  // data mode, name, comment
  b.i16(0).i16(0);                       // numbering off, not a link source
  for (int i = 0; i < 6; ++i) b.i16(0);  // print, lock, order, multi-line, fixed length, file type
  b.fill(128, ' ').f64(0).f64(0).i16(0);  // picture path, width, height, rotation
  b.i16(0).fill(9, ' ').fill(9, ' ');     // automatic start, number range
  b.fill(1, 0).fill(3, 0).fill(1, 0).fill(76, 0);
}

int16_t ReadContents(const QByteArray& bytes, DocumentContents& contents) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadDocumentContents(buffer, contents);
}

class DocumentFileLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

TEST_F(DocumentFileLayoutTest, HeaderFieldsSitAtTheirOffsets) {
  Document doc;
  EditPageInfo(doc, [&](PageInfo& page) { page.sPriName = u"Office"; });
  doc.setZoomRate(150);
  doc.setComment(QStringLiteral("出荷ラベル"));
  test::PutParts(doc, {test::MakePart(PartKind::kBox, "a"), test::MakePart(PartKind::kBox, "b")});

  const QByteArray bytes = EncodeDocumentRecords(doc);
  EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData()), 1);  // last part index
  EXPECT_EQ(bytes.mid(2, 16), QByteArray("01.289          "));
  EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 18), 150);
  EXPECT_EQ(bytes.mid(20, 40), EncodeCp932(u"出荷ラベル").bytes + QByteArray(30, ' '));
  EXPECT_EQ(bytes.mid(60, EncodePageLayoutC(doc.pageInfo()).size()), EncodePageLayoutC(doc.pageInfo()));
}

TEST_F(DocumentFileLayoutTest, DocumentWithOneLineHasTheSizeOfTheTables) {
  Document doc;
  test::PutParts(doc, {test::MakePart(PartKind::kLine, "line")});
  // Header 60; page block of empty texts: three counts of -1 (6), DPI and paper number (4),
  // the sizes, cells and printer-model values (60), the user paper (8), the reserve (73);
  // the line: kind 2, positions 64, common block 311, drawing block 121, reserve 101.
  constexpr int kPageBlock = 6 + 4 + 60 + 8 + 73;
  constexpr int kCommonBlock = 2 + 16 + 30 + 2 + 2 + 12 + 128 + 16 + 2 + 2 + 18 + 1 + 3 + 1 + 76;
  constexpr int kDrawingBlock = 8 + 2 + 8 + 2 + 4 + 4 + 1 + 92;
  static_assert(kCommonBlock == 311 && kDrawingBlock == 121);
  EXPECT_EQ(EncodeDocumentRecords(doc).size(), 60 + kPageBlock + 2 + 64 + kCommonBlock + kDrawingBlock + 101);
}

TEST_F(DocumentFileLayoutTest, EmptyDocumentHasLastIndexMinusOneAndNoRecords) {
  const Document doc;
  const QByteArray bytes = EncodeDocumentRecords(doc);
  EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData()), -1);
  EXPECT_EQ(bytes.size(), 60 + EncodePageLayoutC(doc.pageInfo()).size());
  DocumentContents contents;
  ASSERT_EQ(ReadContents(bytes, contents), 0);
  EXPECT_TRUE(contents.parts.empty());
}

TEST_F(DocumentFileLayoutTest, TextRecordWithArialAndOneFixedLine) {
  PartsRec part;
  part.iKind = PartKind::kText;
  part.sFontName = QStringLiteral("Arial");
  part.iLineCount = 1;
  part.sLine[0] = QStringLiteral("AB");
  part.iLineLen[0] = 2;

  Bytes b;
  b.i16(1).fill(64, 0);
  AppendBlankCommonBlock(b);
  b.i16(9).text(QByteArray("A\0r\0i\0a\0l\0", 10));  // counted: 2 x 5 - 1, UTF-16LE
  b.i16(0).i16(0).f64(0).f64(0).i32(0).i32(0).f64(0).f64(0);
  b.i16(0).i16(0).i16(0);                              // alignment, no date text
  b.i16(1).i16(3).text(QByteArray("A\0B\0", 4)).i16(2);  // one line "AB" of 2 bytes
  b.i16(0);                                             // no raw text
  b.i16(0).i16(0).i16(0).i16(0).fill(1, 0).fill(6, ' ').fill(16, ' ').fill(4, 0).fill(64, 0);
  b.fill(101, 0);
  EXPECT_EQ(EncodePartRecord(part), b.bytes);
}

TEST_F(DocumentFileLayoutTest, EmptyFontNameIsMinusOneAndReadsBackEmpty) {
  Document doc;
  PartsRec part;
  part.iKind = PartKind::kText;
  part.iFontStyle = 2;
  const QByteArray record = EncodePartRecord(part);
  constexpr int kFontOffset = 2 + 64 + 311;
  EXPECT_EQ(qFromLittleEndian<int16_t>(record.constData() + kFontOffset), -1);
  EXPECT_EQ(qFromLittleEndian<int16_t>(record.constData() + kFontOffset + 2), 2);

  test::PutParts(doc, {part});
  DocumentContents contents;
  ASSERT_EQ(ReadContents(EncodeDocumentRecords(doc), contents), 0);
  EXPECT_EQ(contents.parts.at(0), part);
}

TEST_F(DocumentFileLayoutTest, CharacterArrayCells) {
  PartsRec part;
  part.iKind = PartKind::kBar2D;
  part.iBar2DKind = 1;
  part.sBar2DData = QStringLiteral("A 漢");
  part.iBar2DDataLen = 4;
  const QByteArray record = EncodePartRecord(part);
  // After the common block: kind, cell size, mode, colour, level and version of QR.
  const QByteArray array = record.mid(2 + 64 + 311 + 2 + 2 + 2 + 4 + 2 + 2, 2 + 2 + 6);
  EXPECT_EQ(array, Bytes().i16(3).i16(4).text("A  #").text(EncodeCp932(u"漢").bytes).bytes);

  PartsRec empty = part;
  empty.sBar2DData.clear();
  const QByteArray emptyRecord = EncodePartRecord(empty);
  EXPECT_EQ(emptyRecord.mid(2 + 64 + 311 + 14, 6), Bytes().i16(0).i16(4).fill(2, 0).bytes);
}

TEST_F(DocumentFileLayoutTest, WriterReaderWriterIsByteIdentical) {
  const std::vector<PartsRec> parts = test::RichDocumentParts();
  Document written;
  test::PutParts(written, parts);
  written.setZoomRate(250);
  written.setComment(QStringLiteral("comment"));
  EditPageInfo(written, [&](PageInfo& page) {
    page.sPriName = u"プリンタ";
    page.sPortName = u"usb://p";
    page.sPaperName = u"A4";
    page.iDPI = 203;
  });
  const QByteArray first = EncodeDocumentRecords(written);

  DocumentContents contents;
  ASSERT_EQ(ReadContents(first, contents), 0);
  ASSERT_EQ(contents.parts.size(), parts.size());
  // Memory holds 100 %: the file holds the parts at 250 %, which the reader brings back.
  for (std::size_t n = 0; n < parts.size(); ++n) {
    PartsRec expected = parts[n];
    ZoomPart(expected, kZoomFromFull, 250);
    ZoomPart(expected, kZoomToFull, 250);
    EXPECT_EQ(contents.parts[n], expected) << "part " << n;
  }
  EXPECT_EQ(contents.header.zoom, 250);
  EXPECT_EQ(contents.header.comment, QStringLiteral("comment"));
  EXPECT_EQ(contents.header.versionText, QStringLiteral("01.289          "));
  EXPECT_EQ(contents.page, written.pageInfo());
  EXPECT_EQ(contents.embeddedOffset, first.size());

  Document read;
  test::PutParts(read, {contents.parts.begin(), contents.parts.end()});
  read.setZoomRate(contents.header.zoom);
  read.setComment(contents.header.comment);
  read.setPageInfo(contents.page);
  EXPECT_EQ(EncodeDocumentRecords(read), first);
}

TEST_F(DocumentFileLayoutTest, TwoHundredPartsRoundTrip) {
  Document doc;
  std::vector<PartsRec> parts;
  for (int n = 0; n < kMaxParts; ++n) parts.push_back(test::FixturePart(PartKind::kBarcode, n % 3, n));
  test::PutParts(doc, parts);
  const QByteArray bytes = EncodeDocumentRecords(doc);
  EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData()), 199);
  DocumentContents contents;
  ASSERT_EQ(ReadContents(bytes, contents), 0);
  EXPECT_TRUE(std::ranges::equal(contents.parts, parts));
}

TEST_F(DocumentFileLayoutTest, FixedStringsAreCutOnACharacterBoundary) {
  Document doc;
  PartsRec part = test::MakePart(PartKind::kBox, QStringLiteral("あいうえおかきくX"));  // 17 bytes
  test::PutParts(doc, {part});
  const QByteArray bytes = EncodeDocumentRecords(doc);
  constexpr int kNameOffset = 2 + 64 + 2;
  const int recordStart = static_cast<int>(bytes.size()) - (2 + 64 + 311 + 121 + 101);
  EXPECT_EQ(bytes.mid(recordStart + kNameOffset, 16), EncodeCp932(u"あいうえおかきく").bytes);

  part.sPartsName = QStringLiteral("あいうえおかきX漢");  // the double-byte character would be split
  test::PutParts(doc, {part});
  EXPECT_EQ(EncodeDocumentRecords(doc).mid(recordStart + kNameOffset, 16),
            EncodeCp932(u"あいうえおかきX").bytes + QByteArray(" "));
}

// No record is written with a number that is not finite: one read is damage.
TEST_F(DocumentFileLayoutTest, NumbersThatAreNotFiniteAreReadErrors) {
  Document doc;
  const PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("BOX"));
  test::PutParts(doc, {box});
  const QByteArray good = EncodeDocumentRecords(doc);
  const int left = static_cast<int>(good.size() - EncodePartRecord(box).size()) + 2;  // after the kind
  for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
    QByteArray bytes = good;
    qToLittleEndian(std::bit_cast<uint64_t>(value), bytes.data() + left);
    DocumentContents contents;
    EXPECT_EQ(ReadContents(bytes, contents), std::isfinite(value) ? 0 : -2) << value;
  }
}

// Geometry at a zoom of 0 or below cannot be brought to 100 %: such a header is damage, any
// positive zoom is read.
TEST_F(DocumentFileLayoutTest, AZoomOfZeroOrBelowIsAReadError) {
  Document doc;
  test::PutParts(doc, {test::MakePart(PartKind::kBox, QStringLiteral("BOX"), 0, 1000, 500, 300, 200)});
  const QByteArray good = EncodeDocumentRecords(doc);
  const struct {
    int line;
    int16_t zoom;
    int16_t result;
  } cases[] = {{__LINE__, 0, -2},    {__LINE__, -1, -2},  {__LINE__, -32768, -2}, {__LINE__, 1, 0},
               {__LINE__, 25, 0},    {__LINE__, 600, 0},  {__LINE__, 32767, 0}};
  for (const auto& c : cases) {
    QByteArray bytes = good;
    qToLittleEndian(c.zoom, bytes.data() + 18);
    DocumentContents contents;
    EXPECT_EQ(ReadContents(bytes, contents), c.result) << "line " << c.line;
  }
}

TEST_F(DocumentFileLayoutTest, CountsAndLengthsOutOfTheirRangeAreReadErrors) {
  Document doc;
  PartsRec text;
  text.iKind = PartKind::kText;
  text.sFontName = QStringLiteral("Arial");
  text.iLineCount = 2;
  text.sLine[0] = QStringLiteral("raw");
  text.iLineLen[0] = 3;
  text.iRawText = 1;
  text.abRawText = "raw";
  test::PutParts(doc, {text});
  const QByteArray good = EncodeDocumentRecords(doc);
  const int textBlock = static_cast<int>(good.size()) - static_cast<int>(EncodePartRecord(text).size()) + 2 + 64 + 311;
  const int lineCount = textBlock + 12 + 50;  // after the counted font name and the fixed fields
  const int firstLine = lineCount + 2;        // its count, then its text "raw" in 6 bytes
  const int firstLength = firstLine + 2 + 6;
  const struct {
    int offset;
    int16_t value;
    int16_t result;
  } cases[] = {{0, 199, -2},  {0, 200, -2},         {0, -2, -2},          {lineCount, 51, -2},
               {lineCount, -1, -2}, {lineCount, 50, -2}, {firstLine, 32767, -2}, {firstLength, -5, -2},
               {firstLength, 32767, -2}, {firstLength, 3, 0}};
  for (const auto& c : cases) {
    QByteArray bytes = good;
    qToLittleEndian(c.value, bytes.data() + c.offset);
    DocumentContents contents;
    EXPECT_EQ(ReadContents(bytes, contents), c.result) << c.offset << " = " << c.value;
  }

  // Documents before 1.2 build the number range from the stored length.
  PartsRec numbered = test::MakePart(PartKind::kBox, "n");
  numbered.iNumbering = 1;
  for (const double length : {std::nan(""), -1.0, 1e9}) {
    numbered.dNumLength = length;
    QByteArray bytes = test::OldDocumentWriter(1.1f).document("01.10", 100, "", PageInfo(), {numbered});
    DocumentContents contents;
    EXPECT_EQ(ReadContents(bytes, contents), -2) << length;
  }
}

}  // namespace
}  // namespace qlt
