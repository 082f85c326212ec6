/*
 * Tests part numbering. NumberedText turns numbering on in a text part and copies the settings
 * into it. Advance applies AdvanceNumbering to the document's records inside one editParts call
 * that adds no undo step. RunLabels reads part 0's data after each label. The tests also cover
 * variable data, the end of a run, conversions between number text and value, the parameter check,
 * and the panel's default range. The fixture resets the globals before and after each test.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "content/num_alphabets.h"
#include "content/numbering.h"
#include "content/numbering_panel.h"
#include "content/parts_text.h"
#include "core/globals.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::AppendPart;
using test::MakePart;

// The numbering settings of one part; every part counts up by 1 once per label unless said.
struct Numbered {
  // The text that gets numbered; it is stored in sLine[0].
  QString data{};
  // In the cases below, 0 counts in digits, 1 in letters, and 3 in the custom alphabet.
  int16_t pattern = 0;
  // The 1-based position where the numbered run starts. In "LOT-0099-A", start 5 and length 4
  // select "0099".
  double start = 1;
  double length = 4;
  QString reset = u"0"_s;
  QString maximum = u"9999"_s;
  double step = 1;
  double repeat = 1;
  QString skip{};
  QString alphabet{};
  // When set, the run is read as a decimal number and printed in the pattern's letters. "005"
  // becomes "AAF" because A stands for 0.
  int16_t decimal = 0;
  int16_t autoStart = 0;
};

PartsRec NumberedText(const Numbered& n) {
  // The part is always a text part with iNumbering set to 1. Every other numbering field comes
  // from the settings.
  PartsRec part = MakePart(PartKind::kText, u"N"_s);
  part.iNumbering = 1;
  part.sLine[0] = n.data;
  part.iNumPattern = n.pattern;
  part.dNumStart = n.start;
  part.dNumLength = n.length;
  part.sNumReset = n.reset;
  part.sNumMax = n.maximum;
  part.dNumStep = n.step;
  part.dNumRepeat = n.repeat;
  part.sNumSkip = n.skip;
  part.sNumAlphabet = n.alphabet;
  part.iNumInput = n.decimal;
  part.iNumAutoStart = n.autoStart;
  return part;
}

// The numbers of the document's parts moved on for the label, in an edit of its parts as a print
// makes it.
void Advance(Document& doc, int32_t label, int16_t finish) {
  // finish is 0 for each printed label. A nonzero finish with label 0 ends the run.
  doc.editParts(UndoChoice::kNoStep,
                [label, finish](PartsEditor& edit) { AdvanceNumbering(edit.records(), label, finish); });
}

// The data of part 0 for each label, as a print run computes it.
QStringList RunLabels(Document& doc, const std::vector<int32_t>& labels) {
  QStringList texts;
  for (const int32_t label : labels) {
    Advance(doc, label, 0);
    // Label 1 shows the data as given. Each later label shows the number moved on from it.
    texts << std::as_const(doc).part(0).sLine[0];
  }
  return texts;
}

class NumberingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  Document doc_;
};

TEST_F(NumberingTest, LabelsOfARun) {
  struct Case {
    const char* what;
    Numbered settings;
    std::vector<int32_t> labels;
    QStringList expected;
  };
  // The label number sets the value, not the count of calls: label 40000 shows 40000. Step -1 from
  // reset 0000 wraps to the maximum 0010, then 0009. Past maximum 0005 the number returns to reset
  // 0002. With 4 skipped, 3 is followed by 5, and 9 wraps to 0. Letters keep the run's width, so Z
  // wraps to A rather than growing to BA. If the range is inverted, repeat is 0, or the start lies
  // past the data, the data stays as given.
  const Case cases[] = {
      {"digits", {.data = u"0001"_s}, {1, 2, 3}, {u"0001"_s, u"0002"_s, u"0003"_s}},
      {"repeat 3", {.data = u"0001"_s, .repeat = 3}, {1, 2, 3, 4}, {u"0001"_s, u"0001"_s, u"0001"_s, u"0002"_s}},
      {"down with wrap", {.data = u"0000"_s, .reset = u"0000"_s, .maximum = u"0010"_s, .step = -1},
       {1, 2, 3}, {u"0000"_s, u"0010"_s, u"0009"_s}},
      {"maximum then reset", {.data = u"0005"_s, .reset = u"0002"_s, .maximum = u"0005"_s},
       {1, 2, 3}, {u"0005"_s, u"0002"_s, u"0003"_s}},
      {"letters", {.data = u"AZ"_s, .pattern = 1, .length = 2, .reset = u"A"_s, .maximum = u"ZZ"_s},
       {1, 2}, {u"AZ"_s, u"BA"_s}},
      {"letters keep their width",
       {.data = u"Z"_s, .pattern = 1, .length = 1, .reset = u"A"_s, .maximum = u"ZZ"_s},
       {1, 2}, {u"Z"_s, u"A"_s}},
      {"skip 4: 9 is eight", {.data = u"7"_s, .length = 1, .maximum = u"9"_s, .skip = u"4"_s},
       {1, 2, 3, 4}, {u"7"_s, u"8"_s, u"9"_s, u"0"_s}},
      {"skip 4: after 3 comes 5", {.data = u"3"_s, .length = 1, .maximum = u"9"_s, .skip = u"4"_s},
       {1, 2}, {u"3"_s, u"5"_s}},
      {"custom XYZ",
       {.data = u"XX"_s, .pattern = 3, .length = 2, .reset = u"X"_s, .maximum = u"ZZ"_s, .alphabet = u"XYZ"_s},
       {1, 2, 3, 4}, {u"XX"_s, u"XY"_s, u"XZ"_s, u"YX"_s}},
      {"run inside the data", {.data = u"LOT-0099-A"_s, .start = 5}, {1, 2}, {u"LOT-0099-A"_s, u"LOT-0100-A"_s}},
      {"start past the data", {.data = u"12"_s, .start = 5, .length = 2}, {1, 2}, {u"12"_s, u"12"_s}},
      {"automatic start", {.data = u"KEY-ABC123"_s, .length = 3, .maximum = u"999"_s, .autoStart = 1},
       {1, 2}, {u"KEY-ABC123"_s, u"KEY-ABC124"_s}},
      {"automatic start fails the digit test", {.data = u"ABC"_s, .length = 1, .autoStart = 1},
       {1, 2}, {u"ABC"_s, u"ABC"_s}},
      {"decimal input with letters",
       {.data = u"005"_s, .pattern = 1, .length = 3, .maximum = u"999"_s, .decimal = 1},
       {1, 2}, {u"AAF"_s, u"AAG"_s}},
      {"label 40000", {.data = u"00001"_s, .length = 5, .maximum = u"99999"_s},
       {1, 40000}, {u"00001"_s, u"40000"_s}},
      {"inverted range", {.data = u"0003"_s, .reset = u"0009"_s, .maximum = u"0005"_s},
       {1, 2}, {u"0003"_s, u"0003"_s}},
      {"repeat 0", {.data = u"0003"_s, .repeat = 0}, {1, 2}, {u"0003"_s, u"0003"_s}},
  };
  // Each case gets a fresh Document, so no numbering state carries from one case to the next.
  for (const Case& c : cases) {
    Document doc;
    AppendPart(doc, NumberedText(c.settings));
    EXPECT_EQ(RunLabels(doc, c.labels), c.expected) << c.what;
  }
}

TEST_F(NumberingTest, AutomaticStartIsStored) {
  AppendPart(doc_, NumberedText({.data = u"KEY-ABC123"_s, .start = 1, .length = 3, .autoStart = 1}));
  Advance(doc_, 1, 0);
  // The automatic start replaces start 1 with 8, the 1-based position of "123" in "KEY-ABC123".
  EXPECT_EQ(doc_.part(0).dNumStart, 8);
}

TEST_F(NumberingTest, VariableDataNumbersOnlyItsByteCount) {
  PartsRec part = NumberedText({.start = 4, .length = 4});
  part.iDataMode = DataMode::kVariable;
  part.sVarLine[0] = u"ABC12XY"_s;
  // Only the first 5 characters, "ABC12", count as data. Start 4 with length 4 therefore reaches
  // only "12".
  part.iVarLen[0] = 5;
  AppendPart(doc_, part);
  Advance(doc_, 1, 0);
  Advance(doc_, 2, 0);
  EXPECT_EQ(doc_.part(0).sVarLine[0], u"ABC13XY"_s);
  // The stored length keeps 4, even though only two characters were numbered.
  EXPECT_EQ(doc_.part(0).dNumLength, 4);

  // Past the variable data's byte count: nothing to number.
  test::EditPart(doc_, 0, [](PartsRec& p) { p.dNumStart = 7; });
  Advance(doc_, 1, 0);
  Advance(doc_, 2, 0);
  EXPECT_EQ(doc_.part(0).sVarLine[0], u"ABC13XY"_s);
}

TEST_F(NumberingTest, EndOfRunContinuesOrRestores) {
  struct Case {
    const char* what;
    Numbered settings;
    int16_t restore;
    int16_t finish;
    QString expected;
  };
  const Case cases[] = {
      {"continue", {.data = u"0001"_s}, 0, 1, u"0011"_s},
      {"restore", {.data = u"0001"_s}, 1, 1, u"0001"_s},
      {"preview", {.data = u"0001"_s}, 0, 0, u"0001"_s},
      {"continue in decimal",
       {.data = u"005"_s, .pattern = 1, .length = 3, .maximum = u"999"_s, .decimal = 1}, 0, 1, u"015"_s},
  };
  for (const Case& c : cases) {
    Document doc;
    PartsRec part = NumberedText(c.settings);
    part.iNumRestore = c.restore;
    AppendPart(doc, part);
    // The restore case goes back to the data as it stood here.
    RefreshPartsText(doc);  // the print window opens
    // Labels 1 to 11 bring the text to 0011 or, in decimal, to 015.
    for (int32_t label = 1; label <= 11; ++label) Advance(doc, label, 0);
    // With finish 1, the last number is kept unless restore is set, which returns 0001. With
    // finish 0, the data is left at 0001.
    Advance(doc, 0, c.finish);
    EXPECT_EQ(doc.part(0).sLine[0], c.expected) << c.what;
  }
}

TEST_F(NumberingTest, VariableBarcodeContinuesAsAWholeDecimalNumber) {
  PartsRec part = MakePart(PartKind::kBarcode, u"B"_s);
  part.iNumbering = 1;
  part.iDataMode = DataMode::kVariable;
  part.sBarVarData = u"0025"_s;
  part.iBarVarInLen = 4;
  part.iNumPattern = 1;
  part.iNumInput = 1;
  part.dNumStart = 1;
  part.dNumLength = 4;
  part.dNumStep = 1;
  part.dNumRepeat = 1;
  part.sNumReset = u"0"_s;
  // With decimal input, the variable data 0025 prints as AAZ, three wide.
  part.sNumMax = u"9999"_s;  // "OUP" in letters: printed three wide
  AppendPart(doc_, part);
  Advance(doc_, 1, 0);
  EXPECT_EQ(doc_.part(0).sBarVarData, u"AAZ"_s);
  Advance(doc_, 2, 0);
  Advance(doc_, 0, 1);
  // When the run ends, the barcode's data continues as the decimal 0026 at its input width of 4,
  // not in letters.
  EXPECT_EQ(doc_.part(0).sBarVarData, u"0026"_s);
}

TEST_F(NumberingTest, Conversions) {
  const NumAlphabets plain = MakeNumAlphabets({});
  const NumAlphabets skip4 = MakeNumAlphabets(u"4");
  // 999 is 1*676 + 12*26 + 11, which is B, M, L in letters. In pattern 2, 35 is Z.
  EXPECT_EQ(NumValueToText(u"999", 1, 0, plain), u"BML"_s);
  EXPECT_EQ(NumValueToText(u"0", 1, 0, plain), u"A"_s);
  EXPECT_EQ(NumValueToText(u"35", 2, 0, plain), u"Z"_s);
  // With 4 skipped, the digits form base 9, so value 8 is "9".
  EXPECT_EQ(NumValueToText(u"8", 0, 1, skip4), u"9"_s);
  // An empty alphabet, an alphabet with one character left, or a negative value gives empty text.
  EXPECT_EQ(NumValueToText(u"5", 3, 0, plain), QString());
  EXPECT_EQ(NumValueToText(u"5", 0, 9, MakeNumAlphabets(u"123456789")), QString());  // base 1
  EXPECT_EQ(NumValueToText(-1.0, 0, 0, plain), QString());
  // "59" with 4 skipped is 4*9 + 8, because 5 and 9 sit at indexes 4 and 8.
  EXPECT_EQ(NumTextToValue(u"BA", 1, 0, plain), 26);
  EXPECT_EQ(NumTextToValue(u"59", 0, 1, skip4), 4 * 9 + 8);
  EXPECT_EQ(NumTextToValue(u"Z", 0, 0, plain), 0);  // outside the alphabet
  const NumAlphabets xyz = MakeCustomAlphabet(u"XYZ");
  // Characters outside XYZ are dropped: Z is 2 and X is 0.
  EXPECT_EQ(CustomToStdText(u"ZXQ", xyz), u"20"_s);
  EXPECT_EQ(StdToCustomText(u"0129", xyz), u"XYZ"_s);
  // Gives the 1-based position where the run begins: 8 is the "123" in "KEY-ABC123". With empty
  // data it gives 1.
  EXPECT_EQ(GetNumStartPos(0, u"KEY-ABC123", 0, {}), 8);
  EXPECT_EQ(GetNumStartPos(0, u"ABC", 0, {}), 3);
  EXPECT_EQ(GetNumStartPos(2, u"-AB12", 0, {}), 2);
  EXPECT_EQ(GetNumStartPos(3, u"12XYX", 0, u"XYZ"), 3);
  EXPECT_EQ(GetNumStartPos(0, u"123", 0, {}), 1);
  EXPECT_EQ(GetNumStartPos(0, {}, 0, {}), 1);
}

TEST_F(NumberingTest, CheckNumberingPram) {
  struct Case {
    int16_t pattern;
    QString data;
    int16_t start;
    int16_t length;
    int16_t decimal;
    QString maximum;
    QString reset;
    QString skip;
    QString alphabet;
    int16_t expected;
  };
  // -1 accepts the parameters. 0 refuses them for the reason given in the row's comment.
  const Case cases[] = {
      {0, u"AB0012"_s, 3, 4, 0, u"9999"_s, u"0"_s, {}, {}, -1},
      {0, u"AB0012"_s, 3, 4, 0, u"0010"_s, u"0"_s, {}, {}, 0},   // above the maximum
      {0, u"AB0012"_s, 3, 4, 0, u"9999"_s, u"0013"_s, {}, {}, 0},  // below the reset value
      {0, u"AB0412"_s, 3, 4, 0, u"9999"_s, u"0"_s, u"4"_s, {}, 0},  // holds a skip character
      {1, u"AB0012"_s, 3, 4, 0, u"ZZZZ"_s, u"A"_s, {}, {}, 0},   // digits in a letter run
      {1, u"AB0012"_s, 1, 2, 0, u"ZZ"_s, u"A"_s, {}, {}, -1},
      {1, u"005"_s, 1, 3, 1, u"999"_s, u"0"_s, {}, {}, -1},     // decimal input
      {3, u"XYQ"_s, 1, 2, 0, {}, {}, {}, u"XYZ"_s, -1},
      {3, u"XYQ"_s, 2, 2, 0, {}, {}, {}, u"XYZ"_s, 0},
      {0, u"0012"_s, 0, 4, 0, u"9999"_s, u"0"_s, {}, {}, 0},     // no position 0
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(CheckNumberingPram(c.pattern, c.data, c.start, c.length, c.decimal, c.maximum, c.reset, c.skip,
                                 c.alphabet),
              c.expected)
        << "case " << i;
  }
}

// The getters report the fields the test sets, and the setters record what SetNumDefaultRange
// writes. Reset and maximum start as "?" so a value that was never written shows up.
class FakeNumberingPanel : public NumberingPanel {
 public:
  QString lengthText() const override { return length; }
  int16_t pattern() const override { return chosen; }
  bool decimalInput() const override { return decimal; }
  QString skipText() const override { return skip; }
  void setResetText(const QString& text) override { reset = text; }
  void setMaxText(const QString& text) override { maximum = text; }
  void setRangeEnabled(bool on) override { enabled = on; }

  QString length;
  int16_t chosen = 0;
  bool decimal = false;
  QString skip{};
  QString reset = u"?"_s;
  QString maximum = u"?"_s;
  bool enabled = false;
};

TEST_F(NumberingTest, DefaultRangeOfThePanel) {
  struct Case {
    int16_t pattern;
    bool decimal;
    QString skip;
    QString reset;
    QString maximum;
    bool enabled;
  };
  // Length 3 gives 0 to 999 with decimal input, and A or 0 to ZZZ otherwise. For pattern 3 the
  // skip text supplies the alphabet: "XYZ" gives X to ZZZ, and empty gives empty texts. The range
  // is disabled for pattern 3 in both cases.
  const Case cases[] = {
      {0, true, {}, u"0"_s, u"999"_s, true},   {1, false, {}, u"A"_s, u"ZZZ"_s, true},
      {1, true, {}, u"0"_s, u"999"_s, true},   {2, false, {}, u"0"_s, u"ZZZ"_s, true},
      {2, true, {}, u"0"_s, u"999"_s, true},   {3, false, u"XYZ"_s, u"X"_s, u"ZZZ"_s, false},
      {3, true, {}, {}, {}, false},
  };
  for (const Case& c : cases) {
    FakeNumberingPanel panel;
    panel.length = u"3"_s;
    panel.chosen = c.pattern;
    panel.decimal = c.decimal;
    panel.skip = c.skip;
    SetNumDefaultRange(panel);
    EXPECT_EQ(panel.reset, c.reset) << c.pattern;
    EXPECT_EQ(panel.maximum, c.maximum) << c.pattern;
    EXPECT_EQ(panel.enabled, c.enabled) << c.pattern;
  }
}

}  // namespace
}  // namespace qlt
