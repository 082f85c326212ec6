/*
 * Picks the data field of a barcode or 2D part by its data mode and returns it as stored, without
 * the TrimNull that GetPartsText applies. Any other kind or mode gives empty text.
 */
#include "content/symbol_data_text.h"

namespace qlt {

QString BarDataText(const PartsRec& part) {
  switch (part.iDataMode) {
    case DataMode::kFixed: return part.sBarData;
    case DataMode::kVariable: return part.sBarVarData;
    case DataMode::kLinked: return part.sBarLinkData;
    default: return {};
  }
}

QString Bar2DDataText(const PartsRec& part) {
  switch (part.iDataMode) {
    case DataMode::kFixed: return part.sBar2DData;
    case DataMode::kVariable: return part.sBar2DVarData;
    case DataMode::kLinked: return part.sBar2DLinkData;
    default: return {};
  }
}

QString SymbolDataText(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kBarcode: return BarDataText(part);
    case PartKind::kBar2D: return Bar2DDataText(part);
    default: return {};
  }
}

}  // namespace qlt
