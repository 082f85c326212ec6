// Every command of the editor that changes parts, run as the user runs it (menu items, tools,
// keys, drags on the canvas, dialogs answered OK, the print window's data grid and a print
// run) against one stored document opened through the editor's own open path. For each: the
// undo steps the command takes (one for each part it changes; none for the nudge and for what
// a print writes), the document marked changed, and a canvas equal to a full repaint. A canvas
// that differs is kept in the build folder with its repaint
// (tests/editor/screenshots/part_edit_<row>_shown.png and _repainted.png).

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "dialogs/text_dialog.h"
#include "editor/bar_commands.h"
#include "editor/document_form.h"
#include "editor/editor_services.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/start_app.h"
#include "platform/pdf_printer.h"
#include "print/widgets/print_data_grid.h"
#include "print/widgets/print_window.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/opened_editor.h"
#include "tests/editor/recording_runner.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/wait_until.h"

namespace {

using namespace qlt;

// The document every row starts from: a frame round a heading, a serial number with its
// Code 128 linked to it, a box over the heading's end, a text of print-time data and a Code 128
// of fixed data, each lying over one or more of the others.
QString StoredDocument() { return QStringLiteral(EDITOR_TEST_DOCUMENTS "/overlapping_parts.qlt"); }

class PartEditCommandsTest : public testing::Test {
 protected:
  PartEditCommandsTest() {
    test::UsePrivateRuntimeFolder();
    ResetGlobals();
  }
  ~PartEditCommandsTest() override {
    editor_.reset();
    ResetGlobals();
  }

  // The stored document opened afresh in a new editor, nothing selected and no step recorded.
  void reopen() {
    editor_.reset();
    editor_ = std::make_unique<test::OpenedEditor>();
    ASSERT_TRUE(editor_->open(StoredDocument()));
    ASSERT_NE(main().currentDocument(), nullptr);
    main().undoHistory().clear();
    ASSERT_FALSE(doc().isChanged()) << "the document as its file holds it";
  }

  MainWindow& main() { return editor_->main; }
  DocumentForm& window() { return *main().currentDocument(); }
  const Document& doc() { return window().document(); }

  // The part of that name; -1 when none has it.
  int16_t named(const QString& name) {
    for (int16_t n = 0; n < CountParts(doc().partList()); ++n) {
      if (doc().part(n).sPartsName == name) return n;
    }
    ADD_FAILURE() << "no part named " << name.toStdString();
    return -1;
  }
  QPointF middle(const QString& name) {
    const PartsRec& part = doc().part(named(name));
    return {(part.dPosi_X + part.dPosi_X2) / 2, (part.dPosi_Y + part.dPosi_Y2) / 2};
  }
  // The canvas pixel of a point of the label in twips at 100 %, at the window's zoom.
  QPointF pixel(QPointF twips) {
    const LayoutCanvas& canvas = window().canvas();
    return QPointF(canvas.pixelX(canvas.atZoom(twips.x())), canvas.pixelY(canvas.atZoom(twips.y())));
  }

  void mouse(QEvent::Type type, QPointF twips, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget& canvas = window().canvas();
    const QPointF at = pixel(twips);
    QMouseEvent event(type, at, canvas.mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(&canvas, &event);
  }
  // A left click on the part's middle; with Ctrl it joins the selection.
  void click(const char* name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at = middle(QLatin1String(name));
    mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, modifiers);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
  }
  // A left drag from one point to another through four steps.
  void drag(QPointF from, QPointF to) {
    mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int s = 1; s <= 4; ++s) mouse(QEvent::MouseMove, from + (to - from) * s / 4, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &up);
  }
  // An item of a menu of the menu bar chosen.
  void choose(const char* menu, const char* item) {
    QAction* action = main().bar().tool(QLatin1String(menu), QLatin1String(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
  void tool(const char* name) { BarToolClick(main(), QLatin1String(name)); }

  // File > Print, the print window answered by `act` (which closes it).
  void print(const std::function<void(PrintWindow&)>& act) {
    test::RecordingRunner runner;
    runner.script = [&act](QDialog& dialog) {
      auto* window = dynamic_cast<PrintWindow*>(&dialog);
      ASSERT_NE(window, nullptr) << dialog.objectName().toStdString();
      act(*window);
    };
    choose("mnuFile", "miFilePrint");
    EXPECT_EQ(runner.shown, QStringList{QStringLiteral("frmPrint")});
  }

  // The canvas held against a full repaint; both kept when they differ.
  void expectFullRepaint(const std::string& row) {
    const QImage shown = window().canvas().image().copy();
    window().Cls();
    window().RedrawLayout();
    const QImage repainted = window().canvas().image();
    const int differing = test::DifferentPixels(shown, repainted);
    EXPECT_EQ(differing, 0) << "pixels of the canvas that a full repaint draws otherwise";
    if (differing == 0) return;
    const QString folder = QStringLiteral(EDITOR_SCREENSHOTS);
    QDir().mkpath(folder);
    const QString stem = folder + QStringLiteral("/part_edit_") + QString::fromStdString(row);
    shown.save(stem + QStringLiteral("_shown.png"));
    repainted.save(stem + QStringLiteral("_repainted.png"));
  }

  test::PrivateFolders folders_;
  test::RecordingMessageSink messages_;
  std::unique_ptr<test::OpenedEditor> editor_;
};

TEST_F(PartEditCommandsTest, EveryCommandTakesItsStepsMarksTheDocumentAndLeavesTheCanvasAsARepaint) {
  struct Row {
    std::string name;
    std::function<void()> command;
    int steps;
  };
  const std::vector<Row> rows = {
      {"delete_key", [&] { click("Heading"); key(Qt::Key_Delete); }, 1},
      {"delete_menu", [&] { click("Item"); choose("mnuEdit", "miEditClear"); }, 1},
      {"cut_menu", [&] { click("Code"); choose("mnuEdit", "miEditCut"); }, 1},
      {"copy_paste_keys",
       [&] {
         click("Heading");
         click("Stamp", Qt::ControlModifier);
         key(Qt::Key_C, Qt::ControlModifier);
         key(Qt::Key_V, Qt::ControlModifier);
       },
       2},
      {"align_left_menu",
       [&] {
         click("Stamp");
         click("Item", Qt::ControlModifier);
         choose("mnuFormat", "miStatAlignLeft");
       },
       2},
      {"rotate_right_menu", [&] { click("Code"); choose("mnuFormat", "miStatusRolRight"); }, 1},
      // The drawing order is not undone.
      {"bring_to_front_menu", [&] { click("Heading"); choose("mnuFormat", "miStatusFront"); }, 0},
      {"send_to_back_menu", [&] { click("Stamp"); choose("mnuFormat", "miStatusBack"); }, 0},
      {"bold_tool", [&] { click("Heading"); tool("miBold"); }, 1},
      {"drag_move",
       [&] {
         click("Stamp");
         drag(middle(QStringLiteral("Stamp")), middle(QStringLiteral("Stamp")) + QPointF(400, 300));
       },
       1},
      {"drag_resize",
       [&] {
         click("Stamp");
         const PartsRec& stamp = doc().part(named(QStringLiteral("Stamp")));
         const QPointF rightHandle(stamp.dPosi_X2, (stamp.dPosi_Y + stamp.dPosi_Y2) / 2);
         drag(rightHandle, rightHandle + QPointF(700, 0));
       },
       1},
      {"draw_box", [&] { tool("miInsertBox"); drag({1500, 500}, {2800, 1400}); }, 1},
      // The nudge changes the document without a step.
      {"nudge_keys", [&] { click("Stamp"); key(Qt::Key_Right, Qt::ControlModifier); }, 0},
      {"text_dialog_ok",
       [&] {
         click("Heading");
         test::RecordingRunner runner;
         runner.script = [](QDialog& dialog) {
           auto& text = dynamic_cast<TextPartDialog&>(dialog);
           text.txtData->setText(QStringLiteral("CHANGED HEADING"));
           text.okClicked();
         };
         choose("mnuFormat", "miFormatText");
         EXPECT_EQ(runner.shown.size(), 1U);
       },
       1},
      {"undo_then_redo",
       [&] {
         click("Stamp");
         drag(middle(QStringLiteral("Stamp")), middle(QStringLiteral("Stamp")) + QPointF(-600, 400));
         key(Qt::Key_Z, Qt::ControlModifier);
         choose("mnuEdit", "miEditRedo");
       },
       1},
      // What the print window writes into the parts is not undone.
      {"print_data_grid",
       [&] {
         print([](PrintWindow& window) {
           window.grid().setCellText(3, 1, QStringLiteral("ITEM-2"));
           window.cancelClicked();
         });
       },
       0},
      {"print_run_numbering",
       [&] {
         print([](PrintWindow& window) {
           window.controls().txtCount->setText(QStringLiteral("3"));
           window.startClicked();
           EXPECT_TRUE(test::WaitUntil([&window] {
             QCoreApplication::processEvents();
             return !window.printing();
           }));
           window.cancelClicked();
         });
       },
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reopen();
    if (HasFatalFailure()) return;
    const std::vector<PartsRec> before = test::PartsOf(doc());
    row.command();
    EXPECT_NE(test::PartsOf(doc()), before) << "the command changed no part";
    EXPECT_EQ(static_cast<int>(main().undoHistory().steps().size()), row.steps);
    EXPECT_TRUE(doc().isChanged());
    expectFullRepaint(row.name);
  }
}

}  // namespace
