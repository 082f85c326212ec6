// The parts object: the codes and the storing of PrintData by kind and data mode, with the test
// making of every kind of symbol and the byte lengths stored, the line splitting of multi-line
// text, and Visible, TTFont, ImageFile and GetInf.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "server/part_data.h"
#include "tests/content/text_part_lines.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fifo_file.h"

namespace qlt::test {
namespace {

// Adds a check that compares PrintData's answer together with what the call writes to standard
// error, because the answer alone is only "-3" and the reason appears only on that stream.
class ServerPartsTest : public ServerFixture {
 protected:
  // PrintData of the data answers "0" and tells nothing when `told` is empty; otherwise it
  // answers "-3" and tells, on the standard error stream, the message and why (`told`).
  void ExpectPrintDataAnswer(const QString& part, const QString& data, const QString& told) {
    // Capturing starts just before the call and stops just after it, so only this call's output is
    // compared. The expected text is exactly one line, so any other output fails the check.
    testing::internal::CaptureStderr();
    const QString code = printData(part, data);
    const QString written = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(code, told.isEmpty() ? QStringLiteral("0") : QStringLiteral("-3"));
    // For example, part "Jan" with the reason "The print data are not correct. the check digit
    // should be 4, not 5" must produce exactly the line: QltServer: PrintData refused the data of
    // part "Jan": followed by that reason and a newline.
    EXPECT_EQ(written, told.isEmpty() ? QString()
                                      : QStringLiteral("QltServer: PrintData refused the data of part \"%1\": %2\n")
                                            .arg(part, told));
  }
};

// Bars of 2 dots and 2.5 times that, half an inch high: a symbol is made of the data.
PartsRec Barcode(const QString& name, int16_t type, int16_t mode = DataMode::kFixed) {
  PartsRec part = MakePart(PartKind::kBarcode, name);
  part.iBarType = type;
  // Every barcode made here starts in code set B. The tests that need the automatic set or set C
  // change it afterwards.
  part.iCode128Set = CodeSet::kB;
  part.iDataMode = mode;
  part.dNarrow = 2;
  part.dRatio = 2.5;
  part.dBarHeight = 720;
  return part;
}

// The tests name their kind-3 2D parts DataMatrix, and `side` fills both the row size and the
// column size.
PartsRec Matrix(const QString& name, int32_t side) {
  PartsRec part = MakePart(PartKind::kBar2D, name);
  part.iBar2DKind = 3;
  part.iQrMode = 3;
  part.lDmSize_R = part.lDmSize_C = side;
  return part;
}

PartsRec Text(const QString& name, int16_t mode = DataMode::kFixed, int16_t multiLine = 0) {
  PartsRec part = MakePart(PartKind::kText, name);
  // Every text part starts with the fixed line "old", so a refused PrintData can be seen to leave
  // sLine as it was.
  SetFixedLines(part, {QStringLiteral("old")});
  part.iDataMode = mode;
  part.iMultiLine = multiLine;
  return part;
}

// Data is checked by the part's kind and data mode before it is stored, and accepted data goes to
// a different field for each mode. Fixed text goes to sLine, variable text to sVarLine, linked
// text to sLinkText, and barcode data to sBarData or sBarVarData.
TEST_F(ServerPartsTest, PrintDataChecksNewDataAsTheEditorDoesAndStoresItByKindAndMode) {
  PartsRec serial = Text(QStringLiteral("Serial"));
  serial.iNumbering = 1;
  // The numbered run starts at character 3 and is 3 characters long. In "SN042" that run is "042",
  // all digits, so the data is taken. In "SN0A2" the run holds the letter A, so the data is
  // refused.
  serial.dNumStart = 3;
  serial.dNumLength = 3;
  serial.sNumMax = QStringLiteral("999      ");
  serial.sNumReset = QStringLiteral("000");
  PartsRec dots = Text(QStringLiteral("Dots"));
  dots.iDotFont = 1;
  PartsRec source = Text(QStringLiteral("Source"));
  source.iLinkSource = 1;
  // An unnamed JAN-13 barcode that takes its data from "Source". Data sent to Source must
  // therefore also be valid JAN data: "12AB" is refused and the twelve digits "491234567890" are
  // taken.
  PartsRec linked = Barcode(QStringLiteral(""), BarType::kJan13, DataMode::kLinked);
  linked.sLinkName[0] = QStringLiteral("Source");
  // Part 0 is an unnamed line, which the empty-name case reaches. A line holds no data, so its
  // case's check function just returns the data.
  loadParts({MakePart(PartKind::kLine, QString()), Text(QStringLiteral("Title")),
             Text(QStringLiteral("Input"), DataMode::kVariable), Text(QStringLiteral("Link"), DataMode::kLinked),
             Barcode(QStringLiteral("Code128"), BarType::kCode128), Barcode(QStringLiteral("Jan"), BarType::kJan13),
             Barcode(QStringLiteral("Var39"), BarType::kCode39, DataMode::kVariable), Matrix(QStringLiteral("Matrix"), 10),
             serial, dots, source, linked});
  struct Case {
    const char* name;
    QString part;
    QString data;
    QString code;
    std::function<QString(const PartsRec&)> stored;  // where the data must be found after "0"
  };
  const std::vector<Case> cases = {
      {"fixed text", QStringLiteral("Title"), QStringLiteral("新しい"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sLine[0]; }},
      {"variable text", QStringLiteral("Input"), QStringLiteral("typed"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sVarLine[0]; }},
      {"linked text", QStringLiteral("Link"), QStringLiteral("joined"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sLinkText; }},
      {"a carriage return in one line", QStringLiteral("Title"), QStringLiteral("a\rb"), QStringLiteral("-3"), {}},
      {"Code 128 with escapes", QStringLiteral("Code128"), QStringLiteral("@<FNC1>ABC"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sBarData; }},
      {"Code 128 with a bad escape", QStringLiteral("Code128"), QStringLiteral("@<XYZ>"), QStringLiteral("-3"), {}},
      {"JAN digits", QStringLiteral("Jan"), QStringLiteral("4912345678904"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sBarData; }},
      {"JAN letters", QStringLiteral("Jan"), QStringLiteral("49123A"), QStringLiteral("-3"), {}},
      {"variable Code 39", QStringLiteral("Var39"), QStringLiteral("AB-12"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sBarVarData; }},
      {"DataMatrix that fits", QStringLiteral("Matrix"), QStringLiteral("12345"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sBar2DData; }},
      {"DataMatrix too long for 10 x 10", QStringLiteral("Matrix"), QString(40, u'X'), QStringLiteral("-3"), {}},
      {"numbered run in range", QStringLiteral("Serial"), QStringLiteral("SN042"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sLine[0]; }},
      {"numbered run with a letter", QStringLiteral("Serial"), QStringLiteral("SN0A2"), QStringLiteral("-3"), {}},
      {"dot-font text in range", QStringLiteral("Dots"), QStringLiteral("ABC~"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sLine[0]; }},
      {"dot-font text outside it", QStringLiteral("Dots"), QStringLiteral("日本"), QStringLiteral("-3"), {}},
      {"link source its JAN target refuses", QStringLiteral("Source"), QStringLiteral("12AB"), QStringLiteral("-3"), {}},
      {"link source its target takes", QStringLiteral("Source"), QStringLiteral("491234567890"), QStringLiteral("0"),
       [](const PartsRec& p) { return p.sLine[0]; }},
      {"no such part", QStringLiteral("Nobody"), QStringLiteral("x"), QStringLiteral("-2"), {}},
      {"the empty name finds the unnamed line and stores nothing", QString(), QStringLiteral("x"),
       QStringLiteral("0"), [](const PartsRec&) { return QStringLiteral("x"); }},
  };
  for (const Case& c : cases) {
    // The part's index and its state are taken before the call, so refused data can be compared
    // with what the part held before. For "Nobody" the index is negative and only the answer is
    // checked.
    const int16_t n = server::FindPartByName(document().document, c.part);
    const PartsRec before = n >= 0 ? part(n) : PartsRec{};
    EXPECT_EQ(printData(c.part, c.data), c.code) << c.name;
    if (n < 0) continue;
    // Only the cases answered "0" carry a check function. The refused cases leave it empty, and it
    // is never called for them.
    if (c.code == u"0") {
      EXPECT_EQ(c.stored(part(n)), c.data) << c.name;
    } else {
      EXPECT_EQ(part(n).sLine, before.sLine) << c.name << ": refused data is not stored";
      EXPECT_EQ(part(n).sBarData, before.sBarData) << c.name;
      EXPECT_EQ(part(n).sBar2DData, before.sBar2DData) << c.name;
    }
  }
  EXPECT_EQ(part(0).iKind, PartKind::kLine);
  // Reading with no data gives what would print: the fixed line stored by the first Title case.
  // The later Title case, which held a carriage return, was refused and changed nothing.
  EXPECT_EQ(printData(QStringLiteral("Title")), QStringLiteral("新しい")) << "reading gives what prints";
  // The trailing spaces set in sNumMax during setup ("999" plus six spaces) are removed from the
  // stored part as a side effect of the PrintData calls on Serial.
  EXPECT_EQ(part(server::FindPartByName(document().document, QStringLiteral("Serial"))).sNumMax, QStringLiteral("999"))
      << "trimmed in place";
}

// Each kind of symbol is made from the new data as a printed page makes it: data the symbol
// cannot hold is refused where it is given, and is never stored.
TEST_F(ServerPartsTest, PrintDataRefusesDataNoSymbolOfThePartCanHold) {
  // Every 2D part here has cell size 3 and 4 PDF columns. Only the kind and the mode differ
  // between them.
  const auto twoD = [](const QString& name, int16_t kind, int16_t mode) {
    PartsRec part = MakePart(PartKind::kBar2D, name);
    part.iBar2DKind = kind;
    part.iQrMode = mode;
    part.iCellSize = 3;
    part.iPdfCols = 4;
    return part;
  };
  constexpr int16_t kNumeric = 0;
  constexpr int16_t kByte = 3;
  PartsRec code128 = Barcode(QStringLiteral("C128"), BarType::kCode128);
  code128.iCode128Set = CodeSet::kAuto;
  PartsRec source = Text(QStringLiteral("Source"));
  source.iLinkSource = 1;
  // An unnamed Micro QR that takes its data from "Source". It is what refuses a source text too
  // long for it: 30 digits fit within the 35 the "Micro QR" case takes, while 40 exceed the 36 its
  // "past M4" case refuses.
  PartsRec micro = twoD(QString(), 2, kNumeric);
  micro.iDataMode = DataMode::kLinked;
  micro.sLinkName[0] = QStringLiteral("Source");
  loadParts({twoD(QStringLiteral("QR"), 1, kNumeric), twoD(QStringLiteral("QR1"), 0, kNumeric),
             twoD(QStringLiteral("Micro"), 2, kNumeric), twoD(QStringLiteral("PDF"), 5, kByte),
             twoD(QStringLiteral("DM"), 3, kByte), code128, source, micro});
  struct Case {
    const char* name;
    QString part;
    QString data;
    QString code;
  };
  // Each limit is tested just inside and just outside it: 7089 digits are taken and 7090 refused
  // for the first QR, and 250 characters are taken and 251 refused for Code 128.
  const std::vector<Case> cases = {
      {"QR model 2 at its capacity", QStringLiteral("QR"), QString(7089, u'7'), QStringLiteral("0")},
      {"QR model 2 past it", QStringLiteral("QR"), QString(7090, u'7'), QStringLiteral("-3")},
      {"QR model 1", QStringLiteral("QR1"), QString(40, u'7'), QStringLiteral("0")},
      {"QR model 1 past its largest version", QStringLiteral("QR1"), QString(1200, u'7'), QStringLiteral("-3")},
      {"Micro QR", QStringLiteral("Micro"), QString(35, u'7'), QStringLiteral("0")},
      {"Micro QR past M4", QStringLiteral("Micro"), QString(36, u'7'), QStringLiteral("-3")},
      {"PDF417", QStringLiteral("PDF"), QString(100, u'x'), QStringLiteral("0")},
      {"PDF417 past its rows", QStringLiteral("PDF"), QString(3000, u'x'), QStringLiteral("-3")},
      {"DataMatrix", QStringLiteral("DM"), QString(100, u'x'), QStringLiteral("0")},
      {"DataMatrix past 144 x 144", QStringLiteral("DM"), QString(3200, u'x'), QStringLiteral("-3")},
      {"Code 128 of 250 characters", QStringLiteral("C128"), QString(250, u'x'), QStringLiteral("0")},
      {"Code 128 of 251", QStringLiteral("C128"), QString(251, u'x'), QStringLiteral("-3")},
      {"Code 128 of 100,000", QStringLiteral("C128"), QString(100000, u'x'), QStringLiteral("-3")},
      {"a source whose linked Micro QR takes it", QStringLiteral("Source"), QString(30, u'1'), QStringLiteral("0")},
      {"a source whose linked Micro QR cannot hold it", QStringLiteral("Source"), QString(40, u'1'),
       QStringLiteral("-3")},
  };
  for (const Case& c : cases) {
    const int16_t n = server::FindPartByName(document().document, c.part);
    // Every case names an existing part, so a failed lookup stops the test instead of comparing
    // against an empty part.
    ASSERT_GE(n, 0) << c.name;
    const PartsRec before = part(n);
    EXPECT_EQ(printData(c.part, c.data), c.code) << c.name;
    // On a refusal, all three data fields are compared, because the kinds tested here keep their
    // data in different ones.
    if (c.code != u"0") {
      EXPECT_EQ(part(n).sBar2DData, before.sBar2DData) << c.name << ": nothing stored";
      EXPECT_EQ(part(n).sBarData, before.sBarData) << c.name;
      EXPECT_EQ(part(n).sLine, before.sLine) << c.name;
    }
  }
}

// Barcode data is refused as the editor's dialogs refuse it, by the same check, and the reason
// goes to the standard error stream, as the call answers only "-3".
TEST_F(ServerPartsTest, PrintDataRefusesBarcodeDataAsTheDialogsDoAndSaysWhy) {
  PartsRec auto128 = Barcode(QStringLiteral("Auto"), BarType::kCode128);
  auto128.iCode128Set = CodeSet::kAuto;
  PartsRec setC = Barcode(QStringLiteral("SetC"), BarType::kCode128);
  setC.iCode128Set = CodeSet::kC;
  setC.iCheckOpt = 1;
  PartsRec gs1 = Barcode(QStringLiteral("Gs1"), BarType::kEan128);
  gs1.iCode128Set = CodeSet::kAuto;
  loadParts({auto128, setC, gs1, Barcode(QStringLiteral("UpcE"), BarType::kUpcE),
             Barcode(QStringLiteral("Jan"), BarType::kJan13), Barcode(QStringLiteral("Code93"), BarType::kCode93)});
  // LangFlag is set to 1 before the calls. The expected messages below are the ones written under
  // that setting.
  LangFlag = 1;
  struct Case {
    QString part;
    QString data;
    QString told;  // the reason on the standard error stream after "-3"; empty: "0"
    QString message = QStringLiteral("The print data are not correct.");
  };
  const Case cases[] = {
      {QStringLiteral("Auto"), QStringLiteral("MAIL@@CO.JP"), {}},
      {QStringLiteral("Auto"), QStringLiteral("MAIL@CO.JP"),
       QStringLiteral("the \"@\" at character 5 starts no escape: a literal \"@\" is written \"@@\"")},
      {QStringLiteral("SetC"), QStringLiteral("1234"), {}},
      {QStringLiteral("SetC"), QStringLiteral("123"),
       QStringLiteral("code set C carries digits in pairs: the 3 digits from character 1 are odd in number"),
       QStringLiteral("Input even-digit data.")},
      {QStringLiteral("Gs1"), QStringLiteral("0104912345678904" "10ABC"), {}},
      {QStringLiteral("Gs1"), QStringLiteral("0104912345678905"), QStringLiteral("(01): the check digit should be 4, not 5")},
      {QStringLiteral("Gs1"), QStringLiteral("23ABC"), QStringLiteral("(23A) is not a GS1 application identifier")},
      {QStringLiteral("Gs1"), QStringLiteral("10ABCDEFGHIJKLMNOPQRSTU"),
       QStringLiteral("(10) takes at most 20 characters; 21 given")},
      {QStringLiteral("UpcE"), QStringLiteral("210574"), {}},
      {QStringLiteral("UpcE"), QStringLiteral("210507"),
       QStringLiteral("210507 is not the UPC-E form of its number (UPC-A 02105000007): write 210574")},
      {QStringLiteral("Jan"), QStringLiteral("4901234567894"), {}},
      {QStringLiteral("Jan"), QStringLiteral("4901234567895"), QStringLiteral("the check digit should be 4, not 5")},
      {QStringLiteral("Code93"), QStringLiteral("AB@<FNC1>CD"),
       QStringLiteral("@<FNC1> at character 3 cannot be carried: CODE-93 and CODE-39 FULL ASCII have no barcode functions")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    // An empty reason means the data must be taken with "0". Otherwise the full expected text is
    // the message, one space, then the reason.
    ExpectPrintDataAnswer(c.part, c.data, c.told.isEmpty() ? QString() : c.message + u' ' + c.told);
  }
}

// GS1 data is held to the one check of GS1 data wherever it is formed: in a GS1 DataMatrix's own
// data, and in the data the parts that link a source join from it, refused with words on the
// standard error stream that name the linked part, the identifier and the right check digit.
TEST_F(ServerPartsTest, PrintDataRefusesGs1DataTheLinkedPartsWouldCarryAndSaysWhy) {
  // Every source starts with the valid data "0109501234543215", which its linked part joins from.
  const auto source = [](const QString& name) {
    PartsRec part = Barcode(name, BarType::kCode128);
    part.iCode128Set = CodeSet::kAuto;
    part.iLinkSource = 1;
    part.sBarData = QStringLiteral("0109501234543215");
    return part;
  };
  // Each linked part reads the source named by `from`.
  const auto linked = [](const QString& name, int16_t type, const QString& from) {
    PartsRec part = Barcode(name, type, DataMode::kLinked);
    part.iCode128Set = CodeSet::kAuto;
    part.iRssWidth = 2;
    part.iRssSepHeight = 2;
    part.sLinkName[0] = from;
    return part;
  };
  PartsRec matrix = Matrix(QStringLiteral("DM"), 0);
  // Setting iDmFunc to 1 is what makes the DM part's own data be held to the GS1 check in rows 8
  // to 11.
  matrix.iDmFunc = 1;
  matrix.iCellSize = 3;
  loadParts({source(QStringLiteral("SRC")), linked(QStringLiteral("EAN"), BarType::kEan128, QStringLiteral("SRC")),
             source(QStringLiteral("XSRC")),
             linked(QStringLiteral("EXP"), BarType::kDataBarExpanded, QStringLiteral("XSRC")), matrix});
  LangFlag = 1;
  // The opening sentence depends on the linked part: a refusal reported through the EAN-128 starts
  // with `wrong`, and one reported through the DataBar Expanded starts with `rss`.
  const QString wrong = QStringLiteral("The print data are not correct.");
  const QString rss = QStringLiteral("RSS Encoding Error.");
  struct Case {
    QString part;
    QString data;
    QString told;  // after "-3", the message and why; empty: "0"
  };
  const Case cases[] = {
      // 1 to 4: an EAN-128 linked to a Code 128 source.
      {QStringLiteral("SRC"), QStringLiteral("0109501234543215"), {}},
      {QStringLiteral("SRC"), QStringLiteral("0109501234543213"),
       wrong + QStringLiteral(" the part \"EAN\" that links it: (01): the check digit should be 5, not 3")},
      {QStringLiteral("SRC"), QStringLiteral("010950123454321517231301"),
       wrong + QStringLiteral(" the part \"EAN\" that links it: (17): 231301 is not a date (YYMMDD)")},
      {QStringLiteral("SRC"), QStringLiteral("05ABC123"),
       wrong + QStringLiteral(" the part \"EAN\" that links it: (05) is not a GS1 application identifier")},
      // 5 to 7: a GS1 DataBar Expanded linked to one; a batch alone is taken (the label's pairing
      // is said at Start).
      {QStringLiteral("XSRC"), QStringLiteral("0109501234543215" "10ABC"), {}},
      {QStringLiteral("XSRC"), QStringLiteral("10ABC"), {}},
      {QStringLiteral("XSRC"), QStringLiteral("0109501234543216" "10ABC"),
       rss + QStringLiteral(" the part \"EXP\" that links it: (01): the check digit should be 5, not 6")},
      // 8 to 11: a GS1 DataMatrix's own data; "~1" is its FNC1.
      {QStringLiteral("DM"), QStringLiteral("0104912345678904" "10LOT@<FNC1>21S"), {}},
      {QStringLiteral("DM"), QStringLiteral("2050"), {}},
      {QStringLiteral("DM"), QStringLiteral("10AB~121XYZ"), {}},
      {QStringLiteral("DM"), QStringLiteral("10AB~2"),
       wrong + QStringLiteral(" (10): \"~\" is not a character GS1 data can hold")},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Rows are numbered from 1 so that the trace matches the row ranges given in the case
    // comments.
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ": " << c.data.toStdString());
    ExpectPrintDataAnswer(c.part, c.data, c.told);
  }
}

// GS1 data longer than its symbol can carry is refused before its element strings are read, so
// that an identifier repeated tens of thousands of times costs no more than reading its length:
// "(01)" and a GTIN, then "2001" again and again.
TEST_F(ServerPartsTest, PrintDataRefusesGs1DataLongerThanItsSymbolCarriesBeforeReadingIt) {
  PartsRec matrix = Matrix(QStringLiteral("DM"), 0);
  matrix.iDmFunc = 1;
  matrix.iCellSize = 3;
  PartsRec expanded = Barcode(QStringLiteral("EXP"), BarType::kDataBarExpanded);
  expanded.iRssWidth = 2;
  expanded.iRssSepHeight = 2;
  loadParts({matrix, expanded});
  LangFlag = 1;
  // The data is "0109501234543215" (16 characters) followed by as many "2001" as needed, cut to
  // exactly `length`. For 10,000 that is 16 + 2496 × 4. Every length is far above both limits,
  // 3116 for the DataMatrix and 74 for the DataBar Expanded.
  for (const int length : {10'000, 30'000, 100'000}) {
    SCOPED_TRACE(length);
    QString data = QStringLiteral("0109501234543215");
    while (data.size() < length) data += QStringLiteral("2001");
    data.truncate(length);
    ExpectPrintDataAnswer(QStringLiteral("DM"), data,
                          QStringLiteral("The print data are not correct. this symbol carries at most 3116 characters of "
                                         "GS1 data; %1 given")
                              .arg(length));
    ExpectPrintDataAnswer(QStringLiteral("EXP"), data,
                          QStringLiteral("RSS Encoding Error. this symbol carries at most 74 characters of GS1 data; %1 given")
                              .arg(length));
  }
}

TEST_F(ServerPartsTest, PrintDataStoresTheByteLengthOfTheNewData) {
  PartsRec variableBars = Barcode(QStringLiteral("VarBars"), BarType::kCode39, DataMode::kVariable);
  PartsRec code = MakePart(PartKind::kBar2D, QStringLiteral("Code"));
  code.iBar2DKind = 1;
  code.iQrMode = 3;
  code.iCellSize = 3;
  code.iDataMode = DataMode::kVariable;
  loadParts({Text(QStringLiteral("Title")), Text(QStringLiteral("Input"), DataMode::kVariable),
             Barcode(QStringLiteral("Bars"), BarType::kCode39), variableBars, code});
  // The three kanji take two CP932 bytes each and the letters one each: 3 × 2 + 3 = 9, while
  // QString counts only 6 characters.
  const QString japanese = QStringLiteral("日本語ABC");  // 9 CP932 bytes
  for (const char* name : {"Title", "Input", "Code"}) EXPECT_EQ(printData(QString::fromLatin1(name), japanese), u"0");
  for (const char* name : {"Bars", "VarBars"}) EXPECT_EQ(printData(QString::fromLatin1(name), QStringLiteral("AB-12")), u"0");
  // Parts are indexed in load order: Title 0, Input 1, Bars 2, VarBars 3, Code 4. Each mode keeps
  // its length in its own field: fixed text in iLineLen, variable text in iVarInLen, fixed bars in
  // iBarDataLen, variable bars in iBarVarLen, and the variable 2D part in iBar2DPrintLen.
  EXPECT_EQ(part(0).iLineLen[0], 9);
  EXPECT_EQ(part(1).iVarInLen[0], 9);
  EXPECT_EQ(part(2).iBarDataLen, 5);
  EXPECT_EQ(part(3).iBarVarLen, 5);
  EXPECT_EQ(part(3).sBarPrint, QStringLiteral("AB-12")) << "the print copy follows the data, as the print grid keeps it";
  EXPECT_EQ(part(4).iBar2DPrintLen, 9);
}

// SplitTextLines breaks text at "\r", treating "\r\n" as one break, while a lone "\n" stays inside
// its line. It keeps at most 50 lines and at most 100 bytes per line, so 150 x's keep 100 and 60
// two-byte characters keep 50.
TEST_F(ServerPartsTest, MultiLineTextIsSplitIntoAtMostFiftyLinesOfAtMostAHundredBytes) {
  const QString wide = QString(60, QChar(0x3042));  // あ: two bytes each
  struct Case {
    const char* name;
    QString data;
    int16_t count;
    QStringList lines;  // the first lines expected
  };
  QString fiftyOne;
  for (int k = 1; k <= 51; ++k) fiftyOne += QString::number(k) + u'\r';
  const Case cases[] = {
      {"two lines", QStringLiteral("A\r\nB"), 2, {QStringLiteral("A"), QStringLiteral("B")}},
      {"51 lines keep 50", fiftyOne, 50, {QStringLiteral("1"), QStringLiteral("2")}},
      {"a long line ended by a return keeps 100 characters", QString(150, u'x') + u'\r', 1, {QString(100, u'x')}},
      {"a long last line is cut too", QStringLiteral("a\r") + QString(150, u'x'), 2, {QStringLiteral("a"), QString(100, u'x')}},
      {"60 two-byte characters keep 50 and no return", wide + u'\r', 1, {QString(50, QChar(0x3042))}},
      {"a line feed inside a line stays", QStringLiteral("a\nb\r"), 1, {QStringLiteral("a\nb")}},
      {"nothing", QString(), 0, {}},
  };
  for (const Case& c : cases) {
    PartsRec part = Text(QStringLiteral("M"), DataMode::kVariable, 1);
    // Every line length is first set to 9, so the check after the split shows that lines past the
    // count are reset to 0.
    part.iVarLen.fill(9);
    server::SplitTextLines(part, c.data, 1);
    EXPECT_EQ(part.iVarCount, c.count) << c.name;
    for (int k = 0; k < c.lines.size(); ++k) {
      EXPECT_EQ(part.sVarLine[static_cast<std::size_t>(k)], c.lines[k]) << c.name << " line " << k;
      // Each kept line's stored input length must equal its byte length. For example, the 50
      // two-byte characters give 100.
      EXPECT_EQ(part.iVarInLen[static_cast<std::size_t>(k)], AnsiLength(c.lines[k])) << c.name << " line " << k;
    }
    // Lines from the count up to the fiftieth must be empty with a length of 0, whatever they held
    // before.
    for (std::size_t k = static_cast<std::size_t>(c.count); k < 50; ++k) {
      EXPECT_TRUE(part.sVarLine[k].isEmpty() && part.iVarLen[k] == 0) << c.name << " line " << k;
    }
  }

  loadParts({Text(QStringLiteral("Multi"), DataMode::kVariable, 1), Text(QStringLiteral("Linked"), DataMode::kLinked, 1)});
  EXPECT_EQ(printData(QStringLiteral("Multi"), QStringLiteral("A\r\nB")), QStringLiteral("0"));
  // Reading the data back joins the stored lines, each followed by "\r\n", so "A\r\nB" comes back
  // as "A\r\nB\r\n".
  EXPECT_EQ(printData(QStringLiteral("Multi")), QStringLiteral("A\r\nB\r\n"));
  EXPECT_EQ(printData(QStringLiteral("Linked"), QStringLiteral("X\r\nY")), QStringLiteral("0"));
  EXPECT_EQ(part(1).sLinkText, QStringLiteral("X\r\nY")) << "linked data is taken whole";
}

TEST_F(ServerPartsTest, VisibleAndTTFontChangeThePartsTheyName) {
  loadParts({Text(QStringLiteral("T")), Barcode(QStringLiteral("B"), BarType::kCode39)});
  int16_t result = 0;
  // Visible with 0 sets iNoPrint to 1 and Visible with 1 clears it, each answered with 0. An
  // unknown part name is answered with -2.
  ASSERT_EQ(QltParts_Visible(parts_, "B", 0, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(part(1).iNoPrint, 1);
  ASSERT_EQ(QltParts_Visible(parts_, "B", 1, &result), QLT_OK);
  EXPECT_EQ(part(1).iNoPrint, 0);
  ASSERT_EQ(QltParts_Visible(parts_, "X", 1, &result), QLT_OK);
  EXPECT_EQ(result, -2);

  struct Case {
    const char* name;
    const char* part;
    double height;
    double width;
    std::optional<QltVariant> space;
    int16_t code;
    double storedHeight;
    double storedSpace;
  };
  const auto number = [](double value) {
    QltVariant v{};
    v.type = QLT_VT_R8;
    v.value.r8 = value;
    return v;
  };
  QltVariant notNumber{};
  notNumber.type = QLT_VT_STR;
  notNumber.value.str = const_cast<char*>("wide");
  // A height and width of 0 leave the size as it was. So "spacing only" keeps the height 12 and
  // stores -20. A spacing that is not a number is refused with -5, yet the height 10 given in the
  // same call is still stored. Sizes out of range are refused with -4 and change nothing.
  const Case cases[] = {
      {"size and spacing", "T", 12, 10, number(50), 0, 12, 50},
      {"spacing only", "T", 0, 0, number(-20), 0, 12, -20},
      {"height below 1", "T", 0.5, 0, std::nullopt, -4, 12, -20},
      {"width above 72", "T", 10, 73, std::nullopt, -4, 12, -20},
      {"spacing not a number keeps the size", "T", 10, 0, notNumber, -5, 10, -20},
      {"spacing too wide", "T", 0, 0, number(10001), -5, 10, -20},
      {"not a text part", "B", 10, 10, std::nullopt, -3, 10, -20},
      {"no such part", "Z", 10, 10, std::nullopt, -2, 10, -20},
  };
  for (const Case& c : cases) {
    // The arguments are the part name, height, width, and the spacing only when the case has one,
    // so both three- and four-argument calls are made.
    std::vector<QltVariant> args = {};
    QltVariant name{};
    name.type = QLT_VT_STR;
    name.value.str = const_cast<char*>(c.part);
    args = {name, number(c.height), number(c.width)};
    if (c.space) args.push_back(*c.space);
    int32_t id = 0;
    ASSERT_EQ(parts_->vtbl->GetIDOfName(parts_, "TTFont", &id), QLT_OK);
    QltVariant answer;
    ASSERT_EQ(parts_->vtbl->Invoke(parts_, id, QLT_INVOKE_METHOD, args.data(), static_cast<int32_t>(args.size()),
                                   &answer, nullptr),
              QLT_OK)
        << c.name;
    // Invoke succeeds for every case. Each code comes back only in the answer's short value.
    EXPECT_EQ(answer.value.i2, c.code) << c.name;
    EXPECT_EQ(part(0).dFontSize_Y, c.storedHeight) << c.name;
    EXPECT_EQ(part(0).dCharSpace, c.storedSpace) << c.name;
  }
  EXPECT_EQ(part(0).iFontWidthSet, 0) << "the last size set had no width";
}

TEST_F(ServerPartsTest, ImageFileCopiesANewPictureIntoTheWorkFolder) {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("new.bmp"));
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::black);
  ASSERT_TRUE(image.save(picture, "BMP"));
  const QString upper = dir.filePath(QStringLiteral("UPPER.BMP"));
  ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("new.bmp")), upper));
  const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
  }
  const QString brokenUpper = dir.filePath(QStringLiteral("BROKEN.BMP"));
  const QString notes = dir.filePath(QStringLiteral("notes.txt"));
  for (const QString& copy : {brokenUpper, notes}) ASSERT_TRUE(QFile::copy(broken, copy));
  const FifoFile fifo(dir.filePath(QStringLiteral("fifo.bmp")));
  ASSERT_TRUE(fifo.made());
  PartsRec logo = MakePart(PartKind::kImage, QStringLiteral("Logo"));
  // The old path's folder prefix is kept so that the checks at the end can show the new copy went
  // into that same folder under a new name.
  logo.sImagePath = QStringLiteral("\\tmp\\0\\old");
  loadParts({logo, Text(QStringLiteral("T"))});
  struct Case {
    const char* name;
    const char* part;
    QString file;
    int16_t code;
  };
  // The file is checked before the part: a missing file named for the text part T is answered with
  // -4, not -3. Whether a file is a picture is judged by its content, not its ending: "UPPER.BMP"
  // is taken, while "BROKEN.BMP" and "notes.txt" get -5 like "broken.jpg".
  const Case cases[] = {
      {"a missing file", "T", dir.filePath(QStringLiteral("none.bmp")), -4},
      {"a FIFO", "Logo", dir.filePath(QStringLiteral("fifo.bmp")), -4},
      {"a folder", "Logo", dir.path(), -4},
      {"not an image part", "T", picture, -3},
      {"a file that is no picture", "Logo", broken, -5},
      {"a picture", "Logo", picture, 0},
      {"a picture with an upper-case ending", "Logo", upper, 0},
      {"a file that is no picture, with an upper-case ending", "Logo", brokenUpper, -5},
      {"a file that is no picture, with an ending of no picture", "Logo", notes, -5},
  };
  for (const Case& c : cases) {
    const QByteArray file = c.file.toUtf8();
    int16_t result = 1;
    ASSERT_EQ(QltParts_ImageFile(parts_, c.part, file.constData(), &result), QLT_OK) << c.name;
    EXPECT_EQ(result, c.code) << c.name;
  }
  // After the accepted pictures, sImagePath points to a new file in the same folder as the old
  // one.
  EXPECT_TRUE(part(0).sImagePath.startsWith(QStringLiteral("\\tmp\\0\\"))) << part(0).sImagePath.toStdString();
  EXPECT_NE(part(0).sImagePath, QStringLiteral("\\tmp\\0\\old"));
  // The FIFO case must leave readerWaited false.
  EXPECT_FALSE(fifo.readerWaited());
}

// GetInf adds one entry after whatever the collection already held, one for each named part. The
// unnamed box is skipped, so 1 + 5 gives 6. Each entry is a collection of texts and shorts.
TEST_F(ServerPartsTest, GetInfListsTheNamedPartsAfterWhatTheCollectionHeld) {
  PartsRec input = Text(QStringLiteral("Input"), DataMode::kVariable);
  input.sComment = QStringLiteral("品番  ");
  input.iVarLen[0] = 12;
  input.iFixLength = 1;
  PartsRec bars = Barcode(QStringLiteral("Bars"), BarType::kCode39, DataMode::kVariable);
  bars.iBarVarLen = 8;
  loadParts({input, MakePart(PartKind::kBox, QString()), bars, MakePart(PartKind::kImage, QStringLiteral("Pic")),
             Matrix(QStringLiteral("DM"), 10), MakePart(PartKind::kLine, QStringLiteral("Rule"))});
  QltObject* list = nullptr;
  ASSERT_EQ(QltCreateCollection(&list), QLT_OK);
  QltVariant first{};
  first.type = QLT_VT_I2;
  first.value.i2 = 99;
  // The first item, 99, stands for what the collection held before GetInf, which is why the loop
  // below starts at index 2.
  ASSERT_EQ(QltCollection_Add(list, &first), QLT_OK);
  int16_t result = 1;
  ASSERT_EQ(QltParts_GetInf(parts_, list, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  int32_t count = 0;
  ASSERT_EQ(QltCollection_Count(list, &count), QLT_OK);
  ASSERT_EQ(count, 6);
  // Each named part: name, kind (2D code 3, image 4), comment, variable data length, fixed flag.
  const std::vector<QStringList> expected = {
      {QStringLiteral("Input"), QStringLiteral("1"), QStringLiteral("品番"), QStringLiteral("12"), QStringLiteral("1")},
      {QStringLiteral("Bars"), QStringLiteral("2"), QString(), QStringLiteral("8"), QStringLiteral("0")},
      {QStringLiteral("Pic"), QStringLiteral("4"), QString(), QString(), QStringLiteral("0")},
      {QStringLiteral("DM"), QStringLiteral("3"), QString(), QStringLiteral("0"), QStringLiteral("0")},
      {QStringLiteral("Rule"), QString(), QStringLiteral("0")},
  };
  // Entries from index 2 on match expected[index - 2]. Short items are turned into text so that
  // each entry compares as one list of texts, and the trailing spaces of the comment "品番  " are
  // gone in the first entry.
  for (int32_t index = 2; index <= count; ++index) {
    QltVariant entry;
    ASSERT_EQ(QltCollection_Item(list, index, &entry), QLT_OK);
    ASSERT_EQ(entry.type, QLT_VT_OBJECT);
    int32_t items = 0;
    ASSERT_EQ(QltCollection_Count(entry.value.object, &items), QLT_OK);
    QStringList texts;
    for (int32_t k = 1; k <= items; ++k) {
      QltVariant item;
      ASSERT_EQ(QltCollection_Item(entry.value.object, k, &item), QLT_OK);
      texts << (item.type == QLT_VT_STR ? QString::fromUtf8(item.value.str) : QString::number(item.value.i2));
      QltVariantClear(&item);
    }
    const QStringList& want = expected[static_cast<std::size_t>(index - 2)];
    EXPECT_EQ(texts, want) << index;
    QltVariantClear(&entry);
  }

  // Once only an unnamed line is left, no part has a name, and GetInf answers -2.
  ClearAllParts(document().document);
  loadParts({MakePart(PartKind::kLine, QString())});
  ASSERT_EQ(QltParts_GetInf(parts_, list, &result), QLT_OK);
  EXPECT_EQ(result, -2) << "no named part";
  list->vtbl->Release(list);
}

}  // namespace
}  // namespace qlt::test
