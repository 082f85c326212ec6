#pragma once
// The base of the Quillet object's form, parts and print objects: each holds the document they
// share, for as long as a client holds it.

#include <memory>
#include <utility>

#include "server/dispatch_object.h"
#include "server/server_document.h"

namespace qlt::server {

class DocumentObject : public DispatchObject {
 public:
  explicit DocumentObject(std::shared_ptr<ServerDocument> document) : document_(std::move(document)) {}

 protected:
  ServerDocument& document() const { return *document_; }

 private:
  std::shared_ptr<ServerDocument> document_;
};

}  // namespace qlt::server
