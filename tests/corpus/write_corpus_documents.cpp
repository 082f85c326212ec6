// Writes the corpus's documents and its list of cases into a folder (the source tree's
// tests/corpus/documents when none is given):
//
//   write_corpus_documents [FOLDER]
//
// Each case is one small label of one symbol (a hidden source beside it where the symbol's data
// is linked), stored as this program writes documents or, for the cases of the older file
// versions, in that version's layout; some are given data at print time (<name>.given.txt). The
// documents are kept in the tree: a document that was stored once must print the same ever
// after, so they are written again only to add cases.

#include <QDir>
#include <QFile>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/bar_types.h"
#include "core/document_file_writer.h"
#include "core/document.h"
#include "core/document_version.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "symbology/gs1/gs1_check_digit.h"
#include "tests/content/text_part_lines.h"
#include "tests/core/old_document_writer.h"
#include "tests/corpus/corpus_cases.h"
#include "tests/corpus/corpus_program.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;
using namespace qlt::test;

// Written both into each case's listed entry and into the page's iDPI, so the print run and the
// record count the same dots: at 300 dpi one dot is 1440 / 300 = 4.8 twips.
constexpr int kDpi = 300;
constexpr int32_t kMargin = 144;  // twips round the label's one cell
// Every symbol part is placed this far in from the cell's two near edges; TurnedOnLabel takes
// twice it from the label's size so that the box also ends this far from the far edges.
constexpr double kPartAt = 144;   // twips from the cell's corner

// What one case writes: its parts in the order they are stored, the label's size, and which writer
// lays them out. DocumentBytes reads all four fields.
struct Document {
  // Each part's iOrder is rewritten from its index when the document is written, so a part
  // inserted at the front is stored first.
  std::vector<PartsRec> parts;
  // 4320 by 1440 twips is a label of 3 by 1 inches; Matrix makes it square and the turned Code 128
  // cases raise its height to 2160.
  int32_t width = 4320;  // the label, twips
  int32_t height = 1440;
  float version = 0;  // 0: this program's layout; else the layout of that older version
};

// One entry of the corpus: the line written to cases.txt (and the given-data file, when there is
// one) and the document written beside it under the same name.
struct Case {
  CorpusCase listed;
  Document document;
};

// Appends the GS1 check digit of the digits given, so "4901234" becomes eight digits and
// "0491234567890" fourteen.
QString WithCheckDigit(const QString& digits) { return digits + Gs1CheckDigit(digits); }

// A 1D barcode of fixed data: bars 2 dots and 5, gaps 2, a fifth of an inch high, with its
// human-readable line below.
PartsRec Bars(int16_t type, const QString& data) {
  // Every barcode part is named BAR, the name GivenCase reads back to address data given at print
  // time; the GS1 pairing case renames its second barcode BATCH.
  PartsRec part = MakePart(PartKind::kBarcode, QStringLiteral("BAR"), 0, kPartAt, kPartAt, 0, 0);
  part.iBarType = type;
  // AUTO is the starting code set of every barcode; CodeSetOf and the Code 128 set lambda override
  // it.
  part.iCode128Set = CodeSet::kAuto;
  part.dNarrow = 2;
  // The wide element is dNarrow times dRatio: 2 × 2.5 = 5 dots.
  part.dRatio = 2.5;
  part.dGap = 2;
  // 288 twips at 4.8 twips a dot give 60 dots of bar height.
  part.dBarHeight = 288;
  part.iHumanRead = 1;
  part.sHumanFont = QStringLiteral("Arial");
  part.iHumanHeight = 8;
  // A and B are the start and stop the plain Codabar case prints between; codabar_check replaces
  // them with C and D.
  part.sStartCode = QStringLiteral("A");
  part.sStopCode = QStringLiteral("B");
  // The DataBar settings are written on every barcode part, so each DataBar case starts from the
  // same width and heights.
  part.iRssWidth = 2;
  part.iRssSepHeight = 2;
  part.iRssComHeight = 2;
  part.sBarData = data;
  // The stored length counts the QString's UTF-16 units; the data here stays far below the int16_t
  // limit of 32767.
  part.iBarDataLen = static_cast<int16_t>(data.size());
  return part;
}

// A 2D code of fixed data: kind (Bar2DKind), QR data mode, modules of 4 dots.
PartsRec TwoD(int16_t kind, int16_t mode, const QString& data) {
  // Every 2D part is named CODE, the name GivenCase reads back to address its typed data.
  PartsRec part = MakePart(PartKind::kBar2D, QStringLiteral("CODE"), 0, kPartAt, kPartAt, 0, 0);
  part.iBar2DKind = kind;
  part.iQrMode = mode;
  part.iCellSize = 4;
  // Level 1 for every 2D case but qr2_level_h, which raises it to 3.
  part.iErrLevel = 1;
  // The PDF417 width and height are set on every 2D part, whatever its kind.
  part.iPdfWidth = 2;
  part.iPdfHeight = 6;
  part.sBar2DData = data;
  // Measured by AnsiLength, where Bars takes the QString's size.
  part.iBar2DDataLen = static_cast<int16_t>(AnsiLength(data));
  return part;
}

// A text in the dot font "Default".
PartsRec DotText(const QString& text) {
  PartsRec part = MakePart(PartKind::kText, QStringLiteral("DOTS"), 0, kPartAt, kPartAt, 0, 0);
  part.sFontName = QStringLiteral("Default");
  // The font name "Default" and iDotFont set to 1 together make the part a dot-font text.
  part.iDotFont = 1;
  // One line of fixed text; the linked dot-font case passes an empty text and gets its line from
  // the hidden source.
  SetFixedLines(part, {text});
  return part;
}

// A text that other parts link to, which is itself not printed.
PartsRec HiddenSource(const QString& text) {
  // Named SRC and placed at the cell's corner; SRC is the name LinkToSource and LinkedToCode128
  // write into the linking part's first link.
  PartsRec part = MakePart(PartKind::kText, QStringLiteral("SRC"), 0, 0, 0, 600, 200);
  part.sFontName = QStringLiteral("Arial");
  part.dFontSize_X = part.dFontSize_Y = 8;
  // Marked as a link source and not printed, so the page's ink is only the linking symbol's and
  // the ink box the reading starts from holds one symbol.
  part.iLinkSource = 1;
  part.iNoPrint = 1;
  SetFixedLines(part, {text});
  return part;
}

// Only the first link slot is set, to SRC; the part's own data is left as it was, which is empty
// in every case here that calls it.
void LinkToSource(PartsRec& part) {
  part.iDataMode = DataMode::kLinked;
  part.sLinkName[0] = QStringLiteral("SRC");
}

// The listed entry is name, pages, dots per inch, reading and description; the document holds the
// one part on the default 4320 by 1440 label in the current layout.
Case Linear(const char* name, const char* what, PartsRec part, int pages = 1) {
  return {{QString::fromLatin1(name), pages, kDpi, ModuleReading::kBars, QString::fromUtf8(what)}, {{part}}};
}

// Square labels, 2160 twips (1.5 inches) by default; the DataBar and PDF417 cases pass 4320 and
// the dot-font ones 2880. One page is listed, and the numbered matrix cases set their three pages
// afterwards.
Case Matrix(const char* name, const char* what, PartsRec part, int32_t side = 2160) {
  Document document{{part}};
  document.width = document.height = side;
  return {{QString::fromLatin1(name), 1, kDpi, ModuleReading::kMatrix, QString::fromUtf8(what)}, document};
}

// The same part with some of its settings changed.
PartsRec With(PartsRec part, const std::function<void(PartsRec&)>& change) {
  change(part);
  return part;
}

// A part turned by the quarters given, its box the label's but a margin, so that the symbol sized
// from its data lands on the label whichever corner the turn keeps.
std::function<void(PartsRec&)> TurnedOnLabel(int16_t rotation, double labelWidth, double labelHeight) {
  // For the turned Code 128: 4320 − 288 = 4032 by 2160 − 288 = 1872 twips, the box starting
  // kPartAt in and ending kPartAt short of the far edges.
  return [=](PartsRec& p) {
    p.iRotation = rotation;
    p.dSize_W = labelWidth - 2 * kPartAt;
    p.dSize_H = labelHeight - 2 * kPartAt;
    // Called once both the rotation and the new size are set on the part.
    SetGeometryFromSize(p);
  };
}

std::function<void(PartsRec&)> CodeSetOf(int16_t set) {
  // The set is captured by value, so the setter stays valid after the call that made it returns.
  return [set](PartsRec& p) { p.iCode128Set = set; };
}

std::function<void(PartsRec&)> CheckOf(int16_t option) {
  // Passed to With; the option value itself picks the check the part prints, 1 for the two-width
  // types and 2 to 7 for the Code 128 set C cases.
  return [option](PartsRec& p) { p.iCheckOpt = option; };
}

// Nineteen cases of the EAN and UPC family; an add-on's digits follow the main digits with nothing
// between: "490123412" is JAN-8's seven digits and the add-on's two.
void AddEanUpc(std::vector<Case>& cases) {
  cases.push_back(Linear("jan8", "JAN-8 of seven digits", Bars(BarType::kJan8, QStringLiteral("4901234"))));
  cases.push_back(Linear("jan8_check", "JAN-8 with its check digit typed",
                         Bars(BarType::kJan8, WithCheckDigit(QStringLiteral("4901234")))));
  cases.push_back(Linear("jan8_addon2", "JAN-8 and a 2-digit add-on", Bars(BarType::kJan8AddOn2, QStringLiteral("490123412"))));
  cases.push_back(
      Linear("jan8_addon5", "JAN-8 and a 5-digit add-on", Bars(BarType::kJan8AddOn5, QStringLiteral("490123412345"))));
  cases.push_back(Linear("jan13", "JAN-13 of twelve digits", Bars(BarType::kJan13, QStringLiteral("490123456789"))));
  cases.push_back(Linear("jan13_check", "JAN-13 with its check digit typed, standard bar heights",
                         With(Bars(BarType::kJan13, WithCheckDigit(QStringLiteral("490123456789"))),
                              [](PartsRec& p) { p.iJanBarH = 1; })));
  // Fourteen digits: the twelve of JAN-13 and the add-on's 05.
  cases.push_back(Linear("jan13_addon2", "JAN-13 and a 2-digit add-on",
                         Bars(BarType::kJan13AddOn2, QStringLiteral("49012345678905"))));
  // Seventeen digits: the twelve of JAN-13 and the add-on's 52495.
  cases.push_back(Linear("jan13_addon5", "JAN-13 and a 5-digit add-on",
                         Bars(BarType::kJan13AddOn5, QStringLiteral("49012345678952495"))));
  cases.push_back(Linear("upca", "UPC-A of eleven digits", Bars(BarType::kUpcA, QStringLiteral("03600029145"))));
  cases.push_back(Linear("upca_check", "UPC-A with its check digit typed",
                         Bars(BarType::kUpcA, WithCheckDigit(QStringLiteral("03600029145")))));
  cases.push_back(Linear("upca_addon2", "UPC-A and a 2-digit add-on", Bars(BarType::kUpcAAddOn2, QStringLiteral("0360002914512"))));
  // Sixteen digits: UPC-A's eleven and the add-on's 12345.
  cases.push_back(
      Linear("upca_addon5", "UPC-A and a 5-digit add-on", Bars(BarType::kUpcAAddOn5, QStringLiteral("0360002914512345"))));
  cases.push_back(Linear("upce", "UPC-E of six digits", Bars(BarType::kUpcE, QStringLiteral("123456"))));
  cases.push_back(Linear("upce_seven_0556897", "UPC-E of seven digits: six and their check digit",
                         Bars(BarType::kUpcE, QStringLiteral("0556897"))));
  cases.push_back(Linear("upce_seven_2925345", "UPC-E of seven digits: six and their check digit",
                         Bars(BarType::kUpcE, QStringLiteral("2925345"))));
  // Seven digits are typed and the eighth is the check digit of the eleven given to Gs1CheckDigit,
  // "11234500006", the UPC-A digits of number system 1 and 123456, not of the seven typed.
  cases.push_back(Linear("upce_eight", "UPC-E of eight digits: number system 1, six digits, check digit",
                         Bars(BarType::kUpcE, QStringLiteral("1123456") + Gs1CheckDigit(u"11234500006"))));
  cases.push_back(Linear("upce_addon2", "UPC-E and a 2-digit add-on", Bars(BarType::kUpcEAddOn2, QStringLiteral("12345612"))));
  // Nine digits: the seven of 0556897, six and their check digit, and the add-on's 12.
  cases.push_back(Linear("upce_seven_addon2", "UPC-E of six digits and their check digit, and a 2-digit add-on",
                         Bars(BarType::kUpcEAddOn2, QStringLiteral("055689712"))));
  cases.push_back(Linear("upce_addon5", "UPC-E and a 5-digit add-on", Bars(BarType::kUpcEAddOn5, QStringLiteral("12345612345"))));
}

// Nine cases of Codabar, ITF, Code 39 and Industrial 2 of 5, each on the default label with the
// default widths of Bars.
void AddTwoWidthTypes(std::vector<Case>& cases) {
  cases.push_back(Linear("codabar", "Codabar (NW-7) between A and B", Bars(BarType::kCodabar, QStringLiteral("12-34$56"))));
  cases.push_back(Linear("codabar_check", "Codabar with its modulus 16 check character, C and D",
                         With(Bars(BarType::kCodabar, QStringLiteral("0123:/.+")), [](PartsRec& p) {
                           // The check option and iHumanStartStop are both set, so the case covers
                           // the check character and the shown start and stop together.
                           p.iCheckOpt = 1;
                           p.sStartCode = QStringLiteral("C");
                           p.sStopCode = QStringLiteral("D");
                           p.iHumanStartStop = 1;
                         })));
  // Five digits, an odd count; itf_check uses the same five with only its check option changed.
  cases.push_back(Linear("itf_odd", "ITF of five digits (a 0 in front)", Bars(BarType::kItf, QStringLiteral("12345"))));
  cases.push_back(Linear("itf_even", "ITF of six digits", Bars(BarType::kItf, QStringLiteral("123456"))));
  cases.push_back(Linear("itf_check", "ITF with its check digit", With(Bars(BarType::kItf, QStringLiteral("12345")), CheckOf(1))));
  // Eight digits, an even count, so only iBearer differs from a plain ITF case.
  cases.push_back(Linear("itf_bearer", "ITF between bearer bars",
                         With(Bars(BarType::kItf, QStringLiteral("12345678")), [](PartsRec& p) { p.iBearer = 1; })));
  cases.push_back(Linear("code39", "Code 39", Bars(BarType::kCode39, QStringLiteral("CODE-39 $/+%"))));
  cases.push_back(Linear("code39_check", "Code 39 with its modulus 43 check character, start and stop shown",
                         With(Bars(BarType::kCode39, QStringLiteral("QUILLET.42")), [](PartsRec& p) {
                           p.iCheckOpt = 1;
                           p.iHumanStartStop = 1;
                         })));
  cases.push_back(Linear("industrial25", "Industrial 2 of 5", Bars(BarType::kIndustrial2of5, QStringLiteral("1234567"))));
}

// Code 39 Full ASCII and Code 93 cases; as the descriptions say, an @<...> escape names a control
// character or a function and @@ is a literal @.
void AddFullAscii(std::vector<Case>& cases) {
  cases.push_back(Linear("code39fa", "Code 39 Full ASCII of both cases", Bars(BarType::kCode39FullAscii, QStringLiteral("Quillet 1.2"))));
  cases.push_back(Linear("code39fa_controls", "Code 39 Full ASCII with a tab and a literal @",
                         Bars(BarType::kCode39FullAscii, QStringLiteral("a@<HT>b@@c"))));
  cases.push_back(Linear("code39fa_fnc1", "Code 39 Full ASCII holding a barcode function",
                         Bars(BarType::kCode39FullAscii, QStringLiteral("AB@<FNC1>CD"))));
  cases.push_back(Linear("code93", "Code 93", Bars(BarType::kCode93, QStringLiteral("CODE-93"))));
  cases.push_back(Linear("code93_full_ascii", "Code 93 of both cases, a carriage return and a literal @",
                         Bars(BarType::kCode93, QStringLiteral("Ab@<CR>c@@d"))));
  cases.push_back(Linear("code93_fnc1", "Code 93 holding a barcode function", Bars(BarType::kCode93, QStringLiteral("AB@<FNC1>CD"))));
}

void AddCode128(std::vector<Case>& cases) {
  // Builds a Code 128 part of UTF-16 data and fixes its code set; every Code 128 case below goes
  // through it.
  const auto set = [](int16_t codeSet, const char16_t* data) {
    return With(Bars(BarType::kCode128, QString::fromUtf16(data)), CodeSetOf(codeSet));
  };
  cases.push_back(Linear("c128_a", "Code 128 in code set A", set(CodeSet::kA, u"ABC-123")));
  cases.push_back(Linear("c128_a_control", "Code 128 set A with a carriage return", set(CodeSet::kA, u"AB@<CR>C")));
  cases.push_back(Linear("c128_a_braces", "Code 128 set A with braces", set(CodeSet::kA, u"AB{C}")));
  cases.push_back(Linear("c128_a_del", "Code 128 set A with DEL", set(CodeSet::kA, u"AB@<DEL>C")));
  cases.push_back(Linear("c128_a_functions", "Code 128 set A with FNC2, FNC3 and FNC4",
                         set(CodeSet::kA, u"@<FNC3>AB@<FNC2>C@<FNC4>D")));
  cases.push_back(Linear("c128_a_shift", "Code 128 set A with a shift to a lowercase letter", set(CodeSet::kA, u"AB@<SHIFT>aC")));
  cases.push_back(Linear("c128_a_start_stop", "Code 128 set A with start and stop escapes",
                         set(CodeSet::kA, u"AB@<STARTB>C@<STOP>")));
  cases.push_back(Linear("c128_a_nul", "Code 128 set A with NUL and unit separator", set(CodeSet::kA, u"A@<NUL>B@<US>")));
  cases.push_back(Linear("c128_b", "Code 128 in code set B", set(CodeSet::kB, u"Quillet-12")));
  cases.push_back(Linear("c128_b_fnc1", "Code 128 set B with FNC1 and a literal @", set(CodeSet::kB, u"Ab@<FNC1>12@@x")));
  cases.push_back(Linear("c128_b_set_changes", "Code 128 set B changing to A and C", set(CodeSet::kB, u"Ab@<A>@<CR>X@<C>1234")));
  cases.push_back(Linear("c128_b_functions", "Code 128 set B with FNC2, FNC3, FNC4 and a shift to a tab",
                         set(CodeSet::kB, u"@<FNC3>a@<FNC2>b@<FNC4>c@<SHIFT>@<HT>d")));
  cases.push_back(Linear("c128_b_mod10", "Code 128 set B with the MOD10 mark after digits", set(CodeSet::kB, u"12345@<MOD10>")));
  cases.push_back(Linear("c128_c", "Code 128 in code set C", set(CodeSet::kC, u"12345678")));
  cases.push_back(Linear("c128_c_change", "Code 128 set C changing to B", set(CodeSet::kC, u"1234@<B>AB")));
  // Options 2 to 7, each on an odd count of digits and an even one: twelve cases, named like
  // c128_c_check2_odd and c128_c_check2_even.
  for (int16_t option = 2; option <= 7; ++option) {
    const QByteArray odd = "c128_c_check" + QByteArray::number(option) + "_odd";
    const QByteArray even = "c128_c_check" + QByteArray::number(option) + "_even";
    const QByteArray what = "Code 128 set C with check option " + QByteArray::number(option) + " on ";
    // Linear copies name and description into QStrings, so the temporary byte arrays behind
    // constData need to last only through the call.
    cases.push_back(Linear(odd.constData(), (what + "five digits").constData(),
                           With(set(CodeSet::kC, u"12345"), CheckOf(option))));
    cases.push_back(Linear(even.constData(), (what + "four digits").constData(),
                           With(set(CodeSet::kC, u"1234"), CheckOf(option))));
  }
  // The AUTO cases differ only in their data: the counts and places of digits among letters, and
  // the control characters around lowercase letters.
  cases.push_back(Linear("c128_auto_odd_digits", "Code 128 AUTO of five digits", set(CodeSet::kAuto, u"12345")));
  cases.push_back(Linear("c128_auto_digits", "Code 128 AUTO of six digits", set(CodeSet::kAuto, u"123456")));
  cases.push_back(Linear("c128_auto_mixed", "Code 128 AUTO, letters round four digits", set(CodeSet::kAuto, u"AB1234cd")));
  cases.push_back(Linear("c128_auto_three_digits", "Code 128 AUTO, three digits stay in B", set(CodeSet::kAuto, u"ab123cd")));
  cases.push_back(Linear("c128_auto_five_after", "Code 128 AUTO, five digits after letters", set(CodeSet::kAuto, u"AB12345")));
  cases.push_back(Linear("c128_auto_shift", "Code 128 AUTO, a lowercase letter between carriage returns",
                         set(CodeSet::kAuto, u"@<CR>a@<CR>")));
  cases.push_back(Linear("c128_auto_del_after_lower", "Code 128 AUTO, DEL after a lowercase letter", set(CodeSet::kAuto, u"a@<DEL>")));
  cases.push_back(Linear("c128_auto_del", "Code 128 AUTO, DEL between capitals", set(CodeSet::kAuto, u"A@<DEL>B")));
  cases.push_back(Linear("c128_auto_at", "Code 128 AUTO with a literal @", set(CodeSet::kAuto, u"Ab@@c12")));
  cases.push_back(Linear("c128_auto_fnc1", "Code 128 AUTO, FNC1 and five digits", set(CodeSet::kAuto, u"AB@<FNC1>12345")));
  // Turned labels of 3 x 1.5 inches.
  const auto turned = [&cases](const char* name, const char* what, PartsRec part) {
    // Linear's 1440-twip height is raised to 2160 after the case is made, so the label is 4320 by
    // 2160 twips, the size both turns are given.
    Case c = Linear(name, what, part);
    c.document.height = 2160;
    cases.push_back(c);
  };
  // The rotation is passed as 90 here; the DataBar and QR turns pass 270 and 180.
  turned("c128_turned", "Code 128 turned a quarter",
         With(set(CodeSet::kAuto, u"TURN-90"), TurnedOnLabel(90, 4320, 2160)));
  // With is applied twice: first the turn, then iHumanPosi on the turned part.
  turned("c128_upside_down", "Code 128 turned a half, its line above",
         With(With(set(CodeSet::kAuto, u"TURN-180"), TurnedOnLabel(180, 4320, 2160)),
              [](PartsRec& p) { p.iHumanPosi = 1; }));
}

void AddGs1128(std::vector<Case>& cases) {
  // "01" and fourteen digits, sixteen characters: the start of every case in this group.
  const QString gtin = QStringLiteral("01") + WithCheckDigit(QStringLiteral("0491234567890"));
  cases.push_back(Linear("ean128_gtin", "EAN128 of a GTIN, code sets AUTO", Bars(BarType::kEan128, gtin)));
  // The lot is ended by @<FNC1> before the serial's (21) field.
  cases.push_back(Linear("ean128_fields", "EAN128 of a GTIN, a lot and a serial",
                         Bars(BarType::kEan128, gtin + QStringLiteral("10LOT-7@<FNC1>21XY99"))));
  cases.push_back(Linear("ean128_set_c", "EAN128 in code set C", With(Bars(BarType::kEan128, gtin), CodeSetOf(CodeSet::kC))));
  cases.push_back(Linear("ean128_set_b", "EAN128 in code set B with a lot of lowercase letters",
                         With(Bars(BarType::kEan128, gtin + QStringLiteral("10lot-b")), CodeSetOf(CodeSet::kB))));
  cases.push_back(Linear("ean128_brackets", "EAN128 with its human-readable line in brackets",
                         With(Bars(BarType::kEan128, gtin + QStringLiteral("17251231")), [&gtin](PartsRec& p) {
                           p.bHumanAiBracket = 1;
                           // gtin.mid(2) drops the "01", so the bracketed line reads (01), the
                           // fourteen digits, then (17) and the date 251231, the same date the
                           // data holds.
                           p.sEanHumData = QStringLiteral("(01)") + gtin.mid(2) + QStringLiteral("(17)251231");
                         })));
  // Seventeen digits; sscc18_check types the eighteenth.
  cases.push_back(Linear("sscc18", "SSCC-18 of seventeen digits", Bars(BarType::kSscc18, QStringLiteral("34012345678901234"))));
  cases.push_back(Linear("sscc18_check", "SSCC-18 with its check digit typed",
                         Bars(BarType::kSscc18, WithCheckDigit(QStringLiteral("34012345678901234")))));
}

// A DataBar is a barcode part with its human-readable line off and bRssCom set to the composite
// flag, 0 for none.
PartsRec DataBar(int16_t type, const QString& data, uint8_t composite = 0) {
  return With(Bars(type, data), [composite](PartsRec& p) {
    p.iHumanRead = 0;
    p.bRssCom = composite;
  });
}

// Every DataBar case is read as a matrix on a 3-inch square label of 4320 twips.
void AddDataBar(std::vector<Case>& cases) {
  // Thirteen digits; databar_omni_gtin gives the same digits with "01" in front and their check
  // digit after.
  const QString item = QStringLiteral("2001234567890");
  // The (01) GTIN of sixteen characters followed by the ten characters 3103000123.
  const QString expanded = QStringLiteral("01") + WithCheckDigit(QStringLiteral("9501234567890")) + QStringLiteral("3103000123");
  const auto matrix = [&cases](const char* name, const char* what, PartsRec part) {
    cases.push_back(Matrix(name, what, part, 4320));
  };
  matrix("databar_omni", "GS1 DataBar (RSS-14)", DataBar(BarType::kDataBarOmni, item));
  // "01", the thirteen digits and their check digit: sixteen characters.
  matrix("databar_omni_gtin", "GS1 DataBar of (01) and fourteen digits",
         DataBar(BarType::kDataBarOmni, QStringLiteral("01") + WithCheckDigit(item)));
  matrix("databar_truncated", "GS1 DataBar Truncated", DataBar(BarType::kDataBarTruncated, item));
  matrix("databar_stacked", "GS1 DataBar Stacked", DataBar(BarType::kDataBarStacked, item));
  matrix("databar_stacked_omni", "GS1 DataBar Stacked Omnidirectional", DataBar(BarType::kDataBarStackedOmni, item));
  matrix("databar_limited", "GS1 DataBar Limited", DataBar(BarType::kDataBarLimited, QStringLiteral("1234567890123")));
  matrix("databar_expanded", "GS1 DataBar Expanded of a GTIN and a weight", DataBar(BarType::kDataBarExpanded, expanded));
  matrix("databar_expanded_fnc1", "GS1 DataBar Expanded with FNC1 between fields",
         DataBar(BarType::kDataBarExpanded, expanded + QStringLiteral("10ABC@<FNC1>21XYZ")));
  // The same data as databar_expanded_fnc1, with only iRssSegments set to 4.
  matrix("databar_expanded_stacked", "GS1 DataBar Expanded Stacked, four segments a row",
         With(DataBar(BarType::kDataBarExpanded, expanded + QStringLiteral("10ABC@<FNC1>21XYZ")),
              [](PartsRec& p) { p.iRssSegments = 4; }));
  matrix("databar_expanded_hash", "GS1 DataBar Expanded whose (8010) data holds a #",
         DataBar(BarType::kDataBarExpanded, QStringLiteral("801012AB#10XYZ")));
  // The label stays 4320 twips square, so the turned box is 4032 twips a side.
  matrix("databar_turned", "GS1 DataBar turned three quarters",
         With(DataBar(BarType::kDataBarOmni, item), TurnedOnLabel(270, 4320, 4320)));
  // Each composite case appends cc to its linear data and passes 1 for the composite flag.
  const QString cc = QStringLiteral("|10LOT42");
  matrix("databar_omni_cc", "GS1 DataBar with a composite part", DataBar(BarType::kDataBarOmni, item + cc, 1));
  matrix("databar_truncated_cc", "GS1 DataBar Truncated with a composite part", DataBar(BarType::kDataBarTruncated, item + cc, 1));
  matrix("databar_stacked_cc", "GS1 DataBar Stacked with a composite part", DataBar(BarType::kDataBarStacked, item + cc, 1));
  matrix("databar_stacked_omni_cc", "GS1 DataBar Stacked Omnidirectional with a composite part",
         DataBar(BarType::kDataBarStackedOmni, item + cc, 1));
  matrix("databar_limited_cc", "GS1 DataBar Limited with a composite part",
         DataBar(BarType::kDataBarLimited, QStringLiteral("1234567890123") + cc, 1));
  matrix("databar_expanded_cc", "GS1 DataBar Expanded with a composite part",
         DataBar(BarType::kDataBarExpanded, expanded + QStringLiteral("|21SERIAL@<FNC1>10LOT"), 1));
  matrix("databar_expanded_stacked_cc", "GS1 DataBar Expanded Stacked with a composite part",
         With(DataBar(BarType::kDataBarExpanded, expanded + cc, 1), [](PartsRec& p) { p.iRssSegments = 4; }));
}

// QR model 1 and model 2 take every mode's data and Micro QR the shorter microModes; DataMatrix
// and PDF417 take the numeric, alphanumeric and byte data, without kanji.
void AddTwoD(std::vector<Case>& cases) {
  struct Mode {
    const char* name;
    int16_t mode;
    QString data;
  };
  // The number beside each name is stored in iQrMode: 0 numeric, 1 alphanumeric, 2 kanji, 3 byte.
  const std::vector<Mode> modes = {{"numeric", 0, QStringLiteral("0123456789012345")},
                        {"alphanumeric", 1, QStringLiteral("QUILLET $%*+-./:")},
                        {"kanji", 2, QStringLiteral("ラベル印刷")},
                        {"byte", 3, QStringLiteral("Quillet @<CR>ラベル")}};
  struct Kind {
    const char* name;
    int16_t kind;
    const char* what;
  };
  // What Micro QR's largest symbol holds of each mode.
  const std::vector<Mode> microModes = {{"numeric", 0, QStringLiteral("01234567890123")},
                             {"alphanumeric", 1, QStringLiteral("QUILLET $%*+")},
                             {"kanji", 2, QStringLiteral("ラベル")},
                             {"byte", 3, QStringLiteral("Q@<CR>ラベル")}};
  // Kinds 0, 1 and 2 are the QR kinds; with four modes each they make twelve cases, named like
  // qr1_numeric or microqr_byte.
  for (const Kind& kind : {Kind{"qr1", 0, "QR code model 1"}, Kind{"qr2", 1, "QR code model 2"},
                           Kind{"microqr", 2, "Micro QR"}}) {
    for (const Mode& mode : kind.kind == 2 ? microModes : modes) {
      const QByteArray name = QByteArray(kind.name) + '_' + mode.name;
      const QByteArray what = QByteArray(kind.what) + ", " + mode.name + " data";
      cases.push_back(Matrix(name.constData(), what.constData(), TwoD(kind.kind, mode.mode, mode.data)));
    }
  }
  // Byte data at level 3 instead of the default 1.
  cases.push_back(Matrix("qr2_level_h", "QR code model 2, error correction H",
                         With(TwoD(1, 3, QStringLiteral("LEVEL H")), [](PartsRec& p) { p.iErrLevel = 3; })));
  // On a 2160-twip square the turned box is 2160 − 288 = 1872 twips a side.
  cases.push_back(Matrix("qr2_turned", "QR code model 2 turned a half",
                         With(TwoD(1, 3, QStringLiteral("TURNED")), TurnedOnLabel(180, 2160, 2160))));
  // modes[2], the kanji data, is left out.
  for (const Mode& mode : {modes[0], modes[1], modes[3]}) {
    const QByteArray name = QByteArray("datamatrix_") + mode.name;
    const QByteArray what = QByteArray("DataMatrix, ") + mode.name + " data";
    cases.push_back(Matrix(name.constData(), what.constData(), TwoD(3, mode.mode, mode.data)));
  }
  // Kind 4 with 16 rows and 36 columns, as the description gives them.
  cases.push_back(Matrix("datamatrix_rectangle", "DataMatrix of 16 x 36 modules",
                         With(TwoD(4, 3, QStringLiteral("RECTANGLE")), [](PartsRec& p) {
                           p.lDmSize_R = 16;
                           p.lDmSize_C = 36;
                         })));
  // iDmFunc 1 marks the DataMatrix as GS1; its data is (01) and the GTIN, then (10) ABC, with no
  // FNC1 as the lot comes last.
  cases.push_back(Matrix("datamatrix_gs1", "GS1 DataMatrix",
                         With(TwoD(3, 3, QStringLiteral("01") + WithCheckDigit(QStringLiteral("0491234567890")) +
                                             QStringLiteral("10ABC")),
                              [](PartsRec& p) { p.iDmFunc = 1; })));
  for (const Mode& mode : {modes[0], modes[1], modes[3]}) {
    const QByteArray name = QByteArray("pdf417_") + mode.name;
    const QByteArray what = QByteArray("PDF417, ") + mode.name + " data";
    // PDF417 is given the 3-inch square label.
    cases.push_back(Matrix(name.constData(), what.constData(), TwoD(5, mode.mode, mode.data), 4320));
  }
  // Kind 6 with three columns set by iPdfCols.
  cases.push_back(Matrix("pdf417_truncated", "Truncated PDF417 of 3 columns", With(TwoD(6, 3, QStringLiteral("TRUNCATED")), [](PartsRec& p) {
                           p.iPdfCols = 3;
                         }), 4320));
}

// Dot-font texts on 2-inch squares (2880 twips), linked cases with a hidden source in front, data
// typed at print time, and serial numbering over three labels.
void AddTextAndData(std::vector<Case>& cases) {
  cases.push_back(Matrix("dot_font", "A text in the dot font", DotText(QStringLiteral("AB12")), 2880));
  cases.push_back(Matrix("dot_font_down", "A dot-font text written downwards",
                         With(DotText(QStringLiteral("QL")), [](PartsRec& p) { p.iDotFontDir = 1; }), 2880));
  Case linkedDots = Matrix("dot_font_linked", "A dot-font text linked to another text", DotText(QString()), 2880);
  // parts[0] is the dot text only until the source is inserted before it, so the link is set
  // first.
  LinkToSource(linkedDots.document.parts[0]);
  linkedDots.document.parts[0].iLinkLineCount = 1;
  linkedDots.document.parts.insert(linkedDots.document.parts.begin(), HiddenSource(QStringLiteral("LINK7")));
  cases.push_back(linkedDots);

  // The source "(AB)-123-45" holds the brackets and hyphens that bDelChar and bDelCharKind are set
  // to remove.
  Case linkedBars = Linear("c128_linked", "Code 128 linked to a text, its brackets and hyphens removed",
                           With(Bars(BarType::kCode128, QString()), [](PartsRec& p) {
                             LinkToSource(p);
                             p.bDelChar = 1;
                             p.bDelCharKind = {1, 1, 0};
                           }));
  // Inserted in front, the source is stored with order 0 and the Code 128 with order 1.
  linkedBars.document.parts.insert(linkedBars.document.parts.begin(), HiddenSource(QStringLiteral("(AB)-123-45")));
  cases.push_back(linkedBars);

  Case linkedQr = Matrix("qr2_linked", "QR code model 2 linked to a text", TwoD(1, 3, QString()));
  LinkToSource(linkedQr.document.parts[0]);
  linkedQr.document.parts.insert(linkedQr.document.parts.begin(), HiddenSource(QStringLiteral("LINKED-QR")));
  cases.push_back(linkedQr);

  // The document holds TYPED as the per-print data and PRINT-42 as sBarPrint; both lengths are 8,
  // the length of PRINT-42.
  cases.push_back(Linear("c128_per_print", "Code 128 of data typed at print time",
                         With(Bars(BarType::kCode128, QString()), [](PartsRec& p) {
                           p.iDataMode = DataMode::kVariable;
                           p.sBarVarData = QStringLiteral("TYPED");
                           p.iBarVarInLen = p.iBarVarLen = 8;
                           p.sBarPrint = QStringLiteral("PRINT-42");
                         })));

  // Counts from 0 to 9999 over length characters from start: 4 and 4 fit the four digits 0098 of
  // SN-0098 when its characters are counted from 1, and 9 and 4 the 6799 of the JAN-13 data.
  const auto numbered = [](PartsRec part, double start, double length) {
    SetSerialNumbering(part, start, length, QStringLiteral("0"), QStringLiteral("9999"));
    return part;
  };
  // Three pages, one for each numbered label.
  cases.push_back(Linear("c128_numbered", "Code 128 numbered on each of three labels",
                         numbered(Bars(BarType::kCode128, QStringLiteral("SN-0098")), 4, 4), 3));
  cases.push_back(Linear("jan13_numbered", "JAN-13 numbered, its check digit made on each label",
                         numbered(Bars(BarType::kJan13, QStringLiteral("490123456799")), 9, 4), 3));
  Case numberedQr = Matrix("qr2_numbered", "QR code model 2 numbered on each of three labels",
                           numbered(TwoD(1, 3, QStringLiteral("QR-0009")), 4, 4));
  // Matrix lists one page, so the three labels are set here.
  numberedQr.listed.pages = 3;
  cases.push_back(numberedQr);
  Case numberedDots = Matrix("dot_font_numbered", "A dot-font text numbered on each of three labels",
                             numbered(DotText(QStringLiteral("N09")), 2, 2), 2880);
  numberedDots.listed.pages = 3;
  cases.push_back(numberedDots);
}

// The data of a symbol given at print time, for one symbology: numbered on three labels, linked
// from a hidden text, and typed through the automation library's PrintData and the print
// window's grid into a part of per-print data (GS1 data the one check refuses given first).
struct PrintTimeSymbol {
  // The name's prefix; PrintTimeCase adds _numbered, _linked, _printdata or _grid.
  const char* name;
  const char* what;
  std::function<PartsRec(const QString&)> make;  // the part of that data
  bool matrix;                                   // read as a module matrix on a square label
  // The square label's side in twips; the bar cases pass 0, which Linear never reads.
  int32_t side;
  QString numbered;  // counting on `start` for `length` characters
  // For the GS1-128, 21 and 4 take the 0098 of its serial, the last four of its twenty-four
  // characters.
  double start;
  double length;
  QString linked;   // the hidden text's
  QString stored;   // the per-print data the document holds
  QString refused;  // given first, refused by the one check of GS1 data; empty for none
  // The data given last, after the refused data when there is any.
  QString given;
  bool numberedAndLinkedExist = false;  // its numbered and linked cases are older ones
};

// Joins the symbol's name and the mechanism, as gs1128_grid, and the two descriptions; the page
// count replaces the one Linear or Matrix listed.
Case PrintTimeCase(const PrintTimeSymbol& s, const char* mechanism, const QString& what, PartsRec part, int pages) {
  const QByteArray name = QByteArray(s.name) + '_' + mechanism;
  // Built in UTF-8 so the description passes through the const char* that Linear and Matrix take.
  const QByteArray described = (QString::fromUtf8(s.what) + u' ' + what).toUtf8();
  Case c = s.matrix ? Matrix(name.constData(), described.constData(), part, s.side)
                    : Linear(name.constData(), described.constData(), part);
  c.listed.pages = pages;
  return c;
}

// The symbol's part holding per-print data, with `given` typed into it at print time.
Case GivenCase(const PrintTimeSymbol& s, const char* mechanism, const QString& how) {
  // The part starts with empty data; only its per-print fields hold the stored text.
  PartsRec part = s.make(QString());
  // A 2D part keeps per-print data in its Bar2D fields and a barcode in its Bar ones.
  const bool twoD = part.iKind == PartKind::kBar2D;
  // Each ternary below picks the field of the part's kind as the one assigned: the stored data
  // twice and 70 as the length.
  part.iDataMode = DataMode::kVariable;
  (twoD ? part.sBar2DVarData : part.sBarVarData) = s.stored;
  (twoD ? part.sBar2DPrint : part.sBarPrint) = s.stored;
  (twoD ? part.iBar2DVarLen : part.iBarVarInLen) = 70;
  // Only "PrintData" is described as given by PrintData; any other how is described as typed in
  // the grid.
  const QString what = how == u"PrintData" ? QStringLiteral("given by PrintData") : QStringLiteral("typed in the grid");
  Case c = PrintTimeCase(s, mechanism, what, part, 1);
  // The given entries address the part by its name, BAR or CODE, as Bars or TwoD set it.
  const QString name = TrimNull(part.sPartsName);
  // The refused entry, if any, is listed before the accepted one, so the print meets the refused
  // data first.
  if (!s.refused.isEmpty()) c.listed.given.push_back({how, name, s.refused});
  c.listed.given.push_back({how, name, s.given});
  return c;
}

void AddPrintTimeSymbol(std::vector<Case>& cases, const PrintTimeSymbol& s) {
  // c128 and qr2 skip these two, since c128_numbered, c128_linked, qr2_numbered and qr2_linked are
  // listed already and the name check of the test fails on a name listed twice.
  if (!s.numberedAndLinkedExist) {
    PartsRec numbered = s.make(s.numbered);
    // The numbering's top is as many nines as the length: 4 gives 9999, 2 gives 99.
    SetSerialNumbering(numbered, s.start, s.length, QStringLiteral("0"), QString(static_cast<int>(s.length), u'9'));
    cases.push_back(PrintTimeCase(s, "numbered", QStringLiteral("numbered on each of three labels"), numbered, 3));
    PartsRec linked = s.make(QString());
    LinkToSource(linked);
    Case c = PrintTimeCase(s, "linked", QStringLiteral("linked to a text"), linked, 1);
    // The hidden text holding s.linked goes in front, so it is stored before the linked symbol.
    c.document.parts.insert(c.document.parts.begin(), HiddenSource(s.linked));
    cases.push_back(c);
  }
  // The two given-data cases share the stored data and given entries, told apart only by how they
  // are given.
  cases.push_back(GivenCase(s, "printdata", QStringLiteral("PrintData")));
  cases.push_back(GivenCase(s, "grid", QStringLiteral("grid")));
}

// A hidden Code 128 that other parts link to, its data first.
PartsRec HiddenCode128Source(const QString& name, const QString& data) {
  // A Code 128 built like any barcode case, then renamed, marked as a link source and not printed.
  PartsRec part = With(Bars(BarType::kCode128, data), [&name](PartsRec& p) {
    p.sPartsName = name;
    p.iLinkSource = 1;
    p.iNoPrint = 1;
  });
  return part;
}

// A linked symbol beside a hidden Code 128 source, given data as a case says.
Case LinkedToCode128(const char* name, const char* what, PartsRec target, const QString& source, bool matrix,
                     std::vector<GivenData> given = {}) {
  // The link is set as LinkToSource sets it, so the source must be named SRC, which the inserted
  // part is.
  target.iDataMode = DataMode::kLinked;
  target.sLinkName[0] = QStringLiteral("SRC");
  // Matrix cases are on 3-inch squares of 4320 twips.
  Case c = matrix ? Matrix(name, what, target, 4320) : Linear(name, what, target);
  c.document.parts.insert(c.document.parts.begin(), HiddenCode128Source(QStringLiteral("SRC"), source));
  // Moved in after Linear or Matrix made the listed entry, replacing its empty list.
  c.listed.given = std::move(given);
  return c;
}

// GS1 DataMatrix data linked from a Code 128 keeps the FNC1 between its fields, however the source
// gets its data, and a DataMatrix GS1 by the "~1" its data begins with as one GS1 by its flag;
// (235) then another field is refused as typed data is.
void AddLinkedGs1DataMatrix(std::vector<Case>& cases, const QString& gtin) {
  // gtin, then (10) ABC ended by @<FNC1> and (21) XYZ.
  const QString fields = gtin + QStringLiteral("10ABC@<FNC1>21XYZ");
  // Listed first in each given-data case, so the print meets this data before the fields.
  const QString refused = QStringLiteral("235TPX1@<FNC1>10ABC");
  const PartsRec matrix = With(TwoD(3, 3, QString()), [](PartsRec& p) { p.iDmFunc = 1; });
  cases.push_back(LinkedToCode128("datamatrix_gs1_linked_fnc1", "GS1 DataMatrix linked to a Code 128 holding an FNC1",
                                  matrix, fields, true));
  const auto given = [](const char* how, const QString& data) {
    return GivenData{QString::fromLatin1(how), QStringLiteral("SRC"), data};
  };
  cases.push_back(LinkedToCode128("datamatrix_gs1_printdata_linked",
                                  "GS1 DataMatrix linked to a Code 128 source given an FNC1 by PrintData", matrix, gtin,
                                  true, {given("PrintData", refused), given("PrintData", fields)}));
  Case grid = LinkedToCode128("datamatrix_gs1_grid_linked",
                              "GS1 DataMatrix linked to a Code 128 source given an FNC1 in the grid", matrix, gtin, true,
                              {given("grid", refused), given("grid", fields)});
  // front() is the inserted Code 128 source; it is turned to per-print data holding gtin, so the
  // grid types into the source, not the DataMatrix.
  PartsRec& source = grid.document.parts.front();
  source.iDataMode = DataMode::kVariable;
  source.sBarVarData = source.sBarPrint = gtin;
  // The same typed length of 70 as GivenCase sets.
  source.iBarVarInLen = 70;
  cases.push_back(grid);
  const PartsRec plain = TwoD(3, 3, QString());
  // "~1" then the fields, given to a DataMatrix whose GS1 flag is not set.
  const QString tilde = QStringLiteral("~1") + fields;
  cases.push_back(LinkedToCode128("datamatrix_linked_tilde_fnc1",
                                  "DataMatrix linked to a Code 128 whose data begins \"~1\" and holds an FNC1", plain,
                                  tilde, true));
  cases.push_back(LinkedToCode128("datamatrix_printdata_linked_tilde",
                                  "DataMatrix linked to a Code 128 source given \"~1\" and an FNC1 by PrintData", plain,
                                  gtin, true, {given("PrintData", tilde)}));
}

// How GS1 pairs identifiers, judged over all the symbols of the label: a GTIN in a JAN-13 pairs
// with the date and batch of a GS1-128 beside it; a batch alone prints, with a warning.
void AddGs1Pairing(std::vector<Case>& cases) {
  // The first part, BAR, is the JAN-13 at kPartAt; the second, BATCH, is placed 2400 twips across
  // on a label widened to 5760 twips, 4 inches.
  Case paired = Linear("jan13_gs1128", "JAN-13 carrying the GTIN beside a GS1-128 of its date and batch",
                       Bars(BarType::kJan13, QStringLiteral("491234567890")));
  // Adjacent literals join into 1725123110LOT7: (17) and six digits, then (10) and LOT7.
  PartsRec batch = Bars(BarType::kEan128, QStringLiteral("17251231" "10LOT7"));
  batch.sPartsName = QStringLiteral("BATCH");
  batch.dPosi_X = 2400;
  paired.document.width = 5760;
  paired.document.parts.push_back(batch);
  cases.push_back(paired);
  // The same batch alone on the default label.
  cases.push_back(Linear("gs1128_batch_alone", "GS1-128 of a batch with no item on its label: warned, printed",
                         Bars(BarType::kEan128, QStringLiteral("17251231" "10LOT7"))));
}

void AddPrintTimeData(std::vector<Case>& cases) {
  // Sixteen characters: "01" and fourteen digits, shared by most symbols below.
  const QString gtin = QStringLiteral("0109501234543215");
  // Each factory returns a make function for PrintTimeSymbol, which GivenCase calls with an empty
  // text and AddPrintTimeSymbol with the numbered data.
  const auto bars = [](int16_t type) {
    return [type](const QString& data) { return Bars(type, data); };
  };
  // segments defaults to 0 and is written on every part made, so iRssSegments is 0 unless 4 is
  // passed.
  const auto dataBar = [](int16_t type, uint8_t composite = 0, int16_t segments = 0) {
    return [=](const QString& data) {
      return With(DataBar(type, data, composite), [segments](PartsRec& p) { p.iRssSegments = segments; });
    };
  };
  // iDmFunc is 1 only where gs1 is true.
  const auto twoD = [](int16_t kind, bool gs1) {
    return [=](const QString& data) {
      return With(TwoD(kind, 3, data), [gs1](PartsRec& p) { p.iDmFunc = gs1 ? 1 : 0; });
    };
  };
  const QString item = QStringLiteral("2001234567898");
  const QString limited = QStringLiteral("1234567890198");
  // Fields in declaration order: name, what, make, matrix, side, numbered, start, length, linked,
  // stored, refused, given and numberedAndLinkedExist.
  const std::vector<PrintTimeSymbol> symbols = {
      {"c128", "Code 128", bars(BarType::kCode128), false, 0, {}, 0, 0, {}, QStringLiteral("TYPED"), {},
       QStringLiteral("PRINT-42"), true},
      {"gs1128", "GS1-128", bars(BarType::kEan128), false, 0, gtin + QStringLiteral("21SN0098"), 21, 4,
       gtin + QStringLiteral("10LOT7"), gtin, QStringLiteral("0109501234543213"),
       gtin + QStringLiteral("10LOT7@<FNC1>21S1")},
      {"sscc18", "SSCC-18", bars(BarType::kSscc18), false, 0, QStringLiteral("09501234000000098"), 16, 2,
       QStringLiteral("09501234000000001"), QStringLiteral("09501234000000001"), QStringLiteral("095012340000000012"),
       QStringLiteral("09501234000000002")},
      {"databar_omni", "GS1 DataBar", dataBar(BarType::kDataBarOmni), true, 4320, item, 12, 2, item, item,
       QStringLiteral("09501234543213"), QStringLiteral("0950123454321")},
      {"databar_truncated", "GS1 DataBar Truncated", dataBar(BarType::kDataBarTruncated), true, 4320, item, 12, 2, item,
       item, QStringLiteral("09501234543213"), QStringLiteral("0950123454321")},
      {"databar_stacked", "GS1 DataBar Stacked", dataBar(BarType::kDataBarStacked), true, 4320, item, 12, 2, item, item,
       QStringLiteral("09501234543213"), QStringLiteral("0950123454321")},
      {"databar_stacked_omni", "GS1 DataBar Stacked Omnidirectional", dataBar(BarType::kDataBarStackedOmni), true, 4320,
       item, 12, 2, item, item, QStringLiteral("09501234543213"), QStringLiteral("0950123454321")},
      {"databar_limited", "GS1 DataBar Limited", dataBar(BarType::kDataBarLimited), true, 4320, limited, 12, 2, limited,
       limited, QStringLiteral("12345678901234"), QStringLiteral("1234567890123")},
      {"databar_expanded", "GS1 DataBar Expanded", dataBar(BarType::kDataBarExpanded), true, 4320,
       gtin + QStringLiteral("10LOT98"), 22, 2, gtin + QStringLiteral("10LOT42"), gtin, QStringLiteral("0109501234543216"),
       gtin + QStringLiteral("3103000123")},
      {"databar_expanded_stacked", "GS1 DataBar Expanded Stacked", dataBar(BarType::kDataBarExpanded, 0, 4), true, 4320,
       gtin + QStringLiteral("10LOT98"), 22, 2, gtin + QStringLiteral("10LOT42"), gtin, QStringLiteral("0109501234543216"),
       gtin + QStringLiteral("3103000123")},
      {"databar_omni_cc", "GS1 DataBar with a composite part", dataBar(BarType::kDataBarOmni, 1), true, 4320,
       item.left(12) + QStringLiteral("0|10LOT98"), 20, 2, item.left(12) + QStringLiteral("0|10LOT42"),
       item.left(12) + QStringLiteral("0|10LOT42"), item.left(12) + QStringLiteral("0|7041QQQ"),
       QStringLiteral("0950123454321|10NEW")},
      {"databar_expanded_cc", "GS1 DataBar Expanded with a composite part", dataBar(BarType::kDataBarExpanded, 1), true,
       4320, gtin + QStringLiteral("|10LOT98"), 23, 2, gtin + QStringLiteral("|10LOT42"), gtin + QStringLiteral("|10LOT42"),
       gtin + QStringLiteral("|8110011111"), gtin + QStringLiteral("|21SER@<FNC1>10NEW")},
      {"qr2", "QR code model 2", [](const QString& data) { return TwoD(1, 3, data); }, true, 2160, {}, 0, 0, {},
       QStringLiteral("QR"), {}, QStringLiteral("PRINT-TIME-QR"), true},
      {"datamatrix", "DataMatrix", twoD(3, false), true, 2160, QStringLiteral("DM-0098"), 4, 4,
       QStringLiteral("LINKED-DM"), QStringLiteral("DM"), {}, QStringLiteral("PRINT-TIME-DM")},
      {"datamatrix_gs1", "GS1 DataMatrix", twoD(3, true), true, 2160, gtin + QStringLiteral("10LOT98"), 22, 2,
       gtin + QStringLiteral("10LOT42"), gtin, QStringLiteral("10AB~2"), gtin + QStringLiteral("10LOT7@<FNC1>21S1")},
  };
  // Thirteen symbols give four cases each and c128 and qr2 two each: 56 cases.
  for (const PrintTimeSymbol& s : symbols) AddPrintTimeSymbol(cases, s);

  // What the one check of GS1 data stops at print time, before the label it refuses.
  cases.push_back(Linear("gs1128_numbered_sscc", "GS1-128 SSCC numbered on its serial reference, label 2's check digit wrong",
                         With(Bars(BarType::kEan128, QStringLiteral("00095012340000000015")),
                              [](PartsRec& p) { SetSerialNumbering(p, 16, 4, QStringLiteral("0"), QStringLiteral("9999")); }),
                         3));
  // Numbering the sixteenth character, the GTIN's check digit, from 0 to 9 on three pages.
  Case expandedGtin = Matrix("databar_expanded_numbered_gtin", "GS1 DataBar Expanded numbered on its GTIN's last digit",
                             With(DataBar(BarType::kDataBarExpanded, gtin + QStringLiteral("10LOT7")), [](PartsRec& p) {
                               SetSerialNumbering(p, 16, 1, QStringLiteral("0"), QStringLiteral("9"));
                             }),
                             4320);
  expandedGtin.listed.pages = 3;
  cases.push_back(expandedGtin);
  // The DataMatrix counterpart of the case above, with iDmFunc set and the same numbering.
  Case matrixGtin = Matrix("datamatrix_gs1_numbered_gtin", "GS1 DataMatrix numbered on its GTIN's last digit",
                           With(TwoD(3, 3, gtin + QStringLiteral("10LOT7")), [](PartsRec& p) {
                             p.iDmFunc = 1;
                             SetSerialNumbering(p, 16, 1, QStringLiteral("0"), QStringLiteral("9"));
                           }));
  matrixGtin.listed.pages = 3;
  cases.push_back(matrixGtin);
  // The source holds the GTIN with 3 as its last digit where gtin has 5.
  cases.push_back(LinkedToCode128("gs1128_linked_wrong", "GS1-128 linked to a Code 128 holding a wrong check digit",
                                  Bars(BarType::kEan128, QString()), QStringLiteral("0109501234543213"), false));
  cases.push_back(LinkedToCode128("databar_expanded_linked_batch", "GS1 DataBar Expanded linked to a batch of no item",
                                  DataBar(BarType::kDataBarExpanded, QString()), QStringLiteral("10ABC"), true));
  // A source given new data: refused where the linked GS1 symbol could not carry it.
  const auto printData = [](const QString& data) { return GivenData{QStringLiteral("PrintData"), QStringLiteral("SRC"), data}; };
  // Four pieces of data given to SRC by PrintData, in this order, after the source's stored gtin.
  cases.push_back(LinkedToCode128("gs1128_printdata_linked", "GS1-128 linked to a Code 128 source given by PrintData",
                                  Bars(BarType::kEan128, QString()), gtin, false,
                                  {printData(QStringLiteral("0109501234543213")),
                                   printData(QStringLiteral("010950123454321517231301")),
                                   printData(QStringLiteral("05ABC123")), printData(gtin + QStringLiteral("10NEW"))}));
  cases.push_back(LinkedToCode128("databar_expanded_printdata_linked",
                                  "GS1 DataBar Expanded linked to a Code 128 source given by PrintData",
                                  DataBar(BarType::kDataBarExpanded, QString()), gtin, true,
                                  {printData(QStringLiteral("0109501234543216")), printData(gtin + QStringLiteral("10NEW"))}));
  Case gridLinked = LinkedToCode128("gs1128_grid_linked", "GS1-128 linked to a Code 128 source typed in the grid",
                                    Bars(BarType::kEan128, QString()), gtin, false,
                                    {{QStringLiteral("grid"), QStringLiteral("SRC"), QStringLiteral("0109501234543213")},
                                     {QStringLiteral("grid"), QStringLiteral("SRC"), gtin + QStringLiteral("10NEW")}});
  // front() is the inserted source; as in the DataMatrix grid case it becomes per-print data
  // holding gtin.
  PartsRec& gridSource = gridLinked.document.parts.front();
  gridSource.iDataMode = DataMode::kVariable;
  gridSource.sBarVarData = gridSource.sBarPrint = gtin;
  gridSource.iBarVarInLen = 70;
  cases.push_back(gridLinked);

  // The FNC1 GS1 symbols begin with, and the "~" of DataMatrix data.
  cases.push_back(Linear("gs1128_leading_fnc1", "GS1-128 whose data begins with @<FNC1>, taken once",
                         Bars(BarType::kEan128, QStringLiteral("@<FNC1>") + gtin + QStringLiteral("10LOT7"))));
  cases.push_back(Linear("gs1128_trailing_fnc1", "GS1-128 in code sets AUTO whose data ends with @<FNC1>",
                         Bars(BarType::kEan128, gtin + QStringLiteral("10LOT7@<FNC1>"))));
  cases.push_back(Matrix("datamatrix_tilde", "DataMatrix holding ~1 inside its data, which is data",
                         TwoD(3, 3, QStringLiteral("10AB~121XYZ"))));
  // The same data as datamatrix_tilde, with only iDmFunc set.
  cases.push_back(Matrix("datamatrix_gs1_tilde", "GS1 DataMatrix holding ~1, its FNC1",
                         With(TwoD(3, 3, QStringLiteral("10AB~121XYZ")), [](PartsRec& p) { p.iDmFunc = 1; })));
  // The data begins "~1" while iDmFunc is left unset.
  cases.push_back(Matrix("datamatrix_tilde_first", "DataMatrix whose data begins with ~1: GS1 DataMatrix",
                         TwoD(3, 3, QStringLiteral("~1") + gtin + QStringLiteral("10AB~121XYZ"))));
  cases.push_back(Linear("gs1128_set_b_trailing_fnc1", "GS1-128 in code set B whose data ends with @<FNC1>",
                         With(Bars(BarType::kEan128, gtin + QStringLiteral("10LOT7@<FNC1>")),
                              [](PartsRec& p) { p.iCode128Set = CodeSet::kB; })));
  // The linked DataMatrix and pairing cases come last in the list.
  AddLinkedGs1DataMatrix(cases, gtin);
  AddGs1Pairing(cases);
}

// A document of each older layout the reader knows, with a barcode its version stored.
void AddFileVersions(std::vector<Case>& cases) {
  struct Version {
    const char* name;
    float version;
    const char* text;
  };
  // Twelve versions, three cases each: 36 cases, named like v1_28_code128.
  for (const Version& v : {Version{"v0_13", 0.13f, "00.13"}, Version{"v0_24", 0.24f, "00.24"},
                           Version{"v0_32", 0.32f, "00.32"}, Version{"v1_00", 1.0f, "01.00"},
                           Version{"v1_02", 1.02f, "01.02"}, Version{"v1_04", 1.04f, "01.04"},
                           Version{"v1_06", 1.06f, "01.06"}, Version{"v1_08", 1.08f, "01.08"},
                           Version{"v1_20", 1.2f, "01.20"}, Version{"v1_28", 1.28f, "01.28"},
                           Version{"v1_281", 1.281f, "01.281"}, Version{"v1_283", 1.283f, "01.283"}}) {
    struct Kind {
      int16_t type;
      QString data;
      const char* suffix;
      const char* what;
    };
    // The version text without its dot: "01.281" becomes "01281", so the EAN128 data of v1_281 is
    // 10V01281.
    const QString version = QString::fromLatin1(v.text).remove(u'.');
    // The first GS1-128 of each version holds a batch alone, which the GS1 rules refuse; the
    // second holds it with its item.
    for (const Kind& kind : {Kind{BarType::kCode128, u'V' + QString::fromLatin1(v.text) + QStringLiteral("ab"), "_code128",
                                  "Code 128"},
                             Kind{BarType::kEan128, QStringLiteral("10V") + version, "_ean128", "EAN128"},
                             Kind{BarType::kEan128, QStringLiteral("0109501234543215" "10V") + version, "_gs1128",
                                  "GS1-128 of an item and its batch"}}) {
      // Versions below VersionGate::kBarcodeDots then get 9.6 for the narrow width and gap: 1440 /
      // 300 = 4.8 twips a dot, times two.
      PartsRec part = Bars(kind.type, kind.data);
      // Before 0.24 the narrow width and the gap were twips: two dots of a 300 dpi printer.
      if (v.version < VersionGate::kBarcodeDots) part.dNarrow = part.dGap = 9.6;
      // Names like v0_13_code128, described as "Code 128 stored by version 00.13".
      const QByteArray name = QByteArray(v.name) + kind.suffix;
      const QByteArray what = QByteArray(kind.what) + " stored by version " + v.text;
      Case c = Linear(name.constData(), what.constData(), part);
      // A nonzero version makes DocumentBytes write the older layout.
      c.document.version = v.version;
      cases.push_back(c);
    }
  }
}

// The order of these calls is the order of the cases in cases.txt.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  AddEanUpc(cases);
  AddTwoWidthTypes(cases);
  AddFullAscii(cases);
  AddCode128(cases);
  AddGs1128(cases);
  AddDataBar(cases);
  AddTwoD(cases);
  AddTextAndData(cases);
  AddFileVersions(cases);
  AddPrintTimeData(cases);
  return cases;
}

PageInfo PageOf(const Document& document) {
  PageInfo page;
  page.sPriName = QStringLiteral("Corpus");
  // The same kDpi each case lists.
  page.iDPI = kDpi;
  page.iPaperNo = 256;
  page.bPaperSize = 1;
  // The paper is the label plus a margin on each side: 4320 + 288 = 4608 by 1440 + 288 = 1728
  // twips for the default label.
  page.lUserPaper_W = page.lPaperSize_W = document.width + 2 * kMargin;
  page.lUserPaper_H = page.lPaperSize_H = document.height + 2 * kMargin;
  page.iOrientation = 1;
  // One label across and one down, of the document's size, kMargin in.
  SetLabelGrid(page, 1, 1, document.width, document.height, kMargin, 0);
  return page;
}

QByteArray DocumentBytes(const Document& document) {
  // Copied so that iOrder can be set without changing the case.
  std::vector<PartsRec> parts = document.parts;
  // Orders follow the vector from 0 upward, which puts each inserted source before the part that
  // links to it.
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i].iOrder = static_cast<int16_t>(i);
  if (document.version > 0) {
    // 1.02f gives "1.020" and, right-justified to six, "01.020"; 0.13f gives "00.130". The arg
    // below then pads it with blanks on the right to kVersionTextBytes characters.
    const QString text = QString::number(document.version, 'f', 3);
    // 100 is the same zoom rate the current layout is given.
    return OldDocumentWriter(document.version)
        .document(QStringLiteral("%1").arg(text.rightJustified(6, u'0'), -kVersionTextBytes), 100, QString(),
                  PageOf(document), parts);
  }
  qlt::Document stored;
  stored.setPageInfo(PageOf(document));
  stored.setZoomRate(100);
  for (const PartsRec& part : parts) {
    // A negative result stops the whole run with an exception, which RunCorpusProgram prints with
    // this program's name.
    if (AppendPart(stored, part) < 0) throw std::runtime_error("the document cannot hold its parts");
  }
  return EncodeDocumentRecords(stored);
}

// Truncates any file already there; a failed open and a short write both throw.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

// Fails if the folder cannot be made.
int WriteCorpus(const QString& folder) {
  if (!QDir().mkpath(folder)) throw std::runtime_error("cannot make " + folder.toStdString());
  // cases.txt opens with two # lines; each case then adds the line CorpusCaseLine makes of its
  // listed entry.
  QByteArray list =
      "# The corpus of stored documents (tests/corpus/write_corpus_documents.cpp wrote them): name, pages\n"
      "# printed, printer dots per inch, how the symbol is read (bars or matrix), what the case holds.\n";
  // Each document is written before its line is added; an exception part way leaves the files
  // already written and no new cases.txt.
  for (const Case& c : AllCases()) {
    Write(DocumentPath(folder, c.listed), DocumentBytes(c.document));
    // Written only for cases with given data, as the text GivenDataText makes of them.
    if (!c.listed.given.empty()) Write(GivenPath(folder, c.listed), GivenDataText(c.listed));
    list += CorpusCaseLine(c.listed).toUtf8() + '\n';
  }
  // Written last, once every document is written.
  Write(QDir(folder).filePath(QStringLiteral("cases.txt")), list);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return RunCorpusProgram(argc, argv, "write_corpus_documents", [](const QStringList& arguments) {
    // Only the first argument is read as the folder; any after it are ignored, and none means
    // CorpusFolder().
    return WriteCorpus(arguments.isEmpty() ? CorpusFolder() : arguments[0]);
  });
}
