// What QuilletLight's grid takes of per-print data is what its File > Open writes back: a stored
// EAN-128 whose data the document keeps in 50 bytes, GS1 data typed into its cell key by key with
// one and with three FNC1, more bytes as written than the document keeps. The cell takes no byte
// past them and says so; File > Open writes the document back with the cell's data whole, and the
// document opened again prints a symbol that reads that data.

#include <gtest/gtest.h>

#include "core/cp932.h"
#include "core/globals.h"
#include "core/widgets/refused_keys.h"
#include "light/light_document.h"
#include "print/widgets/print_data_grid.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/light/light_fixture.h"
#include "tests/print/grid_data_document.h"

namespace qlt {
namespace {

class GridDataSaveTest : public test::LightTest {};

int beeps = 0;

TEST_F(GridDataSaveTest, FileOpenWritesBackWholeWhatTheGridTookAndTheLabelPrintsIt) {
  InitCtrlCodeTable();  // the escapes, as the program's start reads them
  LangFlag = 1;
  const RefusedKeyBeep desktop = SetRefusedKeyBeep([] { ++beeps; });
  for (const test::TypedGs1Data& row : test::TypedGs1Rows()) {
    SCOPED_TRACE(row.name);
    const QString path = dir.filePath(QString::fromLatin1(row.name) + QStringLiteral(".qlt"));
    ASSERT_TRUE(test::WriteGs1GridDocument(path));
    start(path);
    PrintDataGrid& grid = window->grid();
    ASSERT_EQ(grid.cellText(1, 1), test::kGs1Part);
    beeps = 0;
    const QString taken = test::TypeIntoDataCell(grid, 1, row.typed);
    EXPECT_EQ(taken, LeftAnsi(row.typed, 50));
    EXPECT_EQ(beeps, AnsiLength(row.typed) - 50) << "each key past the 50 bytes is refused";
    EXPECT_EQ(test::RefusalWords(*grid.vaSpread()),
              QStringLiteral("The document keeps at most 50 bytes of this data (escapes count as written)"));

    scripted.scriptAnswer(std::nullopt);  // the open box cancelled, after the write-back
    window->PrintBarToolClick(QStringLiteral("miFileOpen"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(test::StoredPartData(path, test::kGs1Part, &PartsRec::sBarVarData), taken);
    window.reset();

    Document reopened;
    ASSERT_EQ(light::OpenDocument(reopened, path), 0);
    EXPECT_EQ(test::PrintedGs1Text(reopened).toStdString(), test::Gs1Reading(taken).toStdString());
  }
  SetRefusedKeyBeep(desktop);
}

}  // namespace
}  // namespace qlt
