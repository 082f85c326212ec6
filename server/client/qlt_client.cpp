#include "server/qlt_client.h"

#include <dlfcn.h>

#include <QString>
#include <cstring>

#include "server/registration/class_registration.h"

namespace {

using GetClassObject = QltStatus (*)(const char*, QltClassFactory**);

// Makes this helper's exported names the process's own as it is loaded, before any server
// library, so that a library loaded after it takes the helper's flag of having told where the
// settings are kept (user_folders.cpp) and the process says it once. A C client linked with the
// helper has them so already; one that loaded it by hand (Python's ctypes) would have them as the
// helper's alone.
__attribute__((constructor)) void ShareExportedNames() {
  static const char kInThisHelper = 0;
  Dl_info self{};
  if (dladdr(&kInThisHelper, &self) == 0 || self.dli_fname == nullptr) return;
  // The helper then stays loaded for the life of the process.
  dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL);
}

}  // namespace

extern "C" {

QltStatus QltCreateObject(const char* progId, QltObject** object) {
  if (progId == nullptr || object == nullptr) return QLT_E_INVALID_ARGUMENT;
  *object = nullptr;
  const std::optional<qlt::server::RegisteredClass> found = qlt::server::FindRegisteredClass(QString::fromUtf8(progId));
  if (!found) return QLT_E_CLASS_NOT_AVAILABLE;
  // The library stays loaded for the life of the process: it runs Qt, which is never unloaded.
  void* library = dlopen(found->libraryPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_NODELETE);
  if (library == nullptr) return QLT_E_CLASS_NOT_AVAILABLE;
  const auto getClassObject = reinterpret_cast<GetClassObject>(dlsym(library, "DllGetClassObject"));
  if (getClassObject == nullptr) return QLT_E_CLASS_NOT_AVAILABLE;
  QltClassFactory* factory = nullptr;
  QltStatus status = getClassObject(found->classId.toUtf8().constData(), &factory);
  if (status != QLT_OK) return status;
  status = factory->vtbl->CreateInstance(factory, object);
  factory->vtbl->Release(factory);
  return status;
}

QltStatus QltServerLibraryPath(const char* progId, char* path, int32_t size) {
  if (progId == nullptr || path == nullptr || size < 1) return QLT_E_INVALID_ARGUMENT;
  const std::optional<qlt::server::RegisteredClass> found = qlt::server::FindRegisteredClass(QString::fromUtf8(progId));
  if (!found) return QLT_E_CLASS_NOT_AVAILABLE;
  const QByteArray utf8 = found->libraryPath.toUtf8();
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(utf8.size()), static_cast<std::size_t>(size - 1));
  std::memcpy(path, utf8.constData(), length);
  path[length] = '\0';
  return QLT_OK;
}

}  // extern "C"
