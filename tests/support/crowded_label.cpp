#include "tests/support/crowded_label.h"

#include "core/cp932.h"
#include "render/module_symbol_parts.h"
#include "tests/support/document_parts.h"

namespace qlt::test {

namespace {

// A DataMatrix part of the data, named "DM1".
PartsRec DataMatrixPart(const QString& data) {
  constexpr int16_t kDataMatrix = 3;
  PartsRec part = MakePart(PartKind::kBar2D, QStringLiteral("DM1"), 0, 100, 100, 1000, 1000);
  part.iBar2DKind = kDataMatrix;
  part.iErrLevel = 3;
  part.sBar2DData = data;
  part.iBar2DDataLen = static_cast<int16_t>(AnsiLength(data));
  return part;
}

// `count` copies of the part, named "DM1" onwards, drawn in their order, a little apart.
std::vector<PartsRec> Copies(const PartsRec& first, int count) {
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

}  // namespace

std::vector<PartsRec> CrowdedLabelParts(int count) {
  const QString data = QStringLiteral("QUILLET");
  PartsRec first = DataMatrixPart(data);
  // The largest cells whose symbol the printer's page still takes.
  const ModuleMatrix symbol = ModuleSymbolOf(first, data).value_or(ModuleMatrix());
  first.iCellSize = static_cast<int16_t>(20000 / (symbol.columns() + 3));
  while (first.iCellSize > 1 && !ModuleSymbolPrintable(first, symbol)) --first.iCellSize;
  return Copies(first, count);
}

std::vector<PartsRec> DenseLabelParts(int count) {
  PartsRec first = DataMatrixPart(QString(kDenseSymbolDigits, u'7'));
  first.iCellSize = 1;
  return Copies(first, count);
}

}  // namespace qlt::test
