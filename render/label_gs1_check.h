#pragma once
// The GS1 data of a part on one label, checked before the label's symbol is drawn: on the
// printer's page a refusal stops the print before that label, on a preview the part is left
// undrawn; either way the words name the part, the label, the identifier and, for a check
// digit, the right one.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"

namespace qlt {

// Nothing when the part's symbol carries no GS1 data or sound GS1 data (content/part_gs1_data.h);
// otherwise, in the language of LangFlag, the message that tells the fault, then on a line of
// its own the part n (its record given), the label and why.
std::optional<QString> FindLabelGs1Error(const PartsRec& part, int16_t n, int32_t label, const QString& data);

}  // namespace qlt
