// The entry points of the library: the class factory, registration, the unload test, the variant
// helpers and the collection a client makes for GetInf.

#include <dlfcn.h>
#include <strings.h>

#include <QString>
#include <cstdlib>
#include <new>

#include "platform/user_folders.h"
#include "server/registration/class_registration.h"
#include "server/collection_object.h"
#include "server/dispatch_object.h"
#include "server/host_call.h"
#include "server/last_error.h"
#include "server/qlt_server.h"
#include "server/quillet_object.h"
#include "server/server_start.h"
#include "server/server_thread.h"

namespace qlt::server {

namespace {

int serverLocks = 0;

// The settings that hold the registration cannot be written (VB's "Path/File access error").
constexpr int32_t kErrorPathAccess = 75;

uint32_t FactoryAddRef(QltClassFactory*) { return 1; }
uint32_t FactoryRelease(QltClassFactory*) { return 1; }

// A new object of the class for a client, with the client's reference.
template <typename T>
QltStatus CreateObject(QltObject** object) {
  if (object == nullptr) return QLT_E_INVALID_ARGUMENT;
  *object = nullptr;
  try {
    // The first object starts the server, which asks the print server for its printers.
    const CallFromHost call;
    switch (EnsureServerStarted()) {
      case ServerStarted::kWrongThread: return QLT_E_WRONG_THREAD;
      case ServerStarted::kCannotRun: return QLT_E_CLASS_NOT_AVAILABLE;
      case ServerStarted::kStarted: break;
    }
    *object = (new T)->handOut();
    return QLT_OK;
  } catch (const std::bad_alloc&) {
    return QLT_E_OUT_OF_MEMORY;
  }
}

QltStatus FactoryCreateInstance(QltClassFactory*, QltObject** object) { return CreateObject<QuilletObject>(object); }

QltStatus FactoryLockServer(QltClassFactory*, int32_t lock) {
  if (!OnServerThread()) return QLT_E_WRONG_THREAD;
  serverLocks += lock != 0 ? 1 : (serverLocks > 0 ? -1 : 0);
  return QLT_OK;
}

const QltClassFactoryVtbl kFactoryVtbl = {FactoryAddRef, FactoryRelease, FactoryCreateInstance, FactoryLockServer};
QltClassFactory quilletFactory = {&kFactoryVtbl};

// The file of this library, as the loader found it.
QString LibraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 || info.dli_fname == nullptr) return {};
  return QString::fromLocal8Bit(info.dli_fname);
}

}  // namespace

}  // namespace qlt::server

using namespace qlt::server;

extern "C" {

QltStatus DllGetClassObject(const char* classId, QltClassFactory** factory) {
  if (classId == nullptr || factory == nullptr) return QLT_E_INVALID_ARGUMENT;
  *factory = nullptr;
  if (strcasecmp(classId, QLT_CLSID_QUILLET) != 0) return QLT_E_CLASS_NOT_AVAILABLE;
  if (!OnServerThread()) return QLT_E_WRONG_THREAD;
  *factory = &quilletFactory;
  return QLT_OK;
}

QltStatus DllCanUnloadNow(void) {
  return DispatchObject::LiveObjects() == 0 && serverLocks == 0 ? QLT_OK : QLT_FALSE;
}

QltStatus DllRegisterServer(void) {
  const CallFromHost call;
  const QString path = LibraryPath();
  if (path.isEmpty()) {
    KeepLastError(kErrorPathAccess, QStringLiteral("The library cannot find its own file."));
    return QLT_E_REGISTRATION;
  }
  if (RegisterClass(QStringLiteral(QLT_PROGID_QUILLET), QStringLiteral(QLT_CLSID_QUILLET), QStringLiteral("Quillet"),
                    path) == 0) {
    return QLT_OK;
  }
  KeepLastError(kErrorPathAccess, qlt::UserConfigFolderNeeds());
  return QLT_E_REGISTRATION;
}

QltStatus DllUnregisterServer(void) {
  const CallFromHost call;
  if (UnregisterClass(QStringLiteral(QLT_PROGID_QUILLET), QStringLiteral(QLT_CLSID_QUILLET)) == 0) return QLT_OK;
  KeepLastError(kErrorPathAccess, qlt::UserConfigFolderNeeds());
  return QLT_E_REGISTRATION;
}

void QltVariantInit(QltVariant* variant) {
  if (variant == nullptr) return;
  variant->type = QLT_VT_EMPTY;
  variant->value.r8 = 0;
}

void QltVariantClear(QltVariant* variant) {
  if (variant == nullptr) return;
  if (variant->type == QLT_VT_STR) std::free(variant->value.str);
  if (variant->type == QLT_VT_OBJECT && variant->value.object != nullptr) {
    variant->value.object->vtbl->Release(variant->value.object);
  }
  QltVariantInit(variant);
}

QltStatus QltCreateCollection(QltObject** collection) { return CreateObject<CollectionObject>(collection); }

void QltFreeString(char* text) { std::free(text); }

}  // extern "C"
