/*
 * Tests how parts in linked data mode take their data from the parts they name.
 * `UpdateLinkedParts`, run inside one document edit, fills each target's fields from its sources,
 * and which fields and what they hold depends on the mode: the editing view (`sLinkText`, barcode
 * link data), printing (`sLinkPrint`) or after printing. `CheckLinkSrcValue` and `CheckLinkTable`
 * judge whether a source's value suits the symbology of every part that links it. `LinkedDataMost`
 * and `LinkedDataCutFrom` bound how far a chain of links can grow and report when data was cut.
 * The fixture resets the globals and builds the control code table, messages and bar type names
 * before each test, and resets the globals again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/link_table.h"
#include "content/linked_data.h"
#include "core/bar_types.h"
#include "core/globals.h"
#include "core/messages.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using namespace LinkMode;
using test::AppendPart;
using test::MakePart;

// A text part with one fixed line; its length field is set to the QString's character count.
PartsRec FixedText(const QString& name, const QString& data) {
  PartsRec part = MakePart(PartKind::kText, name);
  part.sLine[0] = data;
  part.iLineLen[0] = static_cast<int16_t>(data.size());
  part.iLineCount = 1;
  return part;
}

// A text part in variable data mode; in the editing view a target shows this source's name, not
// its data.
PartsRec VariableText(const QString& name, const QString& data) {
  PartsRec part = MakePart(PartKind::kText, name);
  part.iDataMode = DataMode::kVariable;
  part.sVarLine[0] = data;
  part.iVarLen[0] = static_cast<int16_t>(data.size());
  part.iVarCount = 1;
  return part;
}

// A fixed text marked as GS1, with its identifier written in brackets; the variable-length flag is
// what makes a following piece in an EAN-128 target get an FNC1 after it.
PartsRec Gs1Text(const QString& name, const QString& ai, const QString& data, uint8_t variableLength,
                 uint8_t length) {
  PartsRec part = FixedText(name, data);
  part.bGs1 = 1;
  part.sGs1Ai = ai;
  part.bGs1VarLen = variableLength;
  part.bGs1Len = length;
  return part;
}

// A fixed barcode part; its data may hold escapes such as "@<FNC1>" or "@<CR>", which a text
// target resolves.
PartsRec FixedBarcode(const QString& name, const QString& data) {
  PartsRec part = MakePart(PartKind::kBarcode, name);
  part.sBarData = data;
  part.iBarDataLen = static_cast<int16_t>(data.size());
  return part;
}

// A part of `kind` in data mode 2 linking the named sources in order.
PartsRec Linked(int16_t kind, const QStringList& sources) {
  // Every part built here is named "TARGET", so a target that lists "TARGET" names itself; tests
  // with several targets rename them.
  PartsRec part = MakePart(kind, u"TARGET"_s);
  part.iDataMode = DataMode::kLinked;
  // Sources fill the link names from slot 0; the slots past them stay as `MakePart` left them.
  for (qsizetype i = 0; i < sources.size(); ++i) part.sLinkName[static_cast<std::size_t>(i)] = sources[i];
  return part;
}

PartsRec LinkedBarcode(int16_t barType, int16_t codeSet, const QStringList& sources) {
  PartsRec part = Linked(PartKind::kBarcode, sources);
  part.iBarType = barType;
  part.iCode128Set = codeSet;
  // The bracket flag is set on every linked barcode, yet the human text comes out only for EAN-128
  // with the automatic set.
  part.bHumanAiBracket = 1;
  return part;
}

class LinkedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Globals are reset first so the tables built after it start from a clear state.
    ResetGlobals();
    InitCtrlCodeTable();
    InitMessages();
    // Bar type names under choice 1 give the text ("JAN-13", "CODE-128") that the fake dialog
    // reports as its symbology.
    SetBarTypeNames(1);
  }
  // Resetting again keeps one test's globals from reaching the next.
  void TearDown() override { ResetGlobals(); }

  const PartsRec& Part(int16_t n) const { return doc_.part(n); }
  // The linked parts of the document take their sources' data, as an edit of its parts has them.
  void UpdateLinks(int16_t mode) {
    // All records are updated in one edit with no undo step, as a real edit of the parts would
    // update them.
    doc_.editParts(UndoChoice::kNoStep, [mode](PartsEditor& edit) { UpdateLinkedParts(edit.records(), mode); });
  }

  Document doc_;
};

TEST_F(LinkedDataTest, TextJoinsNamesForTheViewAndDataForPrinting) {
  AppendPart(doc_, FixedText(u"FIX"_s, u"AB"_s));
  AppendPart(doc_, VariableText(u"QTY"_s, u"12"_s));
  const int16_t t = AppendPart(doc_, Linked(PartKind::kText, {u"FIX"_s, u"QTY"_s}));

  // In the editing view a fixed source gives its data and a variable one its name, joined by "+";
  // the print length 6 is the count of "AB+QTY".
  UpdateLinks(kEditing);
  EXPECT_EQ(Part(t).sLinkText, u"AB+QTY"_s);
  EXPECT_EQ(Part(t).iLinkPrintLen, 6);
  UpdateLinks(kPrinting);
  EXPECT_EQ(Part(t).sLinkPrint, u"AB12"_s);
  // Clearing the view text shows that after printing it is rebuilt from the sources, not kept.
  test::EditPart(doc_, t, [](PartsRec& p) { p.sLinkText.clear(); });
  UpdateLinks(kAfterPrinting);
  EXPECT_EQ(Part(t).sLinkText, u"AB+QTY"_s);
  EXPECT_EQ(Part(t).iLinkPrintLen, 6);
}

TEST_F(LinkedDataTest, CheckCharactersComeWithTheirSource) {
  PartsRec fixed = FixedText(u"FIX"_s, u"123"_s);
  fixed.iCheckDigit = 1;  // modulus 10, weight 3
  AppendPart(doc_, fixed);
  PartsRec variable = VariableText(u"QTY"_s, u"123"_s);
  variable.iCheckDigit = 1;
  AppendPart(doc_, variable);
  const int16_t t = AppendPart(doc_, Linked(PartKind::kText, {u"FIX"_s, u"QTY"_s}));

  // Each source carries its check digit: for 123 with weights 3, 1, 3 from the right, 9+2+3 = 14,
  // so 10-4 = 6, giving "1236".
  UpdateLinks(kEditing);
  EXPECT_EQ(Part(t).sLinkText, u"1236+QTY"_s);  // the variable source shows its name only
  UpdateLinks(kPrinting);
  EXPECT_EQ(Part(t).sLinkPrint, u"12361236"_s);
}

TEST_F(LinkedDataTest, EntriesWithoutASourceAreDropped) {
  AppendPart(doc_, FixedText(u"FIX"_s, u"AB"_s));
  const int16_t t = AppendPart(doc_, Linked(PartKind::kText, {u"GONE"_s, u"FIX"_s, u"TARGET"_s}));
  for (const int16_t mode : {kEditing, kPrinting, kAfterPrinting}) {
    // Both bad names are put back before each mode, because the previous mode's update cleared
    // them.
    test::EditPart(doc_, t, [&](PartsRec& p) {
      p.sLinkName[0] = u"GONE"_s;
      p.sLinkName[2] = u"TARGET"_s;
    });
    UpdateLinks(mode);
    // "GONE" names no part and "TARGET" names the part itself; both are cleared in each of the
    // three modes.
    EXPECT_TRUE(Part(t).sLinkName[0].isEmpty()) << mode;
    // The remaining source keeps its slot: entries are cleared, not shifted down.
    EXPECT_EQ(Part(t).sLinkName[1], u"FIX"_s) << mode;
    EXPECT_TRUE(Part(t).sLinkName[2].isEmpty()) << mode;
  }
  EXPECT_EQ(Part(t).sLinkText, u"AB"_s);
}

TEST_F(LinkedDataTest, PiecesAndDecimalPrint) {
  AppendPart(doc_, FixedText(u"SRC"_s, u"ABCDEF"_s));
  PartsRec letters = FixedText(u"NUM"_s, u"XBA"_s);
  letters.iNumPattern = 1;
  AppendPart(doc_, letters);
  PartsRec target = Linked(PartKind::kText, {u"SRC"_s, u"NUM"_s});
  // A piece copies `iLinkLength` characters from the 1-based `iLinkStart`: characters 2 to 4 of
  // "ABCDEF" give "BCD".
  target.iLinkCopy[0] = 1;
  target.iLinkStart[0] = 2;
  target.iLinkLength[0] = 3;
  target.iLinkCopy[1] = 1;
  target.iLinkStart[1] = 2;
  target.iLinkLength[1] = 2;
  target.bLinkDecimal[1] = 1;
  const int16_t t = AppendPart(doc_, target);

  UpdateLinks(kEditing);
  EXPECT_EQ(Part(t).sLinkText, u"BCD+BA"_s);  // letters stay letters outside printing
  // The decimal piece "BA" is read in base 26 with A as 0: 1×26+0 = 26; after the edit, "AB" gives
  // 0×26+1 = 1, filled with zeros to two characters.
  UpdateLinks(kPrinting);
  EXPECT_EQ(Part(t).sLinkPrint, u"BCD26"_s);
  test::EditPart(doc_, 1, [&](PartsRec& p) { p.sLine[0] = u"XAB"_s; });
  UpdateLinks(kPrinting);
  EXPECT_EQ(Part(t).sLinkPrint, u"BCD01"_s);  // filled to the piece's length
}

TEST_F(LinkedDataTest, Gs1SourcesIntoBarcodes) {
  // LOT is variable length, so an FNC1 follows it whenever another piece comes after it; GTIN is
  // fixed at 14 digits.
  AppendPart(doc_, Gs1Text(u"LOT"_s, u"(10)"_s, u"ABC12"_s, 1, 20));
  AppendPart(doc_, FixedText(u"TAIL"_s, u"XY"_s));
  AppendPart(doc_, Gs1Text(u"GTIN"_s, u"(01)"_s, u"12345678901231"_s, 0, 14));
  struct Case {
    const char* what;
    PartsRec target;
    QString data;
    QString human;
  };
  const Case cases[] = {
      {"EAN-128 AUTO, last piece", LinkedBarcode(BarType::kEan128, CodeSet::kAuto, {u"LOT"_s}), u"10ABC12"_s, u"(10)ABC12"_s},
      {"EAN-128 AUTO, FNC1 between", LinkedBarcode(BarType::kEan128, CodeSet::kAuto, {u"LOT"_s, u"TAIL"_s}), u"10ABC12@<FNC1>XY"_s,
       u"(10)ABC12XY"_s},
      {"EAN-128 fixed set", LinkedBarcode(BarType::kEan128, CodeSet::kB, {u"LOT"_s}), u"10ABC12"_s, QString()},
      {"DataBar takes 13 characters", LinkedBarcode(BarType::kDataBarOmni, CodeSet::kA, {u"GTIN"_s}), u"1234567890123"_s, QString()},
      {"DataBar Expanded keeps the identifier", LinkedBarcode(BarType::kDataBarExpanded, CodeSet::kA, {u"GTIN"_s}), u"0112345678901231"_s,
       QString()},
  };
  // One target is added once and its record is swapped for each case, so the index `t` stays
  // valid.
  const int16_t t = AppendPart(doc_, cases[0].target);
  for (const Case& c : cases) {
    test::EditPart(doc_, t, [&](PartsRec& p) { p = c.target; });
    UpdateLinks(kEditing);
    // The identifier's digits lead the data; DataBar Omni keeps 13 of the GTIN's 14 digits,
    // dropping the last, while Expanded keeps "01" and all 14.
    EXPECT_EQ(Part(t).sBarLinkData, c.data) << c.what;
    EXPECT_EQ(Part(t).sBarPrint, c.data) << c.what;
    EXPECT_EQ(Part(t).iBarLinkLen, c.data.size()) << c.what;
    // Human text with the bracketed identifier is expected only for EAN-128 with the automatic
    // set; a fixed set and DataBar leave it empty.
    EXPECT_EQ(Part(t).sEanHumData, c.human) << c.what;
  }
}

TEST_F(LinkedDataTest, BarcodeSourcesIntoTextAndEmptySources) {
  AppendPart(doc_, FixedBarcode(u"BAR"_s, u"AB@<FNC1>C@<CR>"_s));
  PartsRec empty = VariableText(u"EMPTY"_s, QString());
  // The variable source is empty, but its length of 3 decides what the editing view shows for it.
  empty.iVarLen[0] = 3;
  AppendPart(doc_, empty);
  const int16_t text = AppendPart(doc_, Linked(PartKind::kText, {u"BAR"_s}));
  PartsRec barcode = LinkedBarcode(BarType::kCode128, CodeSet::kB, {u"EMPTY"_s});
  // The targets get their own names so that no two parts share "TARGET".
  barcode.sPartsName = u"T2"_s;
  const int16_t bar = AppendPart(doc_, barcode);
  PartsRec code2D = Linked(PartKind::kBar2D, {u"EMPTY"_s, u"BAR"_s});
  code2D.sPartsName = u"T3"_s;
  const int16_t qr = AppendPart(doc_, code2D);

  UpdateLinks(kPrinting);
  // In text, "@<FNC1>" is dropped and "@<CR>" becomes a carriage return.
  EXPECT_EQ(Part(text).sLinkPrint, u"ABC\r"_s);
  // When printing, the empty source gives nothing.
  EXPECT_EQ(Part(bar).sBarLinkData, QString());
  EXPECT_EQ(Part(qr).sBar2DLinkData, u"ABC\r"_s);
  UpdateLinks(kEditing);
  EXPECT_EQ(Part(bar).sBarLinkData, u"000"_s);  // the empty source's byte count in "0"s
  EXPECT_EQ(Part(qr).sBar2DLinkData, u"000ABC\r"_s);
  // The 2D target's length of 7 is "000" plus the four characters of "ABC\r"; its print field is
  // seven "0"s.
  EXPECT_EQ(Part(qr).iBar2DLinkLen, 7);
  EXPECT_EQ(Part(qr).sBar2DPrint, u"0000000"_s);
}

TEST_F(LinkedDataTest, EmptySourcesInModeTwoKeepTheText) {
  AppendPart(doc_, FixedText(u"FIX"_s, u"AB"_s));
  const int16_t t = AppendPart(doc_, Linked(PartKind::kText, {u"FIX"_s}));
  UpdateLinks(kEditing);
  // The source's only line is emptied after a first update, so the target already holds "AB".
  test::EditPart(doc_, 0, [](PartsRec& p) { p.sLine[0].clear(); });
  UpdateLinks(kAfterPrinting);
  // After printing, an empty source leaves the target's earlier view text in place rather than
  // clearing it.
  EXPECT_EQ(Part(t).sLinkText, u"AB"_s);
}

TEST_F(LinkedDataTest, SourceValueMustSuitEveryTarget) {
  AppendPart(doc_, FixedText(u"SRC"_s, u"1"_s));
  const int16_t t = AppendPart(doc_, LinkedBarcode(BarType::kCode128, CodeSet::kB, {u"SRC"_s}));
  struct Case {
    int16_t barType;
    int16_t codeSet;
    uint8_t removeHyphen;
    QString value;
    int16_t expected;
  };
  // The value 0 means the value suits the target; -2 comes for "@<C>123", with three digits after
  // the set C escape where the value taking 0 has four; a carriage return in set B gives -1;
  // JAN-13 refuses a letter, and a hyphen unless hyphens are removed.
  const Case cases[] = {
      {BarType::kCode128, CodeSet::kB, 0, u"AB@<C>1234"_s, 0},  {BarType::kCode128, CodeSet::kB, 0, u"@<C>123"_s, -2},  {BarType::kCode128, CodeSet::kB, 0, u"@<CR>"_s, -1},
      {BarType::kCode128, CodeSet::kAuto, 0, u"@<CR>"_s, 0},       // automatic sets are not checked here
      {BarType::kJan13, CodeSet::kA, 0, u"12A"_s, -1},        {BarType::kJan13, CodeSet::kA, 0, u"12-3"_s, -1},     {BarType::kJan13, CodeSet::kA, 1, u"12-3"_s, 0},
  };
  for (const Case& c : cases) {
    test::EditPart(doc_, t, [&](PartsRec& p) {
      p.iBarType = c.barType;
      p.iCode128Set = c.codeSet;
      p.bDelChar = c.removeHyphen;
      // The second entry of the removed kinds follows the case's flag; the hyphen passes only when
      // both are on.
      p.bDelCharKind = {0, c.removeHyphen, 0};
    });
    EXPECT_EQ(CheckLinkSrcValue(doc_, c.value, u"SRC"_s), c.expected) << c.value.toStdString();
    // A value for a name that no part links is never refused.
    EXPECT_EQ(CheckLinkSrcValue(doc_, c.value, u"OTHER"_s), 0);
  }
}

// A dialog with fixed answers; with 2D kind index 1 and QR mode 0, the 2D case is judged as QR
// numeric.
class FakeLinkDialog : public LinkTableDialog {
 public:
  QStringList partNumberEntries() const override { return entries; }
  QString fontName() const override { return font; }
  QString barTypeText() const override { return barType; }
  int16_t codeSetIndex() const override { return 0; }
  int16_t rssCompositeIndex() const override { return 0; }
  int16_t qrModeIndex() const override { return qrMode; }
  int16_t bar2DKindIndex() const override { return 1; }
  bool removeCharacters() const override { return remove; }
  std::array<uint8_t, 3> removedKinds() const override { return {0, 1, 0}; }

  // Part numbers offered as sources, as strings; a source whose number is missing is not checked.
  QStringList entries;
  QString font = u"Arial"_s;
  QString barType;
  int16_t qrMode = 0;
  bool remove = false;
};

TEST_F(LinkedDataTest, LinkTableAgainstTheDialogsSymbology) {
  AppendPart(doc_, FixedText(u"DIGITS"_s, u"12-3"_s));
  AppendPart(doc_, FixedText(u"KANJI"_s, u"漢字"_s));
  LinkTable table;
  InitLinkTable(table);
  // Row 3 links DIGITS ("12-3"); with copy part on and start 1 and length 2, its piece is "12",
  // with no hyphen.
  table[3].sSrcName = u"DIGITS"_s;

  struct Case {
    const char* what;
    int16_t kind;
    QString barType;
    bool remove;
    int16_t copyPart;
    bool expected;
  };
  const Case cases[] = {
      {"JAN-13 rejects the hyphen", PartKind::kBarcode, u"JAN-13"_s, false, 0, false},
      {"removed hyphen", PartKind::kBarcode, u"JAN-13"_s, true, 0, true},
      {"a piece without it", PartKind::kBarcode, u"JAN-13"_s, false, 1, true},
      {"CODE-128 is checked elsewhere", PartKind::kBarcode, u"CODE-128"_s, false, 0, true},
      {"QR numeric rejects the hyphen", PartKind::kBar2D, QString(), false, 0, false},
      {"text takes it", PartKind::kText, QString(), false, 0, true},
  };
  for (const Case& c : cases) {
    // A new sink for each case, so it records only that case's messages; each refusal is expected
    // to post message 107 once.
    test::RecordingMessageSink messages;
    FakeLinkDialog dialog;
    dialog.entries = {QString(), u"0"_s, u"1"_s};
    dialog.barType = c.barType;
    dialog.remove = c.remove;
    table[3].iCopyPart = c.copyPart;
    table[3].iCopyStart = 1;
    table[3].iCopyLength = 2;
    EXPECT_EQ(CheckLinkTable(doc_, dialog, table, c.kind), c.expected) << c.what;
    EXPECT_EQ(messages.numbers(), c.expected ? std::vector<int>{} : std::vector<int>{107}) << c.what;
  }

  test::RecordingMessageSink messages;
  FakeLinkDialog dialog;
  dialog.entries = {QString(), u"0"_s, u"1"_s};
  table[3].sSrcName = u"KANJI"_s;
  table[3].iCopyPart = 0;
  // The double-byte source is refused under a single-byte font and taken under the double-byte
  // font that follows.
  EXPECT_FALSE(CheckLinkTable(doc_, dialog, table, PartKind::kText));  // single-byte font
  dialog.font = u"ＭＳ 明朝"_s;
  EXPECT_TRUE(CheckLinkTable(doc_, dialog, table, PartKind::kText));
  // KANJI is part 1; when "1" is not offered, its data is not judged.
  dialog.entries = {QString(), u"0"_s};  // the source is not offered
  dialog.font = u"Arial"_s;
  EXPECT_TRUE(CheckLinkTable(doc_, dialog, table, PartKind::kText));
}

// A chain of links grows no part past what it holds, however many levels: a text its counted
// strings (16,384 characters, 32,767 bytes); a symbol one character past its longest data written
// in the longest escapes. Either is known to have been cut, which its print refuses. What a part
// holds is joined as before.
TEST_F(LinkedDataTest, AChainOfLinksGrowsNoPartPastWhatItHolds) {
  struct Row {
    const char* what;
    QString source;  // T0's data
    std::function<void(PartsRec&)> make;
    // The text rows hold 16,384 characters, or 32,767/2 = 16,383 double-byte ones; the Code 128
    // row holds 2,250 and the DataMatrix row 28,044.
    qsizetype held;  // the characters each level holds at most
  };
  const auto text = [](PartsRec&) {};
  const auto code128 = [](PartsRec& p) {
    p.iKind = PartKind::kBarcode;
    p.iBarType = BarType::kCode128;
    p.iCode128Set = CodeSet::kB;
  };
  const auto matrix = [](PartsRec& p) {
    p.iKind = PartKind::kBar2D;
    p.iBar2DKind = Bar2DKind::kDataMatrixSquare;
  };
  const Row rows[] = {{"text", QString(100, u'A'), text, 16384},
                      {"double-byte text", QString(100, u'漢'), text, 32767 / 2},
                      {"Code 128", QString(100, u'A'), code128, 250 * 9},
                      {"DataMatrix", QString(100, u'A'), matrix, 3116 * 9}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<PartsRec> chain{FixedText(u"T0"_s, row.source)};
    for (int level = 1; level <= 5; ++level) {
      // Every entry of a level names the level below; the expectations take the joined data to be
      // 100 copies of it.
      PartsRec part = Linked(PartKind::kText, QStringList(kLinkEntries, u"T%1"_s.arg(level - 1)));
      part.sPartsName = u"T%1"_s.arg(level);
      row.make(part);
      chain.push_back(part);
    }
    test::PutParts(doc_, chain);
    UpdateLinks(kPrinting);
    const auto data = [&](int16_t n) {
      const PartsRec& p = Part(n);
      if (p.iKind == PartKind::kText) return p.sLinkPrint;
      return p.iKind == PartKind::kBarcode ? p.sBarLinkData : p.sBar2DLinkData;
    };
    // Level 1 is given 100×100 = 10,000 characters: text keeps them whole, while Code 128 is cut
    // to 2,250.
    const qsizetype first = std::min(row.held, 100 * row.source.size());
    EXPECT_EQ(data(1), row.source.repeated(100).left(first)) << "the first level as it was, or cut where it must be";
    // Every later level is given 100 times the level below, which is always past what it holds, so
    // it is cut to `held`.
    for (int16_t n = 2; n <= 5; ++n) EXPECT_EQ(data(n), data(n - 1).repeated(100).left(row.held)) << "level " << n;
    // A part cut so is known to be, with the length it was given.
    const qsizetype given = 100 * row.source.size();
    // A level that was cut reports the length it was given, and one that was not reports 0: for
    // text, 10,000 is within 16,384, so 0; for Code 128 it is 10,000.
    EXPECT_EQ(LinkedDataCutFrom(doc_.partList(), 1), given > row.held ? given : 0);
    for (int16_t n = 2; n <= 5; ++n) {
      EXPECT_EQ(LinkedDataCutFrom(doc_.partList(), n), 100 * data(n - 1).size()) << "level " << n;
    }
  }
}

// A text takes linked data to what its counted strings hold, 16,384 characters or 32,767 bytes:
// data that fits is held whole and not cut; one character more is cut, and known to be.
TEST_F(LinkedDataTest, ATextHoldsLinkedDataToItsCountedStringsAndKnowsWhenItWasCut) {
  const struct {
    const char* what;
    QChar character;
    qsizetype fits;  // the most characters of it that a text holds
  } rows[] = {{"single-byte", u'A', 16384}, {"double-byte", u'漢', 32767 / 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    for (const qsizetype given : {row.fits, row.fits + 1}) {
      const QString data(given, row.character);
      // The data is split across two sources: 16,385 characters give halves of 8,192 and 8,193.
      test::PutParts(doc_, {FixedText(u"A"_s, data.left(given / 2)), FixedText(u"B"_s, data.mid(given / 2)),
                            Linked(PartKind::kText, {u"A"_s, u"B"_s})});
      UpdateLinks(kPrinting);
      EXPECT_EQ(Part(2).sLinkPrint, data.left(row.fits));
      // Exactly `fits` characters report 0; one more character reports the full length given.
      EXPECT_EQ(LinkedDataCutFrom(doc_.partList(), 2), given > row.fits ? given : 0);
    }
  }
}

// Linked data is formed to the most the largest symbol of the part's kind carries, whatever
// version or size the part chose, its escapes written at their longest: data within it is never
// cut; data past it is cut, and the part is known to have been given more.
TEST_F(LinkedDataTest, DataAnySymbolOfThePartCarriesIsNeverCut) {
  const auto qr = [](int16_t kind, int16_t mode, int16_t level, int16_t version) {
    // Sets the 2D kind, mode, error level and version, so each row can show that the version and
    // level chosen do not lower the limit.
    return [=](PartsRec& p) {
      p.iKind = PartKind::kBar2D;
      p.iBar2DKind = kind;
      p.iQrMode = mode;
      p.iErrLevel = level;
      p.iQrVersion = version;
    };
  };
  const auto dataBar = [](int16_t type) {
    return [=](PartsRec& p) {
      p.iKind = PartKind::kBarcode;
      p.iBarType = type;
      // Turns on the composite part, so the limit is the linear data, 1 and the composite's 338
      // together.
      p.bRssCom = 1;
    };
  };
  const struct {
    const char* what;
    std::function<void(PartsRec&)> make;
    qsizetype most;  // the characters the part's largest symbol carries
  } rows[] = {
      {"QR numeric, version 1, level M", qr(1, 0, 1, 0), 5596},
      {"QR alphanumeric, version 1, level M", qr(1, 1, 1, 0), 5596},
      {"QR kanji, version 5, level H", qr(1, 2, 3, 4), 3057},
      {"QR bytes, level L", qr(1, 3, 0, 0), 2953},
      {"QR model 1, level L", qr(0, 0, 0, 0), 1167},
      {"Micro QR, M1, level L", qr(2, 0, 0, 0), 35},
      {"Micro QR at a level it lacks", qr(2, 0, 3, 0), 35},
      {"DataMatrix", qr(3, 0, 0, 0), 3116},
      {"PDF417", qr(5, 0, 0, 0), 2710},
      {"GS1 DataBar composite", dataBar(BarType::kDataBarOmni), 74 + 1 + 338},
      {"GS1 DataBar Expanded composite", dataBar(BarType::kDataBarExpanded), 74 + 1 + 338},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The data is tried at exactly the limit with every escape at its longest, and at one
    // character past it.
    for (const qsizetype given : {row.most * kLongestEscape, row.most * kLongestEscape + 1}) {
      PartsRec target = Linked(PartKind::kBar2D, {u"A"_s, u"B"_s});
      row.make(target);
      // Numeric and alphanumeric at version 1 give the same 5,596, and Micro QR keeps 35 even at a
      // level it lacks.
      ASSERT_EQ(LinkedDataMost(target), row.most);
      const QString data(given, u'7');
      test::PutParts(doc_, {FixedText(u"A"_s, data.left(given / 2)), FixedText(u"B"_s, data.mid(given / 2)), target});
      UpdateLinks(kPrinting);
      const PartsRec& joined = Part(2);
      const QString held = joined.iKind == PartKind::kBarcode ? joined.sBarLinkData : joined.sBar2DLinkData;
      const bool cut = given > row.most * kLongestEscape;
      EXPECT_EQ(held, data.left(row.most * kLongestEscape));
      EXPECT_EQ(LinkedDataCutFrom(doc_.partList(), 2), cut ? given : 0);
    }
  }
}

// A DataMatrix whose data begins "~1" is a GS1 DataMatrix as one with its FNC1 flag is: the FNC1
// between a barcode source's fields stays; in a plain DataMatrix it is dropped.
TEST_F(LinkedDataTest, ADataMatrixGs1ByItsDataKeepsTheFnc1OfABarcodeSource) {
  // Two GS1 fields with an FNC1 escape before the (21) field.
  const QString fields = u"0109501234543215" "10ABC@<FNC1>21XYZ"_s;
  struct Row {
    QString source;
    uint8_t flag;
    QString linked;
  };
  const Row rows[] = {{u"~1"_s + fields, 0, u"~1"_s + fields},
                      {fields, 1, fields},
                      {fields, 0, u"0109501234543215" "10ABC21XYZ"_s}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source.toStdString() + (row.flag == 1 ? " with the flag" : ""));
    PartsRec target = Linked(PartKind::kBar2D, {u"SRC"_s});
    target.iBar2DKind = Bar2DKind::kDataMatrixSquare;
    target.iDmFunc = row.flag;
    test::PutParts(doc_, {FixedBarcode(u"SRC"_s, row.source), target});
    // The source is part 0, so the target is part 1.
    const int16_t t = 1;
    // The editing view and printing must agree on the FNC1.
    for (const int16_t mode : {kEditing, kPrinting}) {
      UpdateLinks(mode);
      EXPECT_EQ(Part(t).sBar2DLinkData, row.linked) << mode;
    }
  }
}

TEST_F(LinkedDataTest, InitLinkTableKeepsTheCopySwitchAndHumanText) {
  LinkTable table;
  // A row with every field set, so that it shows which fields the reset leaves alone.
  table[7] = LinkTableRow{u"A"_s, 4, 1, u"x"_s, u"y"_s, 3, 2, 9, 1, u"(01)x"_s};
  // Clears the source name, number, length and decimal switch, and sets the start to 1; the copy
  // switch and human text keep their values.
  InitLinkTable(table);
  EXPECT_EQ(table[7].sSrcName, QString());
  EXPECT_EQ(table[7].iCopyStart, 1);
  EXPECT_EQ(table[7].iCopyLength, 0);
  EXPECT_EQ(table[7].iSrcNo, 0);
  EXPECT_EQ(table[7].bToDecimal, 0);
  EXPECT_EQ(table[7].iCopyPart, 1);
  EXPECT_EQ(table[7].sHrText, u"(01)x"_s);
}

}  // namespace
}  // namespace qlt
