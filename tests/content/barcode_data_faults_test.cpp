// The one check of barcode data, over the types: new data a symbol would not carry exactly as
// written is refused with its message and a reason naming the place; the drawing refuses it too
// where the symbol cannot carry it, and prints what a stored document holds where it can (a
// character of the other of code sets A and B shifted in, the functions of Code 93 and Code 39
// Full ASCII dropped as their escapes resolve), but never GS1 element strings the GS1 rules
// refuse, which would be wrong output however well they read; every datum
// taken is printed and read back by ZXing-C++ (and zbarimg where it reads the kind) as exactly
// the data typed, its escapes resolved.

#include <gtest/gtest.h>

#include <QPainter>

#include "content/barcode_data_faults.h"
#include "content/barcode_image.h"
#include "core/bar_types.h"
#include "core/globals.h"
#include "tests/content/barcode_part_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDpi = 300;
constexpr int16_t kSetA = 0;
constexpr int16_t kSetB = 1;
constexpr int16_t kSetC = 2;
constexpr int16_t kAuto = 3;
const QStringList kZbarOptions = {u"-Supca.enable"_s, u"-Supce.enable"_s, u"-Sean2.enable"_s, u"-Sean5.enable"_s};

// The part of a case: its type, code set, and the settings a case changes.
struct PartOf {
  int16_t type = 0;
  int16_t codeSet = kAuto;
  int16_t numbering = 0;
  uint8_t composite = 0;
};

struct TakenCase {
  PartOf part;
  QString data;
  QString zxing;     // "format:text" as ZXing-C++ reads the printed symbol
  QStringList zbar;  // "type:text" of each symbol zbarimg finds; empty where it does not read the kind
  // Where zbarimg does not read it: the content bytes the current ZXing-C++ (tests/decoders)
  // reads, add-ons left aside.
  QByteArray wasm = {};
};

struct RefusedCase {
  PartOf part;
  QString data;
  int16_t message;
  QString reason;  // the beginning of the reason
  // What ZXing-C++ reads of the symbol the drawing makes of the data a stored document holds,
  // "format:text"; empty where the drawing refuses it too.
  QString printed = {};
};

class BarcodeDataFaultsTest : public EnglishBarcodePartTest {
 protected:

  const PartsRec& Part(const PartOf& of, const QString& data, const std::function<void(PartsRec&)>& more = {}) {
    return BarPart(doc_, of.type, data, [&](PartsRec& part) {
      part.iCode128Set = of.codeSet;
      part.iCheckOpt = 1;
      part.iNumbering = of.numbering;
      part.bRssCom = of.composite;
      part.dBarHeight = 1440 * 0.4;
      SetDataBarModules(part);
      if (more) more(part);
    });
  }
};

// The part's picture on a white page with an inch of quiet zone round it.
QImage Printed(const PartsRec& part, const QString& data) {
  const QImage symbol = MakeBarcodePicture(part, data, kDpi);
  if (symbol.isNull()) return {};
  QImage page(symbol.size() + QSize(2 * kDpi, 2 * kDpi), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter(&page).drawImage(kDpi, kDpi, symbol);
  return page;
}

TEST_F(BarcodeDataFaultsTest, DataTakenReadsBackAsTyped) {
  const TakenCase cases[] = {
      // A literal "@" is "@@", also where "@C" or "@G" would start the engine's own forms.
      {{BarType::kCode128, kAuto}, u"MAIL@@CO.JP"_s, u"Code128:MAIL@CO.JP"_s, {u"CODE-128:MAIL@CO.JP"_s}},
      {{BarType::kCode128, kAuto}, u"a@@b.com"_s, u"Code128:a@b.com"_s, {u"CODE-128:a@b.com"_s}},
      {{BarType::kCode128, kAuto}, u"SN@@123456"_s, u"Code128:SN@123456"_s, {u"CODE-128:SN@123456"_s}},
      {{BarType::kCode128, kAuto}, u"A@@G12"_s, u"Code128:A@G12"_s, {u"CODE-128:A@G12"_s}},
      // Each fixed set's whole table.
      {{BarType::kCode128, kSetA}, u" !\"#$%&'()*+,-./0123456789:;<=>?@@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_@<CR>"_s,
       u"Code128: !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_\r"_s,
       {u"CODE-128: !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_\r"_s}},
      {{BarType::kCode128, kSetB}, u"`abcdefghijklmnopqrstuvwxyz{|}~@<DEL>"_s,
       u"Code128:`abcdefghijklmnopqrstuvwxyz{|}~\x7F"_s, {u"CODE-128:`abcdefghijklmnopqrstuvwxyz{|}~\x7F"_s}},
      // Set A takes "{", "}" and DEL as its key filter lets them be typed, shifted into set B.
      {{BarType::kCode128, kSetA}, u"AB{C}"_s, u"Code128:AB{C}"_s, {u"CODE-128:AB{C}"_s}},
      {{BarType::kCode128, kSetA}, u"AB@<DEL>C"_s, u"Code128:AB\x7F" "C"_s, {u"CODE-128:AB\x7F" "C"_s}},
      {{BarType::kCode128, kSetA}, u"@<CR>}@<DEL>"_s, u"Code128:\r}\x7F"_s, {u"CODE-128:\r}\x7F"_s}},
      // With automatic code sets DEL stays in set B, which has it.
      {{BarType::kCode128, kAuto}, u"a@<DEL>"_s, u"Code128:a\x7F"_s, {u"CODE-128:a\x7F"_s}},
      {{BarType::kCode128, kAuto}, u"ab@<DEL>cd@<DEL>"_s, u"Code128:ab\x7F" "cd\x7F"_s, {u"CODE-128:ab\x7F" "cd\x7F"_s}},
      {{BarType::kCode128, kAuto}, u"@<DEL>a1234"_s, u"Code128:\x7F" "a1234"_s, {u"CODE-128:\x7F" "a1234"_s}},
      {{BarType::kCode128, kAuto}, u"A@<CR>b@<DEL>"_s, u"Code128:A\rb\x7F"_s, {u"CODE-128:A\rb\x7F"_s}},
      {{BarType::kCode128, kSetB}, u"AB@<SHIFT>@<CR>C"_s, u"Code128:AB\rC"_s, {u"CODE-128:AB\rC"_s}},
      {{BarType::kCode128, kSetC}, u"1234@<FNC1>56"_s, u"Code128:1234\x1D" "56"_s, {}, "1234\x1D" "56"},
      {{BarType::kCode128, kSetB}, u"AB@<C>1234@<B>cd"_s, u"Code128:AB1234cd"_s, {u"CODE-128:AB1234cd"_s}},
      // GS1-128 element strings; FNC1 after data of no fixed length.
      {{BarType::kEan128, kAuto}, u"0104912345678904" "10ABC123"_s, u"Code128:010491234567890410ABC123"_s,
       {u"CODE-128:010491234567890410ABC123"_s}},
      {{BarType::kEan128, kAuto}, u"0104912345678904" "10ABC@<FNC1>17251231"_s,
       u"Code128:010491234567890410ABC\x1D" "17251231"_s, {u"CODE-128:010491234567890410ABC\x1D" "17251231"_s}},
      {{BarType::kEan128, kSetC}, u"0104912345678904"_s, u"Code128:0104912345678904"_s,
       {u"CODE-128:0104912345678904"_s}},
      // A batch alone is carried as typed (how GS1 pairs it is the label's to judge), and a last
      // FNC1 is left out in a fixed code set as in AUTO.
      {{BarType::kEan128, kAuto}, u"10LOT42"_s, u"Code128:10LOT42"_s, {u"CODE-128:10LOT42"_s}},
      {{BarType::kEan128, kSetB}, u"0104912345678904" "10ABC@<FNC1>"_s, u"Code128:010491234567890410ABC"_s,
       {u"CODE-128:010491234567890410ABC"_s}},
      {{BarType::kSscc18}, u"340123451234567895"_s, u"Code128:00340123451234567895"_s,
       {u"CODE-128:00340123451234567895"_s}},
      // JAN, EAN and UPC with or without their check digit, add-ons too; UPC-E of number system 1.
      {{BarType::kJan13}, u"4901234567894"_s, u"EAN-13:4901234567894"_s, {u"EAN-13:4901234567894"_s}},
      {{BarType::kJan13AddOn2}, u"490123456789412"_s, u"EAN-13:4901234567894 12"_s,
       {u"EAN-13:4901234567894"_s, u"EAN-2:12"_s}},
      {{BarType::kJan8AddOn5}, u"4901234712345"_s, u"EAN-8:49012347 12345"_s,
       {u"EAN-8:49012347"_s, u"EAN-5:12345"_s}},
      {{BarType::kUpcA}, u"012345678905"_s, u"UPC-A:012345678905"_s, {u"UPC-A:012345678905"_s}},
      // The current ZXing-C++ gives UPC-E content as the number it stands for: UPC-A 112345000006
      // with its check digit 2, in thirteen digits. Seven digits are six and their check digit.
      {{BarType::kUpcE}, u"11234562"_s, u"UPC-E:11234562"_s, {}, "0112345000062"},
      {{BarType::kUpcE}, u"0556897"_s, u"UPC-E:00556897"_s, {u"UPC-E:00556897"_s}},
      {{BarType::kUpcE}, u"2925345"_s, u"UPC-E:02925345"_s, {u"UPC-E:02925345"_s}},
      {{BarType::kUpcE}, u"210574"_s, u"UPC-E:02105749"_s, {u"UPC-E:02105749"_s}},
      {{BarType::kUpcEAddOn5}, u"0123456512345"_s, u"UPC-E:01234565 12345"_s,
       {u"UPC-E:01234565"_s, u"EAN-5:12345"_s}},
      // Code 93 carries every ASCII character, none of them lost.
      {{BarType::kCode93}, u"`|~AB@@CD@<CR>"_s, u"Code93:`|~AB@CD\r"_s, {u"CODE-93:`|~AB@CD\r"_s}},
      {{BarType::kDataBarExpanded}, u"0104912345678904" "10ABC"_s, u"DataBarExpanded:(01)04912345678904(10)ABC"_s,
       {}, "010491234567890410ABC"},
  };
  std::vector<QImage> unreadByZbar;
  std::vector<QByteArray> wasmContent;
  for (const TakenCase& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    const PartsRec& part = Part(c.part, c.data);
    const std::optional<BarDataFault> fault = FindBarDataFault(part, c.data);
    EXPECT_FALSE(fault.has_value()) << (fault ? fault->reason.toStdString() : "");
    const QImage page = Printed(part, c.data);
    ASSERT_FALSE(page.isNull());
    const auto read = ReadWithZxing(page, c.zxing.section(u':', 0, 0));
    ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
    EXPECT_EQ(read->format + u':' + read->text, c.zxing);
    if (c.zbar.isEmpty()) {
      unreadByZbar.push_back(page);
      wasmContent.push_back(c.wasm);
      continue;
    }
    const std::optional<QStringList> found = ZbarFinds(page, kZbarOptions);
    ASSERT_TRUE(found.has_value()) << "zbarimg failed";
    QStringList expected = c.zbar;
    expected.sort();
    EXPECT_EQ(*found, expected);
  }
  const std::vector<std::optional<WasmDecodedSymbol>> read = ReadWithZxingWasm(unreadByZbar);
  ASSERT_EQ(read.size(), wasmContent.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(wasmContent[i].toStdString());
    ASSERT_TRUE(read[i].has_value()) << "the current ZXing-C++ found nothing";
    EXPECT_EQ(read[i]->bytes, wasmContent[i]);
  }
}

TEST_F(BarcodeDataFaultsTest, DataASymbolWouldNotCarryAsWrittenIsRefusedByTheCheckAndTheDrawing) {
  const QString longData = QString(251, u'A');
  const RefusedCase cases[] = {
      // An "@" that starts no escape, whatever the code set: a literal one is "@@".
      {{BarType::kCode128, kAuto}, u"MAIL@CO.JP"_s, 122,
       u"the \"@\" at character 5 starts no escape: a literal \"@\" is written \"@@\""_s},
      {{BarType::kCode128, kAuto}, u"A@GB"_s, 122, u"the \"@\" at character 2 starts no escape"_s},
      {{BarType::kCode128, kAuto}, u"a@b.com"_s, 122, u"the \"@\" at character 2 starts no escape"_s},
      {{BarType::kCode128, kAuto}, u"SN@123456"_s, 122, u"the \"@\" at character 3 starts no escape"_s},
      {{BarType::kEan128, kAuto}, u"10MAIL@CO"_s, 122, u"the \"@\" at character 7 starts no escape"_s},
      {{BarType::kCode128, kSetB}, u"AB@<XY>"_s, 122, u"the \"@\" at character 3 starts no escape"_s},
      {{BarType::kCode93}, u"A@B"_s, 122, u"the \"@\" at character 2 starts no escape"_s},
      // Functions a type has not: a stored document's are dropped as the escapes resolve.
      {{BarType::kCode93}, u"AB@<FNC1>CD"_s, 122,
       u"@<FNC1> at character 3 cannot be carried: CODE-93 and CODE-39 FULL ASCII have no barcode functions"_s,
       u"Code93:ABCD"_s},
      {{BarType::kCode39FullAscii}, u"@<FNC1>AB"_s, 122, u"@<FNC1> at character 1 cannot be carried"_s,
       u"Code39:ABL"_s},  // the modulus 43 check character L follows
      {{BarType::kEan128, kSetB}, u"0104912345678904" "10A@<FNC2>B"_s, 122,
       u"@<FNC2> at character 20 has no place in EAN128 data"_s, u"Code128:010491234567890410AB"_s},
      // The sets' tables: a stored document's characters of the other of sets A and B are shifted in.
      {{BarType::kCode128, kSetA}, u"ABa"_s, 122, u"\"a\" at character 3 is not in code set A"_s, u"Code128:ABa"_s},
      {{BarType::kCode128, kSetA}, u"AB|"_s, 122, u"\"|\" at character 3 is not in code set A"_s, u"Code128:AB|"_s},
      {{BarType::kCode128, kSetB}, u"AB@<CR>"_s, 122, u"\"@<CR>\" at character 3 is not in code set B"_s,
       u"Code128:AB\r"_s},
      {{BarType::kCode128, kSetC}, u"12A4"_s, 122, u"\"A\" at character 3 is not a digit"_s},
      {{BarType::kCode128, kSetC}, u"12@@"_s, 122, u"\"@\" at character 3 is not a digit"_s},
      {{BarType::kCode128, kSetC}, u"123"_s, 123, u"code set C carries digits in pairs: the 3 digits from character 1"_s},
      {{BarType::kCode128, kSetB}, u"AB@<C>"_s, 122,
       u"the change to code set C at character 3 is not followed by digit pairs"_s},
      {{BarType::kCode128, kAuto}, u"AB@<C>123"_s, 123, u"code set C carries digits in pairs: the 3 digits from character 7"_s},
      {{BarType::kCode128, kSetB}, u"@<SHIFT>a"_s, 122, u"@<SHIFT> at character 1 must be followed by a character of code set A"_s},
      {{BarType::kCode128, kAuto}, u"A@<SHIFT>b"_s, 122, u"@<SHIFT> at character 2 cannot be used with AUTO"_s},
      {{BarType::kCode128, kAuto}, longData, 122, u"the data takes at most 250 characters; 251 given"_s},
      // GS1-128 element strings, naming the identifier: a stored document's too, which the drawing
      // refuses as well (the print stops with the same words).
      {{BarType::kEan128, kAuto}, u"0104912345678905"_s, 122, u"(01): the check digit should be 4, not 5"_s},
      {{BarType::kEan128, kAuto}, u"23ABC"_s, 122, u"(23A) is not a GS1 application identifier"_s},
      {{BarType::kEan128, kAuto}, u"00" "34012345123456789"_s, 122, u"(00) takes 18 digits; 17 given"_s},
      {{BarType::kEan128, kAuto}, u"01" "049123456789"_s, 122, u"(01) takes 14 digits; 12 given"_s},
      {{BarType::kEan128, kAuto}, u"0104912345678904" "10" "ABCDEFGHIJKLMNOPQRSTU"_s, 122,
       u"(10) takes at most 20 characters; 21 given"_s},
      {{BarType::kEan128, kAuto}, u"0104912345678904" "17252501"_s, 122, u"(17): 252501 is not a date (YYMMDD)"_s},
      {{BarType::kEan128, kAuto}, u"10AB#C"_s, 122, u"(10): \"#\" is not a character GS1 data can hold"_s},
      {{BarType::kEan128, kAuto}, u"ABC"_s, 122, u"\"ABC\" does not begin with an application identifier"_s},
      // An identifier repeated with other data; how GS1 pairs identifiers is the label's to judge.
      {{BarType::kEan128, kAuto}, u"0104912345678904" "10A@<FNC1>10B"_s, 122,
       u"(10) appears twice with other data (A and B)"_s},
      // JAN, EAN and UPC digits.
      {{BarType::kJan13}, u"4901234567895"_s, 122, u"the check digit should be 4, not 5"_s},
      {{BarType::kJan13AddOn2}, u"490123456789512"_s, 122, u"the check digit should be 4, not 5"_s},
      {{BarType::kUpcA}, u"012345678900"_s, 122, u"the check digit should be 5, not 0"_s},
      {{BarType::kJan13}, u"49012345678"_s, 122,
       u"the data takes 12 digits (13 with the check digit); 11 given"_s},
      {{BarType::kJan8AddOn2}, u"4901234512"_s, 122, u"the check digit should be 7, not 5"_s},
      {{BarType::kJan13}, u"49012345678A"_s, 122, u"\"A\" cannot be carried: this barcode takes digits only"_s},
      {{BarType::kUpcE}, u"210507"_s, 122, u"210507 is not the UPC-E form of its number (UPC-A 02105000007): write 210574"_s},
      {{BarType::kUpcEAddOn2}, u"21050706"_s, 122,
       u"210507 is not the UPC-E form of its number (UPC-A 02105000007): write 210574"_s},
      {{BarType::kUpcE}, u"21234565"_s, 122, u"the number system of UPC-E is 0 or 1, not 2"_s},
      // Seven digits of UPC-E are six and their check digit, never a number system and six.
      {{BarType::kUpcE}, u"2123456"_s, 122, u"the check digit should be 5, not 6"_s},
      {{BarType::kUpcE}, u"1234567"_s, 122, u"the check digit should be 5, not 7"_s},
      {{BarType::kSscc18}, u"340123451234567891"_s, 122, u"the check digit should be 5, not 1"_s},
      // The characters of the other types.
      {{BarType::kItf}, u"12A4"_s, 122, u"\"A\" cannot be carried: ITF(Interleaved 2of5) has no such character"_s},
      {{BarType::kCode39}, u"AbC"_s, 122, u"\"b\" cannot be carried: CODE-39 has no such character"_s},
      // GS1 DataBar: escapes, and the element strings of RSS Expanded and of composites.
      {{BarType::kDataBarExpanded}, u"0104912345678904@10"_s, 122, u"the \"@\" at character 17"_s},
      // GS1 DataBar leaves the check digit of (01) out of the symbol: a stored document's must be
      // right too, or the symbol would carry another number.
      {{BarType::kDataBarExpanded}, u"0104912345678905"_s, 5, u"(01): the check digit should be 4, not 5"_s},
      {{BarType::kDataBarOmni, kAuto, 0, 1}, u"4901234567894|10AB#C"_s, 5,
       u"(10): \"#\" is not a character GS1 data can hold"_s},
      // A "#" is data, never FNC1: (8010) holds "12AB#10XYZ", which begins with no company prefix.
      {{BarType::kDataBarExpanded}, u"801012AB#10XYZ"_s, 5,
       u"(8010): 12AB#10XYZ does not begin with a GS1 Company Prefix"_s},
      {{BarType::kDataBarExpanded}, u"80101234AB#10XYZ"_s, 5, u"(8010): GS1 DataBar cannot carry \"#\""_s},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    const PartsRec& part = Part(c.part, c.data);
    const std::optional<BarDataFault> fault = FindBarDataFault(part, c.data);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->message, c.message);
    EXPECT_TRUE(fault->reason.startsWith(c.reason)) << fault->reason.toStdString();
    if (c.printed.isEmpty()) {
      EXPECT_TRUE(MakeBarcodePicture(part, c.data, kDpi).isNull()) << "the drawing made a symbol of it";
      continue;
    }
    const QImage page = Printed(part, c.data);
    ASSERT_FALSE(page.isNull()) << "a stored document holding it no longer prints";
    const auto read = ReadWithZxing(page, c.printed.section(u':', 0, 0));
    ASSERT_TRUE(read.has_value()) << "ZXing-C++ found nothing";
    EXPECT_EQ(read->format + u':' + read->text, c.printed);
  }
}

TEST_F(BarcodeDataFaultsTest, NumberedDigitsTakeNoCheckDigit) {
  // The numbering changes the digits on every label: a check digit typed would be wrong on the
  // next, so it is refused where it is typed, while the part's own digit follows each label.
  for (const auto& [type, data] : {std::pair{BarType::kJan13, u"4901234567894"_s},
                                   std::pair{BarType::kSscc18, u"340123451234567895"_s}}) {
    SCOPED_TRACE(data.toStdString());
    const PartsRec& part = Part({type, kAuto, 1}, data);
    const std::optional<BarDataFault> fault = FindBarDataFault(part, data);
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->reason.startsWith(u"with numbering the check digit is added on each label")) << fault->reason.toStdString();
    EXPECT_FALSE(FindBarDataFault(part, data.chopped(1)).has_value());
  }
}

TEST_F(BarcodeDataFaultsTest, ACheckOptionOfCodeSetCCompletesThePairsUnlessTheCallerHoldsThemWithoutIt) {
  // A modulus 10 digit is appended.
  const PartsRec& part = Part({BarType::kCode128, kSetC}, u"123"_s, [](PartsRec& set) { set.iCheckOpt = 2; });
  EXPECT_FALSE(FindBarDataFault(part, u"123"_s).has_value());
  const std::optional<BarDataFault> fault = FindBarDataFault(part, u"123"_s, SetCCheckDigit::kNotCounted);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->message, 123);
}

TEST_F(BarcodeDataFaultsTest, TheReasonIsInTheUsersLanguage) {
  LangFlag = 0;
  const std::optional<BarDataFault> fault = FindBarDataFault(Part({BarType::kCode128, kAuto}, u"A@B"_s), u"A@B"_s);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->reason, u"2 文字目の「@」はエスケープを始めていません。「@」という文字そのものは「@@」と書きます");
}

}  // namespace
}  // namespace qlt::test
