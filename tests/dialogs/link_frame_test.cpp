// The link panel: the sources each dialog offers, taking a source into a row, stretches, and
// the joined data, which for barcodes equals what printing joins from the same parts; the
// confirmations when a link source is renamed.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "content/linked_data.h"
#include "core/bar_types.h"
#include "dialogs/link_frame.h"
#include "dialogs/part_form.h"
#include "symbology/bar_type_names.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// The dialog around the panel: its document, a bar type, code set and composite choice, and its
// data box.
class FakeLinkHost : public LinkFrameHost {
 public:
  // The host keeps a reference, so the document must outlive it. In the fixture, doc belongs to
  // the DialogFixture base and is built before the host member that refers to it.
  explicit FakeLinkHost(const Document& doc) : doc_(doc) {}

  // The tests set these public fields between cases. Each override below reads them when it is
  // called, so a change reaches the next frame built or the next call made.
  int16_t edited = -1;
  bool linkMode = true;
  int16_t barType = BarType::kEan128;
  int16_t codeSet = CodeSet::kAuto;
  int16_t composite = 0;
  QString data;
  QString human;

  const Document& linkDocument() const override { return doc_; }
  int16_t editedPartNo() const override { return edited; }
  bool linkModeChosen() const override { return linkMode; }
  // The panel's results arrive here. data and human store whatever the panel last reported, and
  // the tests compare them with what printing builds.
  void setJoinedData(const QString& joined) override { data = joined; }
  void setHumanReadable(const QString& text) override { human = text; }
  QStringList partNumberEntries() const override { return {}; }
  QString fontName() const override { return {}; }
  // The name is looked up from the current barType each time. barType must therefore stay a valid
  // index into BarTypeNames.
  QString barTypeText() const override { return BarTypeNames[static_cast<std::size_t>(barType)]; }
  int16_t codeSetIndex() const override { return codeSet; }
  int16_t rssCompositeIndex() const override { return composite; }
  int16_t qrModeIndex() const override { return 0; }
  // These are fixed answers: the 2D kind index is -1, nothing is removed and no removed kinds are
  // set.
  int16_t bar2DKindIndex() const override { return -1; }
  bool removeCharacters() const override { return false; }
  std::array<uint8_t, 3> removedKinds() const override { return {}; }

 private:
  const Document& doc_;
};

// A GS1 assist text part: identifier, data, variable length and maximum.
PartsRec Gs1Source(const QString& name, const QString& ai, const QString& data, bool variable, int maximum,
                   int16_t check = 0) {
  // The part is made a GS1 link source. maximum is cast to one byte, so only values up to 255
  // survive unchanged. bGs1Opt is set exactly when check is 1.
  PartsRec part = MakePart(PartKind::kText, name);
  SetFixedLines(part, {data});
  part.iLinkSource = 1;
  part.bGs1 = 1;
  part.sGs1Ai = ai;
  part.bGs1VarLen = variable ? 1 : 0;
  part.bGs1Len = static_cast<uint8_t>(maximum);
  part.iCheckDigit = check;
  part.bGs1Opt = check == 1 ? 1 : 0;
  return part;
}

// This is a link source with one fixed line and no GS1 settings. Every bar type in the first
// test's table offers it.
PartsRec TextSource(const QString& name, const QString& data) {
  PartsRec part = MakePart(PartKind::kText, name);
  SetFixedLines(part, {data});
  part.iLinkSource = 1;
  return part;
}

class LinkFrameTest : public DialogFixture {
 protected:
  // Takes the sources by name into rows 0, 1, ... of the panel.
  static void ChooseSources(LinkFrame& frame, const QStringList& names) {
    // The row is selected before its name is chosen, so the choice lands in that row. A name the
    // combo does not offer gives findText -1, which leaves the combo with no current item.
    for (int row = 0; row < names.size(); ++row) {
      frame.TabLink->select(row);
      frame.cmbLinkName->setCurrentIndex(frame.cmbLinkName->findText(names[row]));
    }
  }
  // Entry 0 is skipped. Setting the combo back to index 0 clears a row's source, as the last steps
  // of TakingASourceIntoARow show.
  static QStringList Offered(const LinkFrame& frame) {
    QStringList names;
    for (int i = 1; i < frame.cmbLinkName->count(); ++i) names << frame.cmbLinkName->itemText(i);
    return names;
  }

  // Both the host and the table are shared by every frame a test builds, so each case must reset
  // what it needs, as InitLinkTable does.
  FakeLinkHost host{doc};
  LinkTable table{};
};

// The three sources are a plain text, a fixed-length (01) with check option 1, and a
// variable-length (10). Each case builds a new frame under its own bar type, code set and
// composite choice, then compares the names SetLinkNameList puts in the combo. For example, code
// set B offers only PLAIN, and DataBar Omni without a composite drops BATCH but keeps GTIN.
TEST_F(LinkFrameTest, BarcodeDialogOffersTheGs1SourcesItsSymbolTakes) {
  AppendPart(doc, TextSource(u"PLAIN"_s, u"X"_s));
  AppendPart(doc, Gs1Source(u"GTIN"_s, u"(01)"_s, u"0401234567890"_s, false, 14, 1));
  AppendPart(doc, Gs1Source(u"BATCH"_s, u"(10)"_s, u"AB1"_s, true, 20));
  struct Case {
    const char* name;
    int16_t type;
    int16_t codeSet;
    int16_t composite;
    QStringList offered;
  };
  const Case cases[] = {
      {"EAN128 with AUTO", BarType::kEan128, CodeSet::kAuto, 0, {u"PLAIN"_s, u"GTIN"_s, u"BATCH"_s}},
      {"EAN128 in code set B", BarType::kEan128, CodeSet::kB, 0, {u"PLAIN"_s}},
      {"RSS-14: only (01)", BarType::kDataBarOmni, CodeSet::kAuto, 0, {u"PLAIN"_s, u"GTIN"_s}},
      {"RSS-14 with a composite", BarType::kDataBarOmni, CodeSet::kAuto, 1, {u"PLAIN"_s, u"GTIN"_s, u"BATCH"_s}},
      {"RSS Expanded", BarType::kDataBarExpanded, CodeSet::kAuto, 0, {u"PLAIN"_s, u"GTIN"_s, u"BATCH"_s}},
      {"CODE-39", BarType::kCode39, CodeSet::kAuto, 0, {u"PLAIN"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.barType = c.type;
    host.codeSet = c.codeSet;
    host.composite = c.composite;
    // A fresh frame is built per case because the offered list depends on the host's bar type,
    // code set and composite at the moment SetLinkNameList is called.
    LinkFrame frame(LinkVariant::kBarcode, table, host, nullptr);
    frame.SetLinkNameList();
    EXPECT_EQ(Offered(frame), c.offered);
  }
}

// Two fixed elements (01, 3102) and two variable ones (10, 21) are appended once and joined in
// different orders by the cases.
TEST_F(LinkFrameTest, BarcodeJoinEqualsWhatPrintingJoins) {
  AppendPart(doc, Gs1Source(u"GTIN"_s, u"(01)"_s, u"0401234567890"_s, false, 14, 1));
  AppendPart(doc, Gs1Source(u"BATCH"_s, u"(10)"_s, u"AB1"_s, true, 20));
  AppendPart(doc, Gs1Source(u"WEIGHT"_s, u"(3102)"_s, u"001250"_s, false, 6));
  AppendPart(doc, Gs1Source(u"SERIAL"_s, u"(21)"_s, u"12345"_s, true, 20));
  struct Case {
    const char* name;
    int16_t type;
    QStringList sources;
    QString joined;
  };
  // Trace of the first case. BATCH gives 10AB1 and, being variable and not last, is followed by
  // @<FNC1>. GTIN gives 01 plus its 13 digits and the check digit 1. SERIAL gives 2112345 with
  // nothing after it, because it is last.
  const Case cases[] = {
      {"EAN128: FNC1 after a short variable element, none at the end", BarType::kEan128,
       {u"BATCH"_s, u"GTIN"_s, u"SERIAL"_s}, u"10AB1@<FNC1>01040123456789012112345"_s},
      {"EAN128: fixed elements need no separator", BarType::kEan128, {u"GTIN"_s, u"WEIGHT"_s},
       u"01040123456789013102001250"_s},
      {"RSS-14 takes the 13 digits of (01)", BarType::kDataBarOmni, {u"GTIN"_s}, u"0401234567890"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.barType = c.type;
    host.codeSet = CodeSet::kAuto;
    LinkFrame frame(LinkVariant::kBarcode, table, host, nullptr);
    // The table is reset after the frame is built but before sources are chosen. Rows from the
    // previous case therefore cannot leak into this join.
    InitLinkTable(table);
    frame.SetLinkNameList();
    ChooseSources(frame, c.sources);
    EXPECT_EQ(host.data, c.joined);

    // This linked barcode carries the same type and source names in the same order.
    // UpdateLinkedParts then builds its data through the printing path, for comparison with the
    // panel's result.
    PartsRec barcode = MakePart(PartKind::kBarcode, QString());
    barcode.iDataMode = DataMode::kLinked;
    barcode.iBarType = c.type;
    barcode.iCode128Set = CodeSet::kAuto;
    barcode.bHumanAiBracket = 1;
    for (int row = 0; row < c.sources.size(); ++row) barcode.sLinkName[static_cast<std::size_t>(row)] = c.sources[row];
    const int16_t n = AppendPart(doc, barcode);
    doc.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
      edit.keepChangedMark();
      UpdateLinkedParts(edit.records(), LinkMode::kEditing);
    });
    EXPECT_EQ(doc.part(n).sBarLinkData, host.data) << "printing joins the same";
    // The human-readable text is also compared, but only for bar type 17.
    if (c.type == 17) {
      EXPECT_EQ(doc.part(n).sEanHumData, host.human);
    }
    // The appended barcode is blanked so that the next case's update runs with only that case's
    // linked barcode set up.
    test::PutPart(doc, n, BlankPartsRec);
  }
}

// The sources are a text ABCDE, a variable part printing PRINTED, an empty text whose first line
// is 3 long, and a Code 128 barcode whose data holds escapes.
TEST_F(LinkFrameTest, TakingASourceIntoARow) {
  AppendPart(doc, TextSource(u"TEXT"_s, u"ABCDE"_s));
  PartsRec variable = MakePart(PartKind::kText, u"VAR"_s);
  variable.iDataMode = DataMode::kVariable;
  variable.iLinkSource = 1;
  variable.sVarLine[0] = u"PRINTED"_s;
  variable.iVarLen[0] = 4;
  variable.iNumInput = 1;
  AppendPart(doc, variable);
  PartsRec empty = TextSource(u"EMPTY"_s, QString());
  empty.iLineLen[0] = 3;
  AppendPart(doc, empty);
  PartsRec code128 = MakePart(PartKind::kBarcode, u"BAR"_s);
  code128.iLinkSource = 1;
  code128.iBarType = BarType::kCode128;
  code128.sBarData = u"A@<FNC1>B@<CR>"_s;
  AppendPart(doc, code128);

  struct Case {
    const char* name;
    LinkVariant variant;
    QString source;
    QString copied;
    bool decimalShown;
  };
  // An empty source yields one 0 per unit of iLineLen, so 3 gives 000. The text dialog resolves
  // A@<FNC1>B@<CR> to AB followed by a carriage return. chk10sys is shown only for the variable
  // source in these cases.
  const Case cases[] = {
      {"text dialog: a variable source gives its name", LinkVariant::kText, u"VAR"_s, u"VAR"_s, true},
      {"barcode dialog: a variable source gives its data", LinkVariant::kBarcode, u"VAR"_s, u"PRINTED"_s, true},
      {"an empty source gives zeros", LinkVariant::kText, u"EMPTY"_s, u"000"_s, false},
      {"text dialog: barcode escapes resolved", LinkVariant::kText, u"BAR"_s, u"AB\r"_s, false},
  };
  // CODE-39 is set once for all cases, so the barcode variant's list of offered sources is the
  // same throughout.
  host.barType = BarType::kCode39;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitLinkTable(table);
    LinkFrame frame(c.variant, table, host, nullptr);
    frame.SetLinkNameList();
    ChooseSources(frame, {c.source});
    EXPECT_EQ(table[0].sCopyText, c.copied);
    EXPECT_EQ(IsShownFlag(frame.chk10sys), c.decimalShown);
  }

  InitLinkTable(table);
  LinkFrame frame(LinkVariant::kText, table, host, nullptr);
  frame.SetLinkNameList();
  ChooseSources(frame, {u"TEXT"_s});
  // Choice 1 switches the row to copying a stretch, and iCopyPart becomes 1, as checked further
  // down.
  frame.optLinkCopy.choose(1);
  struct Stretch {
    const char* start;
    const char* length;
    QString copied;
  };
  // Stretches over ABCDE. Start 2 with length 3 gives BCD. Length 0 runs to the end, giving BCDE.
  // Start 0 with length 2 gives AB, the same as start 1. Start 9 lies past the end and gives
  // nothing.
  for (const Stretch& s : {Stretch{"2", "3", u"BCD"_s}, Stretch{"2", "0", u"BCDE"_s}, Stretch{"0", "2", u"AB"_s},
                           Stretch{"9", "2", QString()}}) {
    // Each box is entered and left through copyBoxGotFocus and copyBoxLeft, standing in for the
    // focus events the panel reacts to.
    frame.copyBoxGotFocus(frame.txtLinkStart);
    frame.txtLinkStart->setText(QString::fromLatin1(s.start));
    frame.copyBoxLeft(frame.txtLinkStart);
    frame.copyBoxGotFocus(frame.txtLinkLength);
    frame.txtLinkLength->setText(QString::fromLatin1(s.length));
    // The joined data is checked before the length box is left, so it must already follow the
    // typed text.
    EXPECT_EQ(host.data, s.copied) << s.start << " " << s.length;
    frame.copyBoxLeft(frame.txtLinkLength);
  }
  EXPECT_EQ(frame.txtLinkLength->text(), u"2"_s);
  frame.copyBoxGotFocus(frame.txtLinkStart);
  frame.txtLinkStart->clear();
  frame.copyBoxLeft(frame.txtLinkStart);
  EXPECT_EQ(frame.txtLinkStart->text(), u"1"_s);
  EXPECT_EQ(table[0].iCopyStart, 0) << "the box shows 1, the row keeps 0";

  // Index 0 first clears the row's source, so choosing TEXT afterwards counts as a new source.
  frame.cmbLinkName->setCurrentIndex(0);
  frame.cmbLinkName->setCurrentIndex(frame.cmbLinkName->findText(u"TEXT"_s));
  EXPECT_EQ(table[0].iCopyPart, 0) << "a source taken anew starts whole";
  frame.optLinkCopy.choose(1);
  // Calling sourceChosen directly, with TEXT still current, repeats the same choice rather than
  // making a new one.
  frame.sourceChosen();
  EXPECT_EQ(table[0].iCopyPart, 1) << "the same source keeps the row's settings";
  frame.cmbLinkName->setCurrentIndex(0);
  EXPECT_EQ(table[0].sSrcName, QString());
  EXPECT_FALSE(IsShownFlag(frame.chk10sys));
}

// The cases: a new part (-1), an unchanged name and a part that is not a link source all pass
// without a prompt. Otherwise message 112 appears, and the scripted answer decides between -1 with
// the old name restored and 0 with flag set to 1.
TEST_F(LinkFrameTest, RenamingALinkSourceAsks) {
  const int16_t n = AppendPart(doc, TextSource(u"SRC"_s, u"1"_s));
  QLineEdit name;
  struct Case {
    const char* name;
    int16_t partNo;
    QString typed;
    bool linkSource;
    int16_t answer;
    std::vector<int> messages;
    int16_t result;
    QString shown;
    int16_t flag;
  };
  const Case cases[] = {
      {"a new part asks nothing", -1, u"NEW"_s, true, kAnswerOk, {}, 0, u"NEW"_s, 0},
      {"the same name asks nothing", n, u"SRC"_s, true, kAnswerOk, {}, 0, u"SRC"_s, 0},
      {"not a link source asks nothing", n, u"NEW"_s, false, kAnswerOk, {}, 0, u"NEW"_s, 0},
      {"cancelled: the old name is back", n, u"NEW"_s, true, kAnswerCancel, {112}, -1, u"SRC"_s, 0},
      {"accepted: linked parts will go", n, u"NEW"_s, true, kAnswerOk, {112}, 0, u"NEW"_s, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    // An answer is scripted only for the cases that expect a prompt.
    if (!c.messages.empty()) messages.scriptAnswers({c.answer});
    name.setText(c.typed);
    // flag starts at 0 in every case, so a 1 can only come from this call.
    int16_t flag = 0;
    EXPECT_EQ(CheckLinkNameChange(doc, c.partNo, &name, c.linkSource, flag), c.result);
    EXPECT_EQ(messages.numbers(), c.messages);
    EXPECT_EQ(name.text(), c.shown);
    EXPECT_EQ(flag, c.flag);
  }
}

}  // namespace
}  // namespace qlt::test
