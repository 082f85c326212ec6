#pragma once
// Reading the members' arguments: an optional Variant is nothing when left out.

#include <QString>
#include <optional>

#include "server/automation_value.h"

namespace qlt::server {

inline std::optional<QString> OptionalText(const Value& value) {
  if (IsMissing(value)) return std::nullopt;
  return ToText(value);
}

inline std::optional<int16_t> OptionalLeadingInteger(const Value& value) {
  if (IsMissing(value)) return std::nullopt;
  return LeadingInteger(value);
}

// An optional Integer argument with a default.
inline int16_t IntegerOr(const Value& value, int16_t whenMissing) {
  return IsMissing(value) ? whenMissing : ToInteger(value);
}

// The first dispatch id of each worker class; its members count up from it.
inline constexpr int32_t kFirstWorkerMember = 0x60030000;

}  // namespace qlt::server
