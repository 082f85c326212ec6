#include "server/server_document.h"

#include "server/server_job.h"

namespace qlt::server {

namespace {

// The slot the server's routines have always worked in.
constexpr int kServerSlot = 0;

}  // namespace

ServerDocument::~ServerDocument() {
  if (!CurrentServerJob().prints(document)) return;
  // The job's last pages are drawn from the document: it is lent to its slot until the job ends.
  const ServerDocumentInUse inUse(*this);
  EndJobLeftOpen();
}

ServerDocumentInUse::ServerDocumentInUse(ServerDocument& doc) : lending_(kServerSlot, doc.document) {}

ServerDocumentInUse::~ServerDocumentInUse() = default;

}  // namespace qlt::server
