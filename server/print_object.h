#pragma once
// The print object (pPrint): previews and prints the server's document, and the print offsets.

#include "server/dispatch_object.h"

namespace qlt::server {

class PrintObject : public DispatchObject {
 protected:
  std::span<const MemberInfo> members() const override;
  Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) override;
};

}  // namespace qlt::server
