#include "server/server_document.h"

#include "server/server_job.h"

namespace qlt::server {

ServerDocument::~ServerDocument() {
  if (!CurrentServerJob().prints(document)) return;
  // The job's last pages are drawn from the document, which lives until the job ends.
  EndJobLeftOpen();
}

}  // namespace qlt::server
