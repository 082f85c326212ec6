/*
 * Runs the escape check with the notation named by the part's bar type descriptor and the part's
 * code set, and turns the result into a BarDataFault.
 */
#include "symbology/escapes/escaped_data_fault.h"

#include "symbology/bar_type_descriptor.h"

namespace qlt {

std::optional<BarDataFault> FindEscapedDataFault(const PartsRec& part, QStringView data, EscapeJudgement judgement) {
  const BarTypeDescriptor* descriptor = FindBarType(part.iBarType);
  // A bar type without a descriptor is reported as having no fault. A result of -2 maps to
  // kEvenDigits, and every other result maps to kWrongData.
  if (descriptor == nullptr) return std::nullopt;
  const std::optional<EscapeFault> fault = FindEscapeFault(data, part.iCode128Set, descriptor->escapes, judgement);
  if (!fault) return std::nullopt;
  return BarDataFault{fault->result == -2 ? BarDataFault::kEvenDigits : BarDataFault::kWrongData, fault->reason};
}

}  // namespace qlt
