#include "tests/support/crowded_label.h"

#include "core/cp932.h"
#include "render/module_symbol_parts.h"
#include "tests/support/document_parts.h"

namespace qlt::test {

std::vector<PartsRec> CrowdedLabelParts(int count) {
  constexpr int16_t kDataMatrix = 3;
  const QString data = QStringLiteral("QUILLET");
  PartsRec first = MakePart(PartKind::kBar2D, QStringLiteral("DM1"), 0, 100, 100, 1000, 1000);
  first.iBar2DKind = kDataMatrix;
  first.iErrLevel = 3;
  first.sBar2DData = data;
  first.iBar2DDataLen = static_cast<int16_t>(AnsiLength(data));
  // The largest cells whose symbol the printer's page still takes.
  const ModuleMatrix symbol = ModuleSymbolOf(first, data).value_or(ModuleMatrix());
  first.iCellSize = static_cast<int16_t>(20000 / (symbol.columns() + 3));
  while (first.iCellSize > 1 && !ModuleSymbolPrintable(first, symbol)) --first.iCellSize;
  std::vector<PartsRec> parts;
  for (int i = 0; i < count; ++i) {
    PartsRec part = first;
    part.sPartsName = QStringLiteral("DM%1").arg(i + 1);
    part.iOrder = static_cast<int16_t>(i);
    part.dPosi_X = 100 + 50 * (i % 10);
    part.dPosi_Y = 100 + 50 * (i / 10);
    SetGeometryFromSize(part);
    parts.push_back(part);
  }
  return parts;
}

}  // namespace qlt::test
