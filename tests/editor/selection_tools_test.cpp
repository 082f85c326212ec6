// The tools that follow the selection and the clipboards: StartMenuEnabled, ChgRightActBar and
// SetPartsToBarInf.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMainWindow>
#include <QMimeData>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "editor/commands/parts_clipboard.h"
#include "editor/commands/system_clipboard.h"
#include "editor/main_bar.h"
#include "editor/commands/parts_clipboard.h"
#include "editor/selection_tools.h"
#include "tests/support/document_fixtures.h"

namespace {

using namespace qlt;

// Each test starts from reset globals and a system clipboard holding only text, and finds its
// actions on the MainBar by bar name and tool name.
class SelectionToolsTest : public testing::Test {
 protected:
  // Text alone is not pasteable, so a picture left on the system clipboard by an earlier test
  // cannot turn Paste on here.
  void SetUp() override {
    ResetGlobals();
    QApplication::clipboard()->setText(QStringLiteral("only text"));
  }
  void TearDown() override {
    QApplication::clipboard()->clear();
    ResetGlobals();
  }

  // Clearing the select flags before selecting means no selection from an earlier case carries
  // over; selected holds part indices.
  void put(std::vector<PartsRec> parts, std::initializer_list<int> selected) {
    test::PutParts(doc, parts);
    doc.setSelectFlag({});
    for (const int n : selected) doc.setSelected(n, true);
  }
  Document doc;
  // The action of the given name on the bar named PopupRight.
  QAction* popup(const char* tool) const { return bar.tool(QStringLiteral("PopupRight"), QLatin1String(tool)); }
  QAction* formText(const char* tool) const { return bar.tool(QStringLiteral("bndFormText"), QLatin1String(tool)); }
  // The names of the ticked buttons of the text-format tool bar.
  QStringList ticked() const {
    QStringList names;
    for (const char* tool : {"miBold", "miItalic", "miLRLeft", "miLRRight", "miLRCenter", "miLRJustify", "miUDUpper",
                             "miUDLower", "miUDCenter"}) {
      if (formText(tool)->isChecked()) names << QLatin1String(tool);
    }
    return names;
  }

  QMainWindow window;
  // Declared after window because it is built with &window, and members are initialised in
  // declaration order.
  MainBar bar{&window};
};

// A part of the kind named "P"; its data mode is fixed unless given.
PartsRec Part(int16_t kind, int16_t dataMode = DataMode::kFixed) {
  PartsRec part = test::MakePart(kind, QStringLiteral("P"));
  part.iDataMode = dataMode;
  return part;
}

// By the cases below, style 1 is bold, 2 italic and 3 both; alignLR 1 is right, 2 centre and 3
// justified; alignUD 0 is top, 1 bottom and 2 middle.
PartsRec TextPart(const QString& font, int16_t style, double height, int16_t alignLR, int16_t alignUD) {
  PartsRec part = Part(PartKind::kText);
  part.sFontName = font;
  part.iFontStyle = style;
  part.dFontSize_Y = height;
  part.iAlign_LR = alignLR;
  part.iAlign_UD = alignUD;
  return part;
}

// The right-click tools the first test expects enabled exactly when a part is selected.
constexpr const char* kSelectionTools[] = {"miEditCut",        "miEditCopy",       "miEditClear", "miStatusFront",
                                           "miStatusBack",     "miStatusRolLeft",  "miStatusRolRight", "miLock",
                                           "miNoPrint",        "miProperties",     "miData"};

// Paste is expected on when the internal clipboard holds parts, or when the system clipboard holds
// a picture that no later copy has superseded.
TEST_F(SelectionToolsTest, SelectionToolsAndPasteFollowTheSelectionAndTheClipboards) {
  struct Case {
    const char* name;
    bool selectOne;
    bool clipParts;
    bool clipboardPicture;
    bool selectionTools;
    bool paste;
    bool copiedSince = false;  // parts (none at all) were copied after the picture
  } cases[] = {
      {"nothing selected, nothing to paste", false, false, false, false, false},
      {"a part selected", true, false, false, true, false},
      {"parts on the internal clipboard", false, true, false, false, true},
      {"a picture on the system clipboard", false, false, true, false, true},
      {"a copy of nothing after the picture: a paste would only deselect", false, false, true, false, false, true},
  };
  // Globals are reset at the start of every case, so no case depends on what an earlier one
  // marked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    put({Part(PartKind::kBox), Part(PartKind::kText)}, {});
    if (c.selectOne) doc.setSelected(1, true);
    PartsClipboard clipboard;
    if (c.clipParts) clipboard.add(Part(PartKind::kLine));
    // A 4 x 4 black picture. With copiedSince, MarkPartsCopy runs after it is set, and the case
    // then expects Paste off even though the picture is still there.
    if (c.clipboardPicture) {
      QImage picture(4, 4, QImage::Format_RGB32);
      picture.fill(Qt::black);
      QApplication::clipboard()->setImage(picture);
      if (c.copiedSince) MarkPartsCopy();
    } else {
      // Text only, which the cases treat as nothing to paste.
      QApplication::clipboard()->setText(QStringLiteral("only text"));
    }
    // Both are ticked in advance so the test can show that StartMenuEnabled unticks them in every
    // case.
    popup("miLock")->setChecked(true);
    popup("miNoPrint")->setChecked(true);
    StartMenuEnabled(bar, doc, clipboard);
    // Cut on mnuEdit and RolLeft on bndStatus are checked as well, so tools of the same name on
    // other bars must follow the selection too.
    for (const char* tool : kSelectionTools) EXPECT_EQ(popup(tool)->isEnabled(), c.selectionTools) << tool;
    EXPECT_EQ(bar.tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditCut"))->isEnabled(), c.selectionTools);
    EXPECT_EQ(bar.tool(QStringLiteral("bndStatus"), QStringLiteral("miStatusRolLeft"))->isEnabled(), c.selectionTools);
    EXPECT_FALSE(popup("miLock")->isChecked());
    EXPECT_FALSE(popup("miNoPrint")->isChecked());
    EXPECT_EQ(bar.tool(QStringLiteral("bndStandard"), QStringLiteral("miEditPaste"))->isEnabled(), c.paste);
    EXPECT_EQ(popup("miEditPaste_R")->isEnabled(), c.paste);
  }
}

// Properties needs exactly one selected part. Data needs a single fixed text, barcode or 2D code
// without a date. Lock and NoPrint are ticked when either selected part carries the flag.
TEST_F(SelectionToolsTest, RightClickTicksLockAndNoPrintAndOffersPrintDataForFixedData) {
  // Each lambda returns a copy of the part with one flag set.
  auto locked = [](PartsRec part) {
    part.iLock = 1;
    return part;
  };
  auto unprinted = [](PartsRec part) {
    part.iNoPrint = 1;
    return part;
  };
  auto dated = [](PartsRec part) {
    part.iDateText = 1;
    return part;
  };
  struct Case {
    const char* name;
    std::vector<PartsRec> parts;
    std::initializer_list<int> selected;
    bool properties, data, lock, noPrint;
  } cases[] = {
      {"a single locked part", {locked(Part(PartKind::kBox))}, {0}, true, false, true, false},
      {"a single unlocked part", {Part(PartKind::kBox)}, {0}, true, false, false, false},
      {"two parts, the first locked", {locked(Part(PartKind::kText)), Part(PartKind::kBox)}, {0, 1}, false, false,
       true, false},
      {"two parts, the second not printed", {Part(PartKind::kText), unprinted(Part(PartKind::kBox))}, {0, 1}, false,
       false, false, true},
      {"fixed text", {Part(PartKind::kText)}, {0}, true, true, false, false},
      {"fixed barcode", {Part(PartKind::kBarcode)}, {0}, true, true, false, false},
      {"fixed 2D code", {Part(PartKind::kBar2D)}, {0}, true, true, false, false},
      {"variable text", {Part(PartKind::kText, DataMode::kVariable)}, {0}, true, false, false, false},
      {"linked barcode", {Part(PartKind::kBarcode, DataMode::kLinked)}, {0}, true, false, false, false},
      {"text with a date", {dated(Part(PartKind::kText))}, {0}, true, false, false, false},
      {"image", {Part(PartKind::kImage)}, {0}, true, false, false, false},
      {"line", {Part(PartKind::kLine)}, {0}, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    put(c.parts, c.selected);
    // StartMenuEnabled runs first because it unticks Lock and NoPrint; ChgRightActBar must then
    // tick them from the selected parts.
    StartMenuEnabled(bar, doc, PartsClipboard());
    ChgRightActBar(bar, doc);
    EXPECT_EQ(popup("miProperties")->isEnabled(), c.properties);
    EXPECT_EQ(popup("miData")->isEnabled(), c.data);
    EXPECT_EQ(popup("miLock")->isChecked(), c.lock);
    EXPECT_EQ(popup("miNoPrint")->isChecked(), c.noPrint);
  }
}

// Each case shows one selected part. The font name is shown without its trailing spaces, the size
// without a needless decimal (9 gives "9", 10.5 gives "10.5"), and out-of-range alignments tick no
// button.
TEST_F(SelectionToolsTest, TextFormatBarShowsTheSingleSelectedTextPart) {
  struct Case {
    const char* name;
    PartsRec part;
    bool boxesEnabled;
    const char* font;
    const char* size;
    QStringList ticked;
  } cases[] = {
      {"bold italic, right, middle", TextPart(QStringLiteral("ＭＳ ゴシック   "), 3, 9, 1, 2), true, "ＭＳ ゴシック", "9",
       {QStringLiteral("miBold"), QStringLiteral("miItalic"), QStringLiteral("miLRRight"), QStringLiteral("miUDCenter")}},
      {"regular, justified, top", TextPart(QStringLiteral("Arial"), 0, 10.5, 3, 0), true, "Arial", "10.5",
       {QStringLiteral("miLRJustify"), QStringLiteral("miUDUpper")}},
      {"italic, centred, bottom", TextPart(QStringLiteral("Arial"), 2, 12, 2, 1), true, "Arial", "12",
       {QStringLiteral("miItalic"), QStringLiteral("miLRCenter"), QStringLiteral("miUDLower")}},
      {"alignments out of range tick none", TextPart(QStringLiteral("Arial"), 1, 8, 7, -1), true, "Arial", "8",
       {QStringLiteral("miBold")}},
      {"a barcode empties and disables the boxes", Part(PartKind::kBarcode), false, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    put({c.part}, {0});
    // These buttons are ticked in advance so each case shows SetPartsToBarInf unticking the ones
    // the part does not have.
    for (const char* tool : {"miBold", "miLRLeft", "miUDLower"}) formText(tool)->setChecked(true);
    SetPartsToBarInf(bar, doc);
    EXPECT_EQ(formText("miFont")->isEnabled(), c.boxesEnabled);
    EXPECT_EQ(formText("miFontSize")->isEnabled(), c.boxesEnabled);
    // The expected font is given as UTF-8 bytes because the first case uses a non-Latin name.
    EXPECT_EQ(bar.comboText(QStringLiteral("miFont")), QString::fromUtf8(c.font));
    EXPECT_EQ(bar.comboText(QStringLiteral("miFontSize")), QLatin1String(c.size));
    EXPECT_EQ(ticked(), c.ticked);
  }
}

// The text boxes are filled only for a single text part without a dot font. Several selected
// parts, or a dot font, disable and empty them and tick nothing.
TEST_F(SelectionToolsTest, TextFormatBarForDotFontsSeveralPartsAndNoSelection) {
  PartsRec dotFont = TextPart(QStringLiteral("Arial"), 1, 8, 0, 0);
  dotFont.iDotFont = 1;
  put({dotFont}, {0});
  SetPartsToBarInf(bar, doc);
  EXPECT_FALSE(formText("miFont")->isEnabled());
  EXPECT_EQ(bar.comboText(QStringLiteral("miFont")), QString());
  EXPECT_EQ(ticked(), QStringList());

  // Two text parts after the dot font: the boxes stay disabled and become empty.
  ResetGlobals();
  put({TextPart(QStringLiteral("Arial"), 3, 8, 1, 0), TextPart(QStringLiteral("Arial"), 3, 8, 1, 0)}, {0, 1});
  // A size is put in the box first, so the check below shows the second call emptying it.
  bar.setComboText(QStringLiteral("miFontSize"), QStringLiteral("10"));
  SetPartsToBarInf(bar, doc);
  EXPECT_FALSE(formText("miFont")->isEnabled());
  EXPECT_EQ(bar.comboText(QStringLiteral("miFontSize")), QString());
  EXPECT_EQ(ticked(), QStringList());

  // Nothing selected: the bar keeps what it showed.
  ResetGlobals();
  put({TextPart(QStringLiteral("Arial"), 3, 8, 1, 0)}, {0});
  // This first call fills the bar from the selected part: Arial, bold italic (style 3), right (1)
  // and top (0).
  SetPartsToBarInf(bar, doc);
  doc.setSelectFlag({});
  // With no part selected, the call leaves the bar as the previous call set it.
  SetPartsToBarInf(bar, doc);
  EXPECT_EQ(bar.comboText(QStringLiteral("miFont")), QStringLiteral("Arial"));
  EXPECT_EQ(ticked(), (QStringList{QStringLiteral("miBold"), QStringLiteral("miItalic"), QStringLiteral("miLRRight"),
                                   QStringLiteral("miUDUpper")}));
}

}  // namespace
