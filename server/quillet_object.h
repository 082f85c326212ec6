#pragma once
// The creatable class Quillet: its form, parts and print objects (made on first use, the same
// ones for the object's life), which work on the process' document (server_document.h), and the
// collection that holds them.

#include "server/dispatch_object.h"

namespace qlt::server {

class QuilletObject : public DispatchObject {
 public:
  // Reads the language from the settings and makes the three worker objects.
  QuilletObject();

  DispatchRef qltForm();
  DispatchRef qltParts();
  DispatchRef qltPrint();
  DispatchRef partsCollection();

 protected:
  std::span<const MemberInfo> members() const override;
  Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) override;

 private:
  DispatchRef collection_;
  DispatchRef form_;
  DispatchRef parts_;
  DispatchRef print_;
};

}  // namespace qlt::server
