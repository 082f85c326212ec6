#pragma once
// The parts object (pParts): data, printing, text size and picture of the named parts of the
// server's document, and the list of the named parts.

#include "server/dispatch_object.h"

namespace qlt::server {

class PartsObject : public DispatchObject {
 protected:
  std::span<const MemberInfo> members() const override;
  Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) override;
};

}  // namespace qlt::server
