// What the editor's print window takes of per-print data is what its Save writes: a stored
// EAN-128 whose data the document keeps in 50 bytes, opened as the program opens it, GS1 data
// typed key by key into the print window's grid with one and with three FNC1, more bytes as
// written than the document keeps. The cell takes no byte past them and says so; the window
// closed keeps the cell's data, File > Save writes it whole, and the document opened again in a
// new editor prints a symbol that reads that data.

#include <QAction>
#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/widgets/refused_keys.h"
#include "editor/document_form.h"
#include "editor/main_bar.h"
#include "print/widgets/print_window.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/opened_editor.h"
#include "tests/editor/recording_runner.h"
#include "tests/print/grid_data_document.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

int beeps = 0;

void Choose(MainWindow& main, const char* menu, const char* item) {
  QAction* action = main.bar().tool(QLatin1String(menu), QLatin1String(item));
  ASSERT_NE(action, nullptr) << item;
  ASSERT_TRUE(action->isEnabled()) << item;
  action->trigger();
}

TEST(EditorGridDataSaveTest, SaveWritesWholeWhatThePrintWindowsGridTookAndTheLabelPrintsIt) {
  test::UsePrivateRuntimeFolder();
  test::PrivateFolders folders;
  QTemporaryDir dir;
  const RefusedKeyBeep desktop = SetRefusedKeyBeep([] { ++beeps; });
  for (const test::TypedGs1Data& row : test::TypedGs1Rows()) {
    SCOPED_TRACE(row.name);
    ResetGlobals();
    test::RecordingMessageSink messages;
    const QString path = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".qlt"));
    ASSERT_TRUE(test::WriteGs1GridDocument(path));
    QString taken;
    {
      auto editor = std::make_unique<test::OpenedEditor>();
      ASSERT_TRUE(editor->open(path));
      beeps = 0;
      test::RecordingRunner runner;
      runner.script = [&](QDialog& dialog) {
        auto* window = dynamic_cast<PrintWindow*>(&dialog);
        ASSERT_NE(window, nullptr) << dialog.objectName().toStdString();
        PrintDataGrid& grid = window->grid();
        ASSERT_EQ(grid.cellText(1, 1), test::kGs1Part);
        taken = test::TypeIntoDataCell(grid, 1, row.typed);
        EXPECT_EQ(test::RefusalWords(*grid.vaSpread()),
                  QStringLiteral("The document keeps at most 50 bytes of this data (escapes count as written)"));
        window->cancelClicked();
      };
      Choose(editor->main, "mnuFile", "miFilePrint");
      ASSERT_EQ(runner.shown, QStringList{QStringLiteral("frmPrint")});
      EXPECT_EQ(taken, LeftAnsi(row.typed, 50));
      EXPECT_EQ(beeps, AnsiLength(row.typed) - 50) << "each key past the 50 bytes is refused";
      Choose(editor->main, "mnuFile", "miFileSave");
      EXPECT_TRUE(messages.shown.empty());
    }
    const std::optional<test::ReadBack> stored = test::ReadDocument(path);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->parts.front().sBarVarData, taken);

    test::OpenedEditor reopened;
    ASSERT_TRUE(reopened.open(path));
    ASSERT_NE(reopened.main.currentDocument(), nullptr);
    EXPECT_EQ(test::PrintedGs1Text(reopened.main.currentDocument()->document()).toStdString(),
              test::Gs1Reading(taken).toStdString());
  }
  SetRefusedKeyBeep(desktop);
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
