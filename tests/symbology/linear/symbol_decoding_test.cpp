// Every one-dimensional symbol, drawn at three printer resolutions and four turns, reads back
// with ZXing-C++ and zbarimg; the part's picture holds exactly the dots painted on a page.

#include <gtest/gtest.h>

#include <QImage>
#include <cctype>

#include "symbology/linear/linear_symbol.h"
#include "tests/symbology/linear/symbol_cases.h"
#include "tests/support/barcode_decoders.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// UPC-A and UPC-E under their own names (not as EAN-13), add-ons as symbols of their own.
const QStringList kZbarOptions = {u"-Supca.enable"_s, u"-Supce.enable"_s, u"-Sean2.enable"_s, u"-Sean5.enable"_s};

// What a case sets of the style beyond sizes, turn and font, which come from the resolution.
struct LineSettings {
  // StyleAt copies these five fields over the style's own, so a case's zero or false here turns
  // the setting off rather than leaving some other default in place.
  int humanMode = 0;
  bool check = false;
  bool showCheck = false;
  bool showStartStop = false;
  bool bearer = false;
};

// Every resolution and turn of a case runs the same checks; name labels the traces and becomes the
// test's name.
struct DecodeCase {
  const char* name;
  LinearType type;
  QString data;
  LineSettings settings;
  QString zxingFormat;   // empty: ZXing does not read this symbology
  // ZXing reports a main symbol and its add-on as one text joined by a space, for example
  // "49012347 12" for JAN-8 EXT 2.
  QString zxingText;
  // The test sorts a copy of this list before comparing, so a case may list the main symbol and
  // its add-on in any order.
  QStringList zbar;      // "type:text" of each symbol zbarimg finds; empty: it does not read this symbology
};

// The case's symbol at the printer resolution's sizes, turned, its line in Arial of 9 points.
LinearStyle StyleAt(const DecodeCase& c, const PrintValues& v, int rotation) {
  // Fields not set here, such as gap and dpi, keep LinearStyle's defaults; DrawSymbol sets dpi
  // only on the picture path. At 300 dpi PrintValuesAt gives narrow 3, wide nearbyint(7.5) = 8,
  // height round(3000 / 25.4) = 118 and fontHeight -round(37.5) = -38.
  LinearStyle style;
  style.humanMode = c.settings.humanMode;
  style.check = c.settings.check;
  style.showCheck = c.settings.showCheck;
  style.showStartStop = c.settings.showStartStop;
  style.bearer = c.settings.bearer;
  style.narrow = v.n;
  style.wide = v.w;
  style.height = v.h;
  style.rotation = rotation;
  style.face = u"Arial"_s;
  style.fontHeight = v.fh;
  return style;
}

// Without an add-on, the JAN and UPC data omit the check digit, and the readers report it
// appended: 4901234 reads as 49012347. The case "with its check digit" passes 15 digits instead of
// 14 and must read exactly like JAN-13 EXT 2.
std::vector<DecodeCase> Cases() {
  // JAN, EAN and UPC: kind 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E; the data ends with the add-on's
  // digits when there is one. The line shows the check digit.
  const auto jan = [](int kind, int addOnDigits) {
    return LinearType{.symbology = LinearSymbology::EanUpc, .variant = kind, .addOnDigits = addOnDigits};
  };
  const auto janLine = [](int m) { return LineSettings{.humanMode = m, .showCheck = true}; };
  // Variants 0, 1 and 2 are the cases named set A, B and C. Variant 3 is the SSCC-18 case, whose
  // 17 digits read back as 20: 00 in front and a check digit after.
  const auto code128 = [](int startSet) {
    return LinearType{.symbology = LinearSymbology::Code128, .variant = startSet};
  };
  const auto line = [](int m) { return LineSettings{.humanMode = m}; };
  const LinearType code39{.symbology = LinearSymbology::Code39};
  const auto code39Line = [](bool check) {
    return LineSettings{.humanMode = 1, .check = check, .showCheck = true, .showStartStop = true};
  };
  // Each ITF line turns the check on. Thirteen digits read back as fourteen, and nine as ten.
  const LinearType itf{.symbology = LinearSymbology::Itf};
  const auto itfLine = [](bool bearer) {
    return LineSettings{.humanMode = 1, .check = true, .showCheck = true, .bearer = bearer};
  };
  // @-sequences in the data do not reach the reader as written. In these cases @<CR> and @<HT>
  // read as carriage return and tab, and @@ reads as one @. A set change such as @<C> leaves no
  // character. Of the two @<FNC1> in the EAN-128 data, only the second shows, as 0x1D.
  return {
      {"JAN-8", jan(8, 0), u"4901234"_s, janLine(1), u"EAN-8"_s, u"49012347"_s, {u"EAN-8:49012347"_s}},
      {"JAN-8 EXT 2", jan(8, 2), u"490123412"_s, janLine(1), u"EAN-8"_s, u"49012347 12"_s,
       {u"EAN-8:49012347"_s, u"EAN-2:12"_s}},
      {"JAN-8 EXT 5", jan(8, 5), u"490123412345"_s, janLine(3), u"EAN-8"_s, u"49012347 12345"_s,
       {u"EAN-8:49012347"_s, u"EAN-5:12345"_s}},
      {"JAN-13", jan(12, 0), u"490123456789"_s, janLine(1), u"EAN-13"_s, u"4901234567894"_s,
       {u"EAN-13:4901234567894"_s}},
      {"JAN-13 EXT 2", jan(12, 2), u"49012345678912"_s, janLine(1), u"EAN-13"_s, u"4901234567894 12"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-2:12"_s}},
      {"JAN-13 EXT 5", jan(12, 5), u"49012345678951234"_s, janLine(0), u"EAN-13"_s, u"4901234567894 51234"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-5:51234"_s}},
      {"JAN-13 EXT 2 with its check digit", jan(12, 2), u"490123456789412"_s, janLine(1), u"EAN-13"_s,
       u"4901234567894 12"_s, {u"EAN-13:4901234567894"_s, u"EAN-2:12"_s}},
      {"UPC-A", jan(13, 0), u"01234567890"_s, janLine(1), u"UPC-A"_s, u"012345678905"_s,
       {u"UPC-A:012345678905"_s}},
      {"UPC-A EXT 2", jan(13, 2), u"0123456789034"_s, janLine(1), u"UPC-A"_s, u"012345678905 34"_s,
       {u"UPC-A:012345678905"_s, u"EAN-2:34"_s}},
      {"UPC-A EXT 5", jan(13, 5), u"0123456789090000"_s, janLine(1), u"UPC-A"_s, u"012345678905 90000"_s,
       {u"UPC-A:012345678905"_s, u"EAN-5:90000"_s}},
      {"UPC-E", jan(6, 0), u"0123456"_s, janLine(1), u"UPC-E"_s, u"01234565"_s, {u"UPC-E:01234565"_s}},
      // zbarimg reads UPC-E of number system 0 only.
      {"UPC-E number system 1", jan(6, 0), u"1123456"_s, janLine(1), u"UPC-E"_s, u"11234562"_s, {}},
      {"UPC-E EXT 2", jan(6, 2), u"012345678"_s, janLine(1), u"UPC-E"_s, u"01234565 78"_s,
       {u"UPC-E:01234565"_s, u"EAN-2:78"_s}},
      {"UPC-E EXT 5", jan(6, 5), u"012345612345"_s, janLine(3), u"UPC-E"_s, u"01234565 12345"_s,
       {u"UPC-E:01234565"_s, u"EAN-5:12345"_s}},
      {"Codabar", {.symbology = LinearSymbology::Codabar, .start = u'A', .stop = u'B'}, u"1234-5678"_s,
       {.humanMode = 1, .check = true, .showCheck = true, .showStartStop = true}, u"Codabar"_s,
       u"A1234-56781B"_s, {u"Codabar:A1234-56781B"_s}},
      {"ITF", itf, u"1234567890123"_s, itfLine(false), u"ITF"_s, u"12345678901231"_s, {u"I2/5:12345678901231"_s}},
      {"ITF bearer", itf, u"123456789"_s, itfLine(true), u"ITF"_s, u"1234567895"_s, {u"I2/5:1234567895"_s}},
      {"Code 39", code39, u"CODE-39 TEST"_s, code39Line(true), u"Code39"_s, u"CODE-39 TESTY"_s,
       {u"CODE-39:CODE-39 TESTY"_s}},
      {"Code 39 Full ASCII pairs", code39, u"+Q+U+I+L+L+E+T"_s, code39Line(false), u"Code39"_s,
       u"+Q+U+I+L+L+E+T"_s, {u"CODE-39:+Q+U+I+L+L+E+T"_s}},
      {"Code 128 set B", code128(1), u"Quillet 128"_s, line(1), u"Code128"_s, u"Quillet 128"_s,
       {u"CODE-128:Quillet 128"_s}},
      {"Code 128 automatic sets", code128(1), u"AB@<C>1234@<B>cd"_s, line(1), u"Code128"_s, u"AB1234cd"_s,
       {u"CODE-128:AB1234cd"_s}},
      {"Code 128 set A with controls", code128(0), u"AB@<CR>@Cx@<HT>"_s, line(3), u"Code128"_s, u"AB\rx\t"_s,
       {u"CODE-128:AB\rx\t"_s}},
      {"Code 128 set C", code128(2), u"1234@<B>5"_s, line(1), u"Code128"_s, u"12345"_s, {u"CODE-128:12345"_s}},
      {"EAN-128", code128(2), u"@<FNC1>0104912345678904@<FNC1>10@<B>ABC123"_s, line(1), u"Code128"_s,
       u"0104912345678904\x1D" u"10ABC123"_s, {u"CODE-128:0104912345678904\x1D" u"10ABC123"_s}},
      {"SSCC-18", code128(3), u"34012345123456789"_s, line(1), u"Code128"_s, u"00340123451234567895"_s,
       {u"CODE-128:00340123451234567895"_s}},
      {"Industrial 2 of 5", {.symbology = LinearSymbology::Industrial25}, u"1234567"_s, line(1), {}, {}, {}},
      {"Code 93", {.symbology = LinearSymbology::Code93}, u"Code 93@<CR>@@"_s, line(1), u"Code93"_s,
       u"Code 93\r@"_s, {u"CODE-93:Code 93\r@"_s}},
  };
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class SymbolDecoding : public ::testing::TestWithParam<DecodeCase> {};

// Each case makes twelve symbols, at three resolutions and four turns. The first failing assertion
// stops the whole case, and the trace names the resolution and turn.
TEST_P(SymbolDecoding, ReadsBackAtEveryResolutionAndTurn) {
  const DecodeCase& c = GetParam();
  for (const int dpi : {203, 300, 600}) {
    for (const int rotation : {0, 90, 180, 270}) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, turned " << rotation);
      const PrintValues values = PrintValuesAt(dpi);
      const LinearStyle style = StyleAt(c, values, rotation);
      QImage picture;
      // A null painter selects the picture path, which takes its resolution from the target rather
      // than from the style.
      ASSERT_EQ(DrawSymbol(BarTarget{nullptr, 0, 0, dpi, &picture}, c.type, c.data, style), kBarDrawn);
      ASSERT_FALSE(picture.isNull());
      // The picture states its resolution: 300 dpi is qRound(300 / 0.0254) = 11811 dots a metre.
      EXPECT_EQ(picture.dotsPerMeterX(), qRound(dpi / 0.0254));

      // Painted on a page with quiet zones: the same dots as the picture.
      const int quiet = 15 * values.n;
      // A quiet zone of 15 narrow bars on every side, 45 dots at 300 dpi, gives the readers the
      // white margin that a one-dimensional symbol needs.
      QImage page(picture.size() + QSize(2 * quiet, 2 * quiet), QImage::Format_RGB32);
      page.fill(Qt::white);
      {
        // The painter lives in its own block so that it has ended before the page is copied or
        // read.
        QPainter painter(&page);
        ASSERT_EQ(DrawSymbol(BarTarget{&painter, quiet, quiet, 0, nullptr}, c.type, c.data, style), kBarDrawn);
      }
      // The symbol painted with its top-left corner at (quiet, quiet) must fill exactly the
      // picture's rectangle, dot for dot. The picture is converted so that both images have the
      // page's format before they are compared.
      ASSERT_EQ(page.copy(QRect(QPoint(quiet, quiet), picture.size())),
                picture.convertToFormat(QImage::Format_RGB32));

      if (!c.zxingFormat.isEmpty()) {
        const auto read = ReadWithZxing(page, c.zxingFormat);
        ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
        // Checking the format as well as the text catches a symbol that reads as some other
        // symbology.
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
  // This is reached only after all twelve drawings have passed. A case that either reader cannot
  // read is then reported as skipped, so its untested decoding stays visible; Industrial 2 of 5
  // names both readers.
  if (c.zxingFormat.isEmpty() || c.zbar.isEmpty()) {
    GTEST_SKIP() << (c.zxingFormat.isEmpty() ? "ZXing-C++ " : "") << (c.zbar.isEmpty() ? "zbarimg " : "")
                 << "cannot read " << c.name << "; its bars are proven by their pattern and dots";
  }
}

// Each case's name becomes a test name. Any character that is not a letter or a digit becomes an
// underscore, so "JAN-8 EXT 2" turns into JAN_8_EXT_2, and the names must stay distinct after
// this.
INSTANTIATE_TEST_SUITE_P(EveryType, SymbolDecoding, ::testing::ValuesIn(Cases()), [](const auto& param) {
  std::string name = param.param.name;
  for (char& ch : name) {
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

}  // namespace
}  // namespace qlt::test
