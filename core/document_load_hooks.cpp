#include "core/document_load_hooks.h"

#include "core/cp932.h"

namespace qlt {

namespace {

DocumentLoadHooks& PlainHooks() {
  static DocumentLoadHooks hooks;
  return hooks;
}

DocumentLoadHooks* installed = nullptr;

}  // namespace

int16_t DocumentLoadHooks::resolvedDataLength(const QString& data) { return static_cast<int16_t>(AnsiLength(data)); }

DocumentLoadHooks& CurrentDocumentLoadHooks() { return installed != nullptr ? *installed : PlainHooks(); }

DocumentLoadHooks* SetDocumentLoadHooks(DocumentLoadHooks* hooks) {
  DocumentLoadHooks* previous = installed;
  installed = hooks;
  return previous;
}

}  // namespace qlt
