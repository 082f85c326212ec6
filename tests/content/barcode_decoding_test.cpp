// Barcode parts printed straight onto a page at the printer's resolution, and their pictures,
// read back with ZXing-C++ and zbarimg: every type once at 300 dpi, one type in every turn and
// one at 203 and 600 dpi. The picture holds exactly the dots printed. (Every resolution and turn
// of every symbology is proven where the encoders are tested.)

#include <gtest/gtest.h>

#include <cctype>

#include "content/barcode_image.h"
#include "content/barcode_print_data.h"
#include "tests/content/barcode_part_fixture.h"
#include "tests/support/barcode_decoders.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// UPC-A and UPC-E under their own names, add-ons as symbols of their own.
const QStringList kZbarOptions = {u"-Supca.enable"_s, u"-Supce.enable"_s, u"-Sean2.enable"_s, u"-Sean5.enable"_s};

struct DecodeCase {
  const char* name;
  int16_t type;
  QString data;
  QString zxing;      // "format:text"; empty: ZXing-C++ does not read this symbology
  QStringList zbar;   // "type:text" of each symbol found; empty: zbarimg does not read it
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

std::vector<DecodeCase> Cases() {
  return {
      {"JAN-8", 0, u"4901234"_s, u"EAN-8:49012347"_s, {u"EAN-8:49012347"_s}},
      {"JAN-8 EXT 2", 1, u"490123412"_s, u"EAN-8:49012347 12"_s, {u"EAN-8:49012347"_s, u"EAN-2:12"_s}},
      {"JAN-8 EXT 5", 2, u"490123412345"_s, u"EAN-8:49012347 12345"_s, {u"EAN-8:49012347"_s, u"EAN-5:12345"_s}},
      {"JAN-13", 3, u"490123456789"_s, u"EAN-13:4901234567894"_s, {u"EAN-13:4901234567894"_s}},
      {"JAN-13 EXT 2", 4, u"49012345678912"_s, u"EAN-13:4901234567894 12"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-2:12"_s}},
      {"JAN-13 EXT 5", 5, u"49012345678951234"_s, u"EAN-13:4901234567894 51234"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-5:51234"_s}},
      {"Codabar", 6, u"1234-5678"_s, u"Codabar:A1234-56781B"_s, {u"Codabar:A1234-56781B"_s}},
      {"ITF", 7, u"1234567890123"_s, u"ITF:12345678901231"_s, {u"I2/5:12345678901231"_s}},
      {"Code 39", 8, u"CODE-39 TEST"_s, u"Code39:CODE-39 TESTY"_s, {u"CODE-39:CODE-39 TESTY"_s}},
      {"Code 128", 9, u"AB1234cd"_s, u"Code128:AB1234cd"_s, {u"CODE-128:AB1234cd"_s}},
      {"UPC-A", 11, u"01234567890"_s, u"UPC-A:012345678905"_s, {u"UPC-A:012345678905"_s}},
      {"UPC-A EXT 2", 12, u"0123456789034"_s, u"UPC-A:012345678905 34"_s,
       {u"UPC-A:012345678905"_s, u"EAN-2:34"_s}},
      {"UPC-A EXT 5", 13, u"0123456789090000"_s, u"UPC-A:012345678905 90000"_s,
       {u"UPC-A:012345678905"_s, u"EAN-5:90000"_s}},
      {"UPC-E", 14, u"123456"_s, u"UPC-E:01234565"_s, {u"UPC-E:01234565"_s}},
      {"UPC-E EXT 2", 15, u"12345678"_s, u"UPC-E:01234565 78"_s, {u"UPC-E:01234565"_s, u"EAN-2:78"_s}},
      {"UPC-E EXT 5", 16, u"12345612345"_s, u"UPC-E:01234565 12345"_s, {u"UPC-E:01234565"_s, u"EAN-5:12345"_s}},
      {"EAN-128", 17, u"0104912345678904@<FNC1>10ABC123"_s, u"Code128:0104912345678904\x1D" "10ABC123"_s,
       {u"CODE-128:0104912345678904\x1D" "10ABC123"_s}},
      {"SSCC-18", 18, u"34012345123456789"_s, u"Code128:00340123451234567895"_s,
       {u"CODE-128:00340123451234567895"_s}},
      {"Industrial 2 of 5", 19, u"1234567"_s, {}, {}},
      {"Code 93", 20, u"Code 93@<CR>@@"_s, u"Code93:Code 93\r@"_s, {u"CODE-93:Code 93\r@"_s}},
      {"Code 39 Full ASCII", 21, u"Quillet"_s, u"Code39:Q+U+I+L+L+E+TI"_s, {u"CODE-39:Q+U+I+L+L+E+TI"_s}},
  };
}

// Part 0 of the document, of the case's type: check characters on, the human-readable line
// below, Codabar from "A" to "B", narrow n dots.
const PartsRec& SetUpPart(Document& doc, const DecodeCase& c, int narrow, int16_t rotation) {
  return BarPart(doc, c.type, c.data, [&](PartsRec& part) {
    part.dNarrow = narrow;
    part.dBarHeight = 1440 * 0.4;
    part.iCheckOpt = 1;
    part.iHumanRead = 1;
    part.sStartCode = u"A"_s;
    part.sStopCode = u"B"_s;
    part.iRotation = rotation;
  });
}

// The part's picture as the canvas and the previews show it, and its bars printed from the
// prepared data as the page renderer prints them: the picture must hold the dots printed; the
// page must read back.
void PrintAndRead(Document& doc, const DecodeCase& c, int dpi, int narrow, int16_t rotation) {
  const PartsRec& part = SetUpPart(doc, c, narrow, rotation);
  const QImage picture = MakeBarcodePicture(part, part.sBarData, dpi).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());

  const QPoint corner(dpi, dpi);  // the part is an inch from the corner
  const QImage page = PrintedPage(
      doc, picture.size() + QSize(2 * dpi, 2 * dpi), dpi, PrepareBarcodeData(part, part.sBarData));
  EXPECT_EQ(page.copy(QRect(corner, picture.size())), picture);

  if (!c.zxing.isEmpty()) {
    const auto read = ReadWithZxing(page, c.zxing.section(u':', 0, 0));
    ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
    EXPECT_EQ(read->format + u':' + read->text, c.zxing);
  }
  if (!c.zbar.isEmpty()) {
    const std::optional<QStringList> found = ZbarFinds(page, kZbarOptions);
    ASSERT_TRUE(found.has_value()) << "zbarimg failed";
    QStringList expected = c.zbar;
    expected.sort();
    EXPECT_EQ(*found, expected);
  }
}

class BarcodeDecoding : public BarcodePartFixture<testing::TestWithParam<DecodeCase>> {};

TEST_P(BarcodeDecoding, PrintedAndPicturedAt300DpiReadsBack) {
  const DecodeCase& c = GetParam();
  PrintAndRead(doc_, c, 300, 3, 0);
  if (c.zxing.isEmpty() || c.zbar.isEmpty()) {
    GTEST_SKIP() << (c.zxing.isEmpty() ? "ZXing-C++ " : "") << (c.zbar.isEmpty() ? "zbarimg " : "")
                 << "cannot read " << c.name << "; only its printed dots were compared with its picture";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, BarcodeDecoding, testing::ValuesIn(Cases()), [](const auto& param) {
  std::string name = param.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

using BarcodeDecodingTurnsAndResolutions = BarcodePartFixture<testing::Test>;

TEST_F(BarcodeDecodingTurnsAndResolutions, EveryTurnAndTheOtherResolutionsReadBack) {
  const std::vector<DecodeCase> cases = Cases();
  const DecodeCase& code128 = cases[9];
  for (const int16_t rotation : {90, 180, 270}) {
    SCOPED_TRACE(testing::Message() << "turned " << rotation);
    PrintAndRead(doc_, code128, 300, 3, rotation);
  }
  const DecodeCase& jan13 = cases[4];
  for (const auto& [dpi, narrow] : {std::pair{203, 2}, std::pair{600, 6}}) {
    SCOPED_TRACE(testing::Message() << dpi << " dpi");
    setDpi(dpi);
    PrintAndRead(doc_, jan13, dpi, narrow, 90);
  }
}

}  // namespace
}  // namespace qlt::test
