/*
 * Keeps the hooks the document reader calls in a named service slot. Until hooks are installed, or
 * after nullptr is installed, a static instance of the base class answers with its plain
 * behaviour.
 */
#include "core/document_load_hooks.h"
#include "platform/service_slot.h"

#include "core/cp932.h"

namespace qlt {

namespace {

DocumentLoadHooks& PlainHooks() {
  static DocumentLoadHooks hooks;
  return hooks;
}

ServiceSlot<DocumentLoadHooks> installed("documentLoadHooks");

}  // namespace

// The length of the data as written, with no escapes resolved, narrowed to int16_t.
int16_t DocumentLoadHooks::resolvedDataLength(const QString& data) { return static_cast<int16_t>(AnsiLength(data)); }

DocumentLoadHooks& CurrentDocumentLoadHooks() { return installed.orFallback(PlainHooks()); }

DocumentLoadHooks* SetDocumentLoadHooks(DocumentLoadHooks* hooks) {
  return installed.replace(hooks);
}

}  // namespace qlt
