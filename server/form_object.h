#pragma once
// The form object (pForm): loads the document and sets the printer, the paper, the printer
// checks and the printer-model values of its page record.

#include "server/dispatch_object.h"

namespace qlt::server {

class FormObject : public DispatchObject {
 protected:
  std::span<const MemberInfo> members() const override;
  Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) override;
};

}  // namespace qlt::server
