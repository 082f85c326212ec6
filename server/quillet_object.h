#pragma once
// The creatable class Quillet: its document, its form, parts and print objects (made on first
// use, the same ones for the object's life), which share the document, and the collection that
// holds them.

#include <memory>

#include "server/dispatch_object.h"
#include "server/server_document.h"

namespace qlt::server {

class QuilletObject : public DispatchObject {
 public:
  // Reads the language from the settings and makes the three worker objects.
  QuilletObject();

  DispatchRef qltForm();
  DispatchRef qltParts();
  DispatchRef qltPrint();
  DispatchRef partsCollection();

  // The object's document, which its form, parts and print objects share.
  ServerDocument& document() { return *document_; }

 protected:
  std::span<const MemberInfo> members() const override;
  Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) override;

 private:
  std::shared_ptr<ServerDocument> document_;
  DispatchRef collection_;
  DispatchRef form_;
  DispatchRef parts_;
  DispatchRef print_;
};

}  // namespace qlt::server
