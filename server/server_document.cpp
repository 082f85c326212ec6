#include "server/server_document.h"

#include <memory>

#include "platform/reset_with_globals.h"
#include "server/server_job.h"

namespace qlt::server {

namespace {

std::unique_ptr<ServerDocument>& Held() {
  static std::unique_ptr<ServerDocument> held = std::make_unique<ServerDocument>();
  return held;
}

// A job still open on the document goes with it, printing nothing.
const ResetWithGlobals kResetDocument([] {
  CurrentServerJob().drop();
  Held() = std::make_unique<ServerDocument>();
});

}  // namespace

ServerDocument& ProcessDocument() { return *Held(); }

}  // namespace qlt::server
