/*
 * Holds the library's four objects. create fetches them in a chain, and each step runs only after
 * the one before it succeeded. The destructor releases every object that was set, in the reverse
 * order of their creation.
 */
#include "bench/library_client.h"

#include <cstring>
#include <initializer_list>

namespace qlt::bench {

LibraryClient::~LibraryClient() {
  for (QltObject* object : {print, parts, form, quillet}) {
    if (object != nullptr) object->vtbl->Release(object);
  }
}

bool LibraryClient::create() {
  QltClassFactory* factory = nullptr;
  // Short-circuits at the first failure. Objects already made stay set and are released by the
  // destructor.
  return DllGetClassObject(QLT_CLSID_QUILLET, &factory) == QLT_OK &&
         factory->vtbl->CreateInstance(factory, &quillet) == QLT_OK && QltQuillet_qltForm(quillet, &form) == QLT_OK &&
         QltQuillet_qltParts(quillet, &parts) == QLT_OK && QltQuillet_qltPrint(quillet, &print) == QLT_OK;
}

bool LibraryClient::load(const char* path) {
  char* loaded = nullptr;
  const QltStatus status = QltForm_FileName(form, path, &loaded);
  return TextIs(status, loaded, "0");
}

bool TextIs(QltStatus status, char* text, const char* expected) {
  const bool same = status == QLT_OK && text != nullptr && std::strcmp(text, expected) == 0;
  // The text is freed whatever the status or comparison.
  QltFreeString(text);
  return same;
}

}  // namespace qlt::bench
