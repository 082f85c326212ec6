// The table of GS1 application identifiers that the text dialog's assist face shows.

#include "dialogs/ai_table.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

void AiIniTarget(QByteArrayView bytes) {
  const FuzzRun run;
  const std::optional<AiTable> table = ReadAiTable(run.input(bytes, QStringLiteral("AI.INI")));
  if (!table) return;
  // What the grid shows of each row, in both languages.
  for (const AiTableRow& row : table->rows) {
    if (row.identifier.isEmpty()) continue;
    AiElementWords(row.elements, 0);
    AiElementWords(row.elements, 1);
  }
}

}  // namespace qlt::fuzz
