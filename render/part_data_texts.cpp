/*
 * Chooses by data mode which text a 2D part's pictures are rebuilt from.
 */
#include "render/part_data_texts.h"

namespace qlt {

QString RebuildBar2DText(const PartsRec& part) {
  return part.iDataMode == DataMode::kVariable ? part.sBar2DPrint : Bar2DDataText(part);
}

}  // namespace qlt
