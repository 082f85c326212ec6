#pragma once
// The check of data in escape notation as a barcode type's data check tells it: by the
// notation of the part's type (its descriptor's `escapes`) and the part's code set.

#include <QStringView>
#include <optional>

#include "core/parts_rec.h"
#include "symbology/bar_data_fault.h"
#include "symbology/escapes/escape_faults.h"

namespace qlt {

std::optional<BarDataFault> FindEscapedDataFault(const PartsRec& part, QStringView data, EscapeJudgement judgement);

}  // namespace qlt
