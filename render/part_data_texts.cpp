#include "render/part_data_texts.h"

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

QString RebuildBar2DText(const PartsRec& part) {
  return part.iDataMode == DataMode::kVariable ? part.sBar2DPrint : Bar2DDataText(part);
}

}  // namespace qlt
