// Every one-dimensional symbol, drawn at three printer resolutions and four turns, reads back
// with ZXing-C++ and zbarimg; the picture form holds exactly the dots the painter form draws.

#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <functional>

#include "symbology/linear/bar_entry_points.h"
#include "tests/symbology/linear/symbol_cases.h"
#include "tests/support/barcode_decoders.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

const QColor kBlack = Qt::black;
const QColor kWhite = Qt::white;
// UPC-A and UPC-E under their own names (not as EAN-13), add-ons as symbols of their own.
const QStringList kZbarOptions = {u"-Supca.enable"_s, u"-Supce.enable"_s, u"-Sean2.enable"_s, u"-Sean5.enable"_s};

struct DecodeCase {
  const char* name;
  std::function<int(const BarTarget&, const PrintValues&, int rotation)> draw;
  QString zxingFormat;  // empty: ZXing does not read this symbology
  QString zxingText;
  QStringList zbar;     // "type:text" of each symbol zbarimg finds; empty: it does not read this symbology
};

std::vector<DecodeCase> Cases() {
  const QString arial = u"Arial"_s;
  // Arguments in the entry points' order; values of v come from the printer resolution.
  const auto jan = [=](int kind, int addOnDigits, QString data, QString addOn, int m) {
    return [=](const BarTarget& t, const PrintValues& v, int r) {
      return CallEntryPoint(t, JanGDI, JanMETA, kind, addOnDigits, v.h, v.n, data, int(data.size()), addOn,
                            int(addOn.size()), 0, 1, r, m, 1, arial, 0, v.fh, kBlack, kWhite, kWhite, kBlack);
    };
  };
  const auto code128 = [=](int startSet, QString data, int m) {
    return [=](const BarTarget& t, const PrintValues& v, int r) {
      return CallEntryPoint(t, Code128GDI, Code128META, startSet, data, v.n, v.h, 1, r, m, 0, arial, 0, v.fh, kBlack,
                            kWhite, kWhite, kBlack);
    };
  };
  const auto code39 = [=](QString data, int c) {
    return [=](const BarTarget& t, const PrintValues& v, int r) {
      return CallEntryPoint(t, Code39GDI, Code39META, data, v.n, v.w, 0, v.h, c, r, 1, 1, 1, arial, 0, v.fh, kBlack,
                            kWhite, kWhite, kBlack);
    };
  };
  const auto itf = [=](QString data, int bearer) {
    return [=](const BarTarget& t, const PrintValues& v, int r) {
      return CallEntryPoint(t, ItfGDI, ItfMETA, -1, -1, data, v.n, v.w, v.h, bearer, 1, r, 1, 1, arial, 0, v.fh,
                            kBlack, kWhite, kWhite, kBlack);
    };
  };
  return {
      {"JAN-8", jan(8, 0, u"4901234"_s, {}, 1), u"EAN-8"_s, u"49012347"_s, {u"EAN-8:49012347"_s}},
      {"JAN-8 EXT 2", jan(8, 2, u"490123412"_s, u"12"_s, 1), u"EAN-8"_s, u"49012347 12"_s,
       {u"EAN-8:49012347"_s, u"EAN-2:12"_s}},
      {"JAN-8 EXT 5", jan(8, 5, u"490123412345"_s, u"12345"_s, 3), u"EAN-8"_s, u"49012347 12345"_s,
       {u"EAN-8:49012347"_s, u"EAN-5:12345"_s}},
      {"JAN-13", jan(12, 0, u"490123456789"_s, {}, 1), u"EAN-13"_s, u"4901234567894"_s,
       {u"EAN-13:4901234567894"_s}},
      {"JAN-13 EXT 2", jan(12, 2, u"49012345678912"_s, u"12"_s, 1), u"EAN-13"_s, u"4901234567894 12"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-2:12"_s}},
      {"JAN-13 EXT 5", jan(12, 5, u"49012345678951234"_s, u"51234"_s, 0), u"EAN-13"_s, u"4901234567894 51234"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-5:51234"_s}},
      {"JAN-13 EXT 2 with its check digit", jan(12, 2, u"490123456789412"_s, u"12"_s, 1), u"EAN-13"_s,
       u"4901234567894 12"_s, {u"EAN-13:4901234567894"_s, u"EAN-2:12"_s}},
      {"UPC-A", jan(13, 0, u"01234567890"_s, {}, 1), u"UPC-A"_s, u"012345678905"_s, {u"UPC-A:012345678905"_s}},
      {"UPC-A EXT 2", jan(13, 2, u"0123456789034"_s, u"34"_s, 1), u"UPC-A"_s, u"012345678905 34"_s,
       {u"UPC-A:012345678905"_s, u"EAN-2:34"_s}},
      {"UPC-A EXT 5", jan(13, 5, u"0123456789090000"_s, u"90000"_s, 1), u"UPC-A"_s, u"012345678905 90000"_s,
       {u"UPC-A:012345678905"_s, u"EAN-5:90000"_s}},
      {"UPC-E", jan(6, 0, u"0123456"_s, {}, 1), u"UPC-E"_s, u"01234565"_s, {u"UPC-E:01234565"_s}},
      // zbarimg reads UPC-E of number system 0 only.
      {"UPC-E number system 1", jan(6, 0, u"1123456"_s, {}, 1), u"UPC-E"_s, u"11234562"_s, {}},
      {"UPC-E EXT 2", jan(6, 2, u"012345678"_s, u"78"_s, 1), u"UPC-E"_s, u"01234565 78"_s,
       {u"UPC-E:01234565"_s, u"EAN-2:78"_s}},
      {"UPC-E EXT 5", jan(6, 5, u"012345612345"_s, u"12345"_s, 3), u"UPC-E"_s, u"01234565 12345"_s,
       {u"UPC-E:01234565"_s, u"EAN-5:12345"_s}},
      {"Codabar",
       [=](const BarTarget& t, const PrintValues& v, int r) {
         return CallEntryPoint(t, Nw7GDI, Nw7META, 'A', 'B', u"1234-5678"_s, v.n, v.w, 0, v.h, 1, r, 1, 1, 1, arial,
                               0, v.fh, kBlack, kWhite, kWhite, kBlack);
       },
       u"Codabar"_s, u"A1234-56781B"_s, {u"Codabar:A1234-56781B"_s}},
      {"ITF", itf(u"1234567890123"_s, 0), u"ITF"_s, u"12345678901231"_s, {u"I2/5:12345678901231"_s}},
      {"ITF bearer", itf(u"123456789"_s, 1), u"ITF"_s, u"1234567895"_s, {u"I2/5:1234567895"_s}},
      {"Code 39", code39(u"CODE-39 TEST"_s, 1), u"Code39"_s, u"CODE-39 TESTY"_s, {u"CODE-39:CODE-39 TESTY"_s}},
      {"Code 39 Full ASCII pairs", code39(u"+Q+U+I+L+L+E+T"_s, 0), u"Code39"_s, u"+Q+U+I+L+L+E+T"_s,
       {u"CODE-39:+Q+U+I+L+L+E+T"_s}},
      {"Code 128 set B", code128(1, u"Quillet 128"_s, 1), u"Code128"_s, u"Quillet 128"_s,
       {u"CODE-128:Quillet 128"_s}},
      {"Code 128 automatic sets", code128(1, u"AB@<C>1234@<B>cd"_s, 1), u"Code128"_s, u"AB1234cd"_s,
       {u"CODE-128:AB1234cd"_s}},
      {"Code 128 set A with controls", code128(0, u"AB@<CR>@Cx@<HT>"_s, 3), u"Code128"_s, u"AB\rx\t"_s,
       {u"CODE-128:AB\rx\t"_s}},
      {"Code 128 set C", code128(2, u"1234@<B>5"_s, 1), u"Code128"_s, u"12345"_s, {u"CODE-128:12345"_s}},
      {"EAN-128", code128(2, u"@<FNC1>0104912345678904@<FNC1>10@<B>ABC123"_s, 1), u"Code128"_s,
       u"0104912345678904\x1D" u"10ABC123"_s, {u"CODE-128:0104912345678904\x1D" u"10ABC123"_s}},
      {"SSCC-18", code128(3, u"34012345123456789"_s, 1), u"Code128"_s, u"00340123451234567895"_s,
       {u"CODE-128:00340123451234567895"_s}},
      {"Industrial 2 of 5",
       [=](const BarTarget& t, const PrintValues& v, int r) {
         return CallEntryPoint(t, Ind2of5GDI, Ind2of5META, u"1234567"_s, v.n, v.w, 0, v.h, r, 1, arial, 0, v.fh,
                               kBlack, kWhite, kWhite, kBlack);
       },
       {}, {}, {}},
      {"Code 93",
       [=](const BarTarget& t, const PrintValues& v, int r) {
         return CallEntryPoint(t, Code93GDI, Code93META, u"Code 93@<CR>@@"_s, v.n, v.h, r, 1, arial, 0, v.fh,
                               kBlack, kWhite, kWhite, kBlack);
       },
       u"Code93"_s, u"Code 93\r@"_s, {u"CODE-93:Code 93\r@"_s}},
  };
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class SymbolDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SymbolDecoding, ReadsBackAtEveryResolutionAndTurn) {
  const DecodeCase& c = GetParam();
  for (const int dpi : {203, 300, 600}) {
    for (const int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, turned " << rotation);
      const PrintValues values = PrintValuesAt(dpi);
      QImage picture;
      ASSERT_EQ(c.draw(BarTarget{nullptr, 0, 0, dpi, &picture}, values, rotation), 0);
      ASSERT_FALSE(picture.isNull());
      EXPECT_EQ(picture.dotsPerMeterX(), qRound(dpi / 0.0254));

      // The painter form on a page with quiet zones: the same dots as the picture.
      const int quiet = 15 * values.n;
      QImage page(picture.size() + QSize(2 * quiet, 2 * quiet), QImage::Format_RGB32);
      page.fill(Qt::white);
      {
        QPainter painter(&page);
        ASSERT_EQ(c.draw(BarTarget{&painter, quiet, quiet, 0, nullptr}, values, rotation), 0);
      }
      ASSERT_EQ(page.copy(QRect(QPoint(quiet, quiet), picture.size())),
                picture.convertToFormat(QImage::Format_RGB32));

      if (!c.zxingFormat.isEmpty()) {
        const auto read = ReadWithZxing(page, c.zxingFormat);
        ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
        EXPECT_EQ(read->format, c.zxingFormat);
        EXPECT_EQ(read->text, c.zxingText);
      }
      if (!c.zbar.isEmpty()) {
        const std::optional<QStringList> found = ZbarFinds(page, kZbarOptions);
        ASSERT_TRUE(found.has_value()) << "zbarimg failed";
        QStringList expected = c.zbar;
        expected.sort();
        EXPECT_EQ(*found, expected);
      }
    }
  }
  if (c.zxingFormat.isEmpty() || c.zbar.isEmpty()) {
    GTEST_SKIP() << (c.zxingFormat.isEmpty() ? "ZXing-C++ " : "") << (c.zbar.isEmpty() ? "zbarimg " : "")
                 << "cannot read " << c.name << "; its bars are proven by their pattern and dots";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, SymbolDecoding, ::testing::ValuesIn(Cases()), [](const auto& param) {
  std::string name = param.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

}  // namespace
}  // namespace qlt::test
