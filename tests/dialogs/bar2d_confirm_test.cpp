// OK of the 2D-code dialog: the validation table with its messages, the byte counts of variable
// data, a full document, the commit as one undo step, and QR codes made through the dialog that
// print and decode to their data.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "content/parts_text.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/link_frame.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_dialogs.h"
#include "platform/page_printer.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "tests/dialogs/part_dialog_fixture.h"
#include "core/page_edit.h"
#include "tests/support/recording_model_sink.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using Bar2DConfirmTest = PartDialogFixture;

// Each case builds a fresh dialog on a document holding one text part named TAKEN, which the
// name-in-use case collides with. Pressing OK must show exactly the case's one message, turn to
// the data page, focus the named box, leave the dialog open and store nothing.
TEST_F(Bar2DConfirmTest, FailingSettingsStopWithTheirMessage) {
  AppendPart(doc, MakePart(PartKind::kText, u"TAKEN"_s));
  struct Case {
    const char* name;
    std::function<void(Bar2DPartDialog&)> setUp;
    int message;
    const char* focus;  // nullptr: the box named is disabled and takes no focus
  };
  const Case cases[] = {
      {"empty data", [](Bar2DPartDialog&) {}, 100, "txtData"},
      {"a link source without a name",
       [](Bar2DPartDialog& d) {
         d.txtData->setText(u"ABC"_s);
         d.chkLinkSrc->setChecked(true);
       },
       101, "txtComment"},
      {"a link source with a name in use",
       [](Bar2DPartDialog& d) {
         d.txtData->setText(u"ABC"_s);
         d.chkLinkSrc->setChecked(true);
         d.txtComment->setText(u"TAKEN"_s);
       },
       105, "txtComment"},
      {"numbered characters that are not digits",
       [](Bar2DPartDialog& d) {
         d.txtData->setText(u"ABC"_s);
         d.numbering->chkNubering->setChecked(true);
       },
       103, "txtData"},
      {"more than the QR code holds",
       [](Bar2DPartDialog& d) {
         // Error level 3 with 2000 characters is more than the default QR kind holds.
         d.optQRErr.choose(3);
         d.txtData->setText(QString(2000, u'A'));
       },
       122, "txtData"},
      {"more than the DataMatrix size holds",
       [](Bar2DPartDialog& d) {
         // optSynbol 1 with list entry 0 fixes the smallest square size (10 x 10 in the size
         // list), which ten characters overflow.
         d.cmbBar2D->setCurrentIndex(Bar2DKind::kDataMatrixSquare);
         d.optSynbol.choose(1);
         d.cmbSel->setCurrentIndex(0);
         d.txtData->setText(u"ABCDEFGHIJ"_s);
       },
       122, "txtData"},
      {"variable data without a name", [](Bar2DPartDialog& d) { d.optDataInput.choose(1); }, 101, "txtComment"},
      {"variable PDF417 of 3000 bytes",
       [](Bar2DPartDialog& d) {
         d.cmbBar2D->setCurrentIndex(Bar2DKind::kPdf417);
         d.optDataInput.choose(1);
         d.txtComment->setText(u"VAR"_s);
         // The variable byte count alone makes this fail, since no data is typed.
         d.txtDataLen->setText(u"3000"_s);
       },
       110, nullptr},
      {"linked data joined from nothing", [](Bar2DPartDialog& d) { d.optDataInput.choose(2); }, 104, "cmbLinkName"},
      {"a stretch joined from nothing",
       [](Bar2DPartDialog& d) {
         d.optDataInput.choose(2);
         // Copy choice 1 takes a stretch of the linked data, and it gives its own message, 137,
         // where joining whole data gives 104.
         d.link->optLinkCopy.choose(1);
       },
       137, "cmbLinkName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so numbers() holds only this case's messages.
    messages.shown.clear();
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    const CloseCounter closes(dialog);
    dialog.show();
    c.setUp(dialog);
    // Starting on the symbol page shows that a failure turns to the data page by itself.
    dialog.tabParts->setCurrentIndex(0);
    dialog.okClicked();
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
    EXPECT_EQ(dialog.tabParts->currentIndex(), 1) << "the data page";
    if (c.focus != nullptr) {
      ASSERT_NE(dialog.focusWidget(), nullptr);
      EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(closes.count, 0);
    // The one part counted is TAKEN.
    EXPECT_EQ(CountParts(doc.partList()), 1) << "nothing stored";
  }
}

// The typed count of variable data is checked against the kind when OK is pressed. For DataMatrix,
// 0 is stored as 1 and 5000 is cut to 3116, the most the data page allows that kind. For QR model
// 2, 9999 is kept as typed.
TEST_F(Bar2DConfirmTest, VariableByteCountsAreTriedWithDigits) {
  struct Case {
    const char* name;
    int16_t kind;
    QString typed;
    int16_t stored;
  };
  const Case cases[] = {
      {"none: one", Bar2DKind::kDataMatrixSquare, u"0"_s, 1},
      {"DataMatrix cut to its most", Bar2DKind::kDataMatrixSquare, u"5000"_s, 3116},
      {"QR: no trial", Bar2DKind::kQrModel2, u"9999"_s, 9999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is emptied each time so part 0 is the part just stored.
    ClearAllParts(doc);
    messages.shown.clear();
    Bar2DPartDialog dialog;
    dialog.Load(doc, -1);
    dialog.cmbBar2D->setCurrentIndex(c.kind);
    dialog.optDataInput.choose(1);
    dialog.txtComment->setText(u"VAR"_s);
    dialog.txtDataLen->setText(c.typed);
    dialog.okClicked();
    // Raising or cutting the count shows no message.
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(CountParts(doc.partList()), 1);
    EXPECT_EQ(doc.part(0).iBar2DVarLen, c.stored);
  }
}

TEST_F(Bar2DConfirmTest, AFullDocumentTakesNoNewPart) {
  // 199 parts already fill the document. OK shows message 2, closes the dialog and leaves the next
  // slot empty.
  ASSERT_TRUE(GrowPartsTables(doc, 199));
  for (int16_t n = 0; n < 199; ++n) test::PutPart(doc, n, MakePart(PartKind::kBox, QString()));
  Bar2DPartDialog dialog;
  dialog.Load(doc, -1);
  const CloseCounter closes(dialog);
  dialog.txtData->setText(u"ABC"_s);
  dialog.okClicked();
  EXPECT_EQ(messages.numbers(), std::vector<int>{2});
  EXPECT_EQ(closes.count, 1) << "the dialog closes";
  EXPECT_EQ(doc.part(199).iKind, PartKind::kEmpty);
}

TEST_F(Bar2DConfirmTest, OkIsOneUndoStepAndCancelNone) {
  // The runner plays its script on each dialog the window opens, and later scripts replace it.
  ScriptedRunner<Bar2DPartDialog> runner([](Bar2DPartDialog& dialog) {
    dialog.tabParts->setCurrentIndex(1);
    Type(dialog.txtData, u"HELLO"_s);
    dialog.okClicked();
  });
  ASSERT_TRUE(StartNewPartsDisp(window, PartKind::kBar2D));
  ASSERT_EQ(CountParts(doc.partList()), 1);
  const PartsRec made = doc.part(0);
  EXPECT_EQ(made.iKind, PartKind::kBar2D);
  EXPECT_EQ(made.sBar2DData, u"HELLO"_s);
  EXPECT_EQ(made.iBar2DDataLen, 5);
  // -1 in selectFlag marks the part as selected.
  EXPECT_EQ(doc.selectFlag()[0], -1) << "the new part is the selection";
  // The window's last call redraws after the edit.
  EXPECT_EQ(window.calls.back(), "RedrawAfterEdit");

  runner.script = [](Bar2DPartDialog& dialog) {
    dialog.txtCellSize->setText(u"9"_s);
    dialog.reject();
  };
  ASSERT_TRUE(StartPartsDisp(window, 0));
  // The cell size typed before Cancel does not reach the stored part.
  EXPECT_TRUE(doc.part(0) == made) << "Cancel stores nothing";

  runner.script = [](Bar2DPartDialog& dialog) {
    dialog.txtData->setText(u"WORLD"_s);
    dialog.okClicked();
  };
  ASSERT_TRUE(StartPartsDisp(window, 0));
  // OK on a dialog with nothing changed still adds an undo step, so three undos are needed to
  // return to an empty document.
  runner.script = [](Bar2DPartDialog& dialog) { dialog.okClicked(); };
  ASSERT_TRUE(StartPartsDisp(window, 0));
  // MultiLineWork is shared with the multi-line editor, and a kind of 0 shows it is empty.
  EXPECT_EQ(MultiLineWork.iKind, 0) << "the exchange record is emptied on closing";
  history.undo();
  EXPECT_EQ(doc.part(0).sBar2DData, u"WORLD"_s) << "an unchanged part still takes its step";
  history.undo();
  EXPECT_EQ(doc.part(0).sBar2DData, u"HELLO"_s);
  history.undo();
  EXPECT_EQ(CountParts(doc.partList()), 0) << "undoing the first OK removes the part";
}

// A QR code made through the dialog printed on a label of a 300-dpi page, read by the current
// ZXing (which reads model 1 and Micro QR).
TEST_F(Bar2DConfirmTest, QrCodesMadeThroughTheDialogPrintAndDecode) {
  // Each case makes one QR part through the dialog and prints it. The pages gathered are read
  // together after the loop.
  struct Case {
    const char* name;
    int16_t kind;
    int mode;
    QString data;
    QString identifier;  // "]Q0" model 1, "]Q1" model 2; empty for Micro QR
  };
  const Case cases[] = {
      {"model 1", Bar2DKind::kQrModel1, Bar2DInputMode::kAlphanumeric, u"QUILLET 1"_s, u"]Q0"_s},
      {"model 2", Bar2DKind::kQrModel2, Bar2DInputMode::kText, u"Quillet-2"_s, u"]Q1"_s},
      {"Micro QR", Bar2DKind::kMicroQr, Bar2DInputMode::kNumeric, u"12345"_s, QString()},
  };
  // One label on the page.
  EditPageInfo(doc, [&](PageInfo& page) { SetLabelGrid(page, 1, 1, 2880, 2880, 144, 0); });
  std::vector<QImage> pages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllParts(doc);
    // Cell size 6 is set for every kind before the data is typed on the data page.
    ScriptedRunner<Bar2DPartDialog> runner([&c](Bar2DPartDialog& dialog) {
      dialog.cmbBar2D->setCurrentIndex(c.kind);
      dialog.optQRMode.choose(c.mode);
      dialog.txtCellSize->setText(u"6"_s);
      dialog.tabParts->setCurrentIndex(1);
      Type(dialog.txtData, c.data);
      dialog.okClicked();
    });
    ASSERT_TRUE(StartNewPartsDisp(window, PartKind::kBar2D));
    ASSERT_EQ(CountParts(doc.partList()), 1);
    RefreshPartsText(doc);
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc, SnapshotUse::kPrint);
    RecordingModelSink sink;
    // A 700 by 700 pixel page at 300 dpi both ways; each finished page is added to pages.
    PagePrinter printer(QSize(700, 700), 300, 300, [&pages](const QImage& page) { pages.push_back(page); }, &sink);
    // A print run with no error.
    ASSERT_EQ(Printout(printer, snapshot, 1, std::nullopt, u"0.0 mm"_s, u"0.0 mm"_s).error, std::nullopt);
    printer.endDoc();
  }
  // One page per case, in the order of cases.
  ASSERT_EQ(pages.size(), std::size(cases));
  // All pages are read in one call, and the results come back in the same order as the pages.
  const auto read = ReadWithZxingWasm(pages);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->text, cases[i].data);
    // With no identifier to compare, Micro QR is told apart by its format name.
    if (cases[i].identifier.isEmpty()) {
      EXPECT_EQ(read[i]->format, u"MicroQRCode"_s);
    } else {
      EXPECT_EQ(read[i]->identifier, cases[i].identifier);
    }
  }
}

}  // namespace
}  // namespace qlt::test
