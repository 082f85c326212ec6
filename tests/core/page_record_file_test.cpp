#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include "core/cp932.h"
#include "core/document.h"
#include "core/document_file_reader.h"
#include "core/document_file_writer.h"
#include "core/document_version.h"
#include "core/page_record_file.h"

namespace qlt {
namespace {

// Every field set to a value of its own, one text never assigned (NUL-filled), a Japanese
// text and every reserved byte non-zero.
PageInfo SampleRecord() {
  PageInfo p;
  p.sPriName = u"ラベルプリンタ QV";
  p.sPortName = u"usb://maker/QV";
  p.iDPI = 203;
  p.iPaperNo = 257;
  p.lPaperSize_W = 100001;
  p.lPaperSize_H = -100002;
  p.iLaNum_P = 3;
  p.iLaNum_L = 4;
  p.lLabelSize_W = 5669;
  p.lLabelSize_H = 2835;
  p.iOrientation = 2;
  p.lPosition_T = 111;
  p.lPosition_L = 222;
  p.lPosiSpace_TB = 333;
  p.lPosiSpace_LR = 444;
  p.iCountMode = 1;
  p.iReversal = 1;
  p.bJobChk = 1;
  p.bJobCnt = 99;
  p.bOfflineChk = 1;
  p.bFunction = 1;
  p.bFunctionNo = 7;
  p.bLabelPitch = 1;
  p.bPrintSpeed = 2;
  p.bPrintDensity = 3;
  p.bPeelPosi = 4;
  p.iLabelPitch = 2835;
  p.iPrintSpeed = 5;
  p.iPrintDensity = -6;
  p.iPeelPosi = 7;
  p.bPaperSize = 1;
  p.lUserPaper_W = 12345;
  p.lUserPaper_H = 67890;
  for (int i = 0; i < kPageSpareBytes; ++i) p.abPageSpare[i] = static_cast<uint8_t>(i + 1);
  return p;
}

int32_t At(const QByteArray& bytes, int offset, int size) {
  const char* data = bytes.constData() + offset;
  switch (size) {
    case 1: return static_cast<uint8_t>(*data);
    case 2: return qFromLittleEndian<int16_t>(data);
    default: return qFromLittleEndian<int32_t>(data);
  }
}

TEST(PageLayoutB, IsTheWholeRecordAtFixedOffsets) {
  const PageInfo p = SampleRecord();
  const QByteArray bytes = EncodePageLayoutB(p);
  ASSERT_EQ(bytes.size(), kPageRecordBytes);

  struct Field {
    int offset;
    int size;
    int32_t value;
  };
  const Field fields[] = {
      {128, 2, p.iDPI},          {130, 2, p.iPaperNo},       {164, 4, p.lPaperSize_W},  {168, 4, p.lPaperSize_H},
      {172, 2, p.iLaNum_P},      {174, 2, p.iLaNum_L},       {176, 4, p.lLabelSize_W},  {180, 4, p.lLabelSize_H},
      {184, 2, p.iOrientation},  {186, 4, p.lPosition_T},    {190, 4, p.lPosition_L},   {194, 4, p.lPosiSpace_TB},
      {198, 4, p.lPosiSpace_LR}, {202, 2, p.iCountMode},     {204, 2, p.iReversal},     {206, 1, p.bJobChk},
      {207, 1, p.bJobCnt},       {208, 1, p.bOfflineChk},    {209, 1, p.bFunction},     {210, 1, p.bFunctionNo},
      {211, 1, p.bLabelPitch},   {212, 1, p.bPrintSpeed},    {213, 1, p.bPrintDensity}, {214, 1, p.bPeelPosi},
      {215, 2, p.iLabelPitch},   {217, 2, p.iPrintSpeed},    {219, 2, p.iPrintDensity}, {221, 2, p.iPeelPosi},
      {223, 1, p.bPaperSize},    {224, 4, p.lUserPaper_W},   {228, 4, p.lUserPaper_H},
  };
  for (const Field& f : fields) {
    EXPECT_EQ(At(bytes, f.offset, f.size), f.value) << "offset " << f.offset;
  }

  // Texts: CP932, blanks after an assigned text, NULs where never assigned.
  const QByteArray printer = EncodeCp932(u"ラベルプリンタ QV").bytes;
  EXPECT_EQ(bytes.mid(0, 64), printer + QByteArray(64 - printer.size(), ' '));
  EXPECT_EQ(bytes.mid(64, 64), QByteArray("usb://maker/QV") + QByteArray(50, ' '));
  EXPECT_EQ(bytes.mid(132, 32), QByteArray(32, '\0'));
  for (int i = 0; i < kPageSpareBytes; ++i) EXPECT_EQ(At(bytes, 232 + i, 1), i + 1);
}

TEST(PageLayoutB, CutsALongTextOnACharacterBoundary) {
  PageInfo p;
  p.sPaperName = QStringLiteral("A") + QString(20, u'紙');  // 41 bytes for a 32-byte field
  const QByteArray field = EncodePageLayoutB(p).mid(132, 32);
  EXPECT_EQ(field, QByteArray("A") + EncodeCp932(QString(15, u'紙')).bytes + " ");
}

TEST(PageLayoutB, ReadsBackEveryByte) {
  const QByteArray bytes = EncodePageLayoutB(SampleRecord());
  const std::optional<PageInfo> read = DecodePageLayoutB(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, SampleRecord());
  EXPECT_EQ(EncodePageLayoutB(*read), bytes);
  EXPECT_FALSE(DecodePageLayoutB(bytes.left(kPageRecordBytes - 1)).has_value());
}

class PageBlockTest : public ::testing::Test {
 protected:
  // Reads the block into `doc` from the bytes; reports how many bytes were taken.
  bool Read(QByteArray bytes, float version, qint64* consumed = nullptr) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool ok = ReadPageInfo(buffer, version, doc);
    if (consumed != nullptr) *consumed = buffer.pos();
    return ok;
  }

  Document doc;
};

TEST_F(PageBlockTest, LayoutCRoundTripsFieldByField) {
  // The page block as a document is written: after the header (last part index, version text,
  // zoom, comment); a document without parts ends with it.
  Document written;
  written.setPageInfo(SampleRecord());
  constexpr int kHeaderBytes = 2 + kVersionTextBytes + 2 + kDocCommentBytes;
  const QByteArray bytes = EncodeDocumentRecords(written).mid(kHeaderBytes);

  // Printer name: n = 2 x 10 - 1, then UTF-16LE; the empty paper name is n = -1 alone.
  const QString printer = QStringLiteral("ラベルプリンタ QV");
  ASSERT_EQ(At(bytes, 0, 2), 2 * printer.size() - 1);
  EXPECT_EQ(bytes.mid(2, 2 * printer.size()),
            QByteArray(reinterpret_cast<const char*>(printer.utf16()), 2 * printer.size()));
  const int portAt = 2 + 2 * printer.size();
  ASSERT_EQ(At(bytes, portAt, 2), 2 * 14 - 1);
  const int paperNameAt = portAt + 2 + 28 + 4;
  EXPECT_EQ(At(bytes, paperNameAt, 2), -1);
  EXPECT_EQ(bytes.size(), 151 + 2 * printer.size() + 28);
  // The user paper height comes before its width here.
  const int userAt = bytes.size() - kPageSpareBytes - 8;
  EXPECT_EQ(At(bytes, userAt, 4), 67890);
  EXPECT_EQ(At(bytes, userAt + 4, 4), 12345);

  qint64 consumed = 0;
  ASSERT_TRUE(Read(bytes + "trailing part records", 1.289f, &consumed));
  EXPECT_EQ(consumed, bytes.size());
  PageInfo expected = SampleRecord();
  expected.sPaperName = QString();  // the NULs of a never-assigned text come back as blanks
  EXPECT_EQ(doc.pageInfo(), expected);
}

TEST_F(PageBlockTest, LayoutCCutsATextLongerThanItsField) {
  PageInfo p;
  p.sPaperName = QString(32, u'x');
  QByteArray bytes = EncodePageLayoutC(p);
  // Put a 40-character paper name in place of the 32-character one.
  const int at = 2 + 2 + 4;  // two empty texts, dpi and paper number
  QByteArray longer;
  longer.append(char(79)).append(char(0));
  for (int i = 0; i < 40; ++i) longer.append(char('a' + i % 26)).append(char(0));
  bytes.replace(at, 2 + 64, longer);
  ASSERT_TRUE(Read(bytes, 1.28f));
  EXPECT_EQ(doc.pageInfo().sPaperName.padded(), QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef"));
}

TEST_F(PageBlockTest, VersionChoosesTheLayout) {
  const PageInfo sample = SampleRecord();
  const QByteArray wholeRecord = EncodePageLayoutB(sample);
  for (const float version : {0.13f, 1.0f, 1.27f}) {
    doc.setPageInfo(PageInfo());
    qint64 consumed = 0;
    ASSERT_TRUE(Read(wholeRecord + "next", version, &consumed)) << version;
    EXPECT_EQ(consumed, kPageRecordBytes);
    EXPECT_EQ(doc.pageInfo(), sample);
  }
  doc.setPageInfo(PageInfo());
  ASSERT_TRUE(Read(EncodePageLayoutC(sample), 1.28f));
  EXPECT_EQ(doc.pageInfo().lUserPaper_H, sample.lUserPaper_H);
}

TEST_F(PageBlockTest, RefusedOrShortBlocksLeaveTheRecord) {
  doc.setPageInfo(SampleRecord());
  PageInfo other;
  other.sPriName = u"other";
  EXPECT_FALSE(Read(EncodePageLayoutB(other), 0.12f));  // a document older than 0.13
  EXPECT_FALSE(Read(EncodePageLayoutB(other).left(300), 1.0f));
  EXPECT_FALSE(Read(EncodePageLayoutC(other).chopped(1), 1.289f));
  EXPECT_EQ(doc.pageInfo(), SampleRecord());
}

// Label counts and sizes beyond what the page set-up dialog allows make a damaged record, in
// either layout; its own bounds are read.
TEST_F(PageBlockTest, CountsAndSizesOutsideTheDialogsBoundsAreRefused) {
  struct Case {
    const char* name;
    void (*change)(PageInfo&);
    bool read;
  };
  const Case cases[] = {
      {"200 x 200 labels of 1000 inches",
       [](PageInfo& p) {
         p.iLaNum_P = p.iLaNum_L = 200;
         p.lLabelSize_W = p.lLabelSize_H = 1440000;
       },
       true},
      {"no labels yet",
       [](PageInfo& p) {
         p.iLaNum_P = p.iLaNum_L = 0;
         p.lLabelSize_W = p.lLabelSize_H = 0;
       },
       true},
      {"201 rows", [](PageInfo& p) { p.iLaNum_P = 201; }, false},
      {"32767 columns", [](PageInfo& p) { p.iLaNum_L = 32767; }, false},
      {"negative rows", [](PageInfo& p) { p.iLaNum_P = -1; }, false},
      {"label wider than 1000 inches", [](PageInfo& p) { p.lLabelSize_W = 1440001; }, false},
      {"negative label height", [](PageInfo& p) { p.lLabelSize_H = -1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageInfo page = SampleRecord();
    c.change(page);
    EXPECT_EQ(DecodePageLayoutB(EncodePageLayoutB(page)).has_value(), c.read);
    EXPECT_EQ(Read(EncodePageLayoutC(page), 1.289f), c.read);
  }
}

}  // namespace
}  // namespace qlt
