#include "server/dispatch_object.h"

#include <exception>
#include <new>

#include "server/host_call.h"
#include "server/last_error.h"
#include "server/server_thread.h"

namespace qlt::server {

namespace {

int liveObjects = 0;
void (*allReleased)() = nullptr;

constexpr int32_t kErrorInternal = 51;

DispatchObject* Owner(QltObject* self) { return DispatchObject::FromInterface(self); }

uint32_t VtblAddRef(QltObject* self) {
  DispatchObject* object = Owner(self);
  return object == nullptr ? 0 : object->ClientAddRef();
}

uint32_t VtblRelease(QltObject* self) {
  DispatchObject* object = Owner(self);
  // The last release may send a job left open to the printer.
  const CallFromHost call;
  return object == nullptr ? 0 : object->ClientRelease();
}

QltStatus VtblGetIDOfName(QltObject* self, const char* name, int32_t* dispId) {
  DispatchObject* object = Owner(self);
  if (object == nullptr || name == nullptr || dispId == nullptr) return QLT_E_INVALID_ARGUMENT;
  if (!OnServerThread()) return QLT_E_WRONG_THREAD;
  const MemberInfo* member = object->memberByName(name);
  if (member == nullptr) return QLT_E_UNKNOWN_NAME;
  *dispId = member->dispId;
  return QLT_OK;
}

QltStatus VtblGetMemberKind(QltObject* self, int32_t dispId, int32_t* kind) {
  DispatchObject* object = Owner(self);
  if (object == nullptr || kind == nullptr) return QLT_E_INVALID_ARGUMENT;
  if (!OnServerThread()) return QLT_E_WRONG_THREAD;
  const MemberInfo* member = object->memberById(dispId);
  if (member == nullptr) return QLT_E_MEMBER_NOT_FOUND;
  *kind = member->kind;
  return QLT_OK;
}

QltStatus VtblInvoke(QltObject* self, int32_t dispId, int32_t flags, QltVariant* args, int32_t argCount,
                     QltVariant* result, QltErrorInfo* error) {
  DispatchObject* object = Owner(self);
  if (object == nullptr || argCount < 0 || (argCount > 0 && args == nullptr)) return QLT_E_INVALID_ARGUMENT;
  const CallFromHost call;
  return object->invoke(dispId, flags, args, argCount, result, error);
}

const QltObjectVtbl kObjectVtbl = {VtblAddRef, VtblRelease, VtblGetIDOfName, VtblGetMemberKind, VtblInvoke};

// What the interface of a released object answers.
uint32_t ReleasedCount(QltObject*) { return 0; }
QltStatus ReleasedName(QltObject*, const char*, int32_t*) { return QLT_E_RELEASED; }
QltStatus ReleasedKind(QltObject*, int32_t, int32_t*) { return QLT_E_RELEASED; }
QltStatus ReleasedInvoke(QltObject*, int32_t, int32_t, QltVariant*, int32_t, QltVariant*, QltErrorInfo*) {
  return QLT_E_RELEASED;
}

const QltObjectVtbl kReleasedVtbl = {ReleasedCount, ReleasedCount, ReleasedName, ReleasedKind, ReleasedInvoke};

// The interfaces of released objects that clients were given: kept for the life of the process
// (a client may still call them), and reachable, so that a leak checker does not count them.
std::vector<void*>& ReleasedInterfaces() {
  static auto* kept = new std::vector<void*>;
  return *kept;
}

// Numbers the member changed go back into the client's variants of the same type.
void WriteBack(const Value& value, QltVariant& variant) {
  const auto* number = std::get_if<int16_t>(&value);
  if (number == nullptr) return;
  switch (variant.type) {
    case QLT_VT_I2: variant.value.i2 = *number; break;
    case QLT_VT_I4: variant.value.i4 = *number; break;
    case QLT_VT_R8: variant.value.r8 = *number; break;
    default: break;
  }
}

// The error of a failed member call: in the caller's error info, cut to fit, and whole as the
// thread's last error.
void Failed(QltErrorInfo* error, int32_t number, const QString& description) {
  ReportError(error, number, description);
  KeepLastError(number, description);
}

}  // namespace

void SetAllReleasedHandler(void (*handler)()) { allReleased = handler; }

DispatchObject::DispatchObject() : interface_(new Interface{QltObject{&kObjectVtbl}, this}) { ++liveObjects; }

DispatchObject::~DispatchObject() {
  if (handedOut_) {
    interface_->object.vtbl = &kReleasedVtbl;
    interface_->owner = nullptr;
    ReleasedInterfaces().push_back(interface_);
  } else {
    delete interface_;
  }
  if (--liveObjects == 0 && allReleased != nullptr) allReleased();
}

QltObject* DispatchObject::handOut() {
  AddRef();
  ++clientReferences_;
  handedOut_ = true;
  interface_->object.vtbl = &kObjectVtbl;
  return &interface_->object;
}

uint32_t DispatchObject::ClientAddRef() {
  if (!OnServerThread()) return clientReferences_;
  ++clientReferences_;
  AddRef();
  return clientReferences_;
}

uint32_t DispatchObject::ClientRelease() {
  // A release the client does not hold a reference for would take one of the server's own.
  if (!OnServerThread() || clientReferences_ == 0) return clientReferences_;
  const uint32_t left = --clientReferences_;
  // The client's pointer refuses every call from now on, even while the server still holds the
  // object; handing the object out again makes it answer again.
  if (left == 0) interface_->object.vtbl = &kReleasedVtbl;
  Release();
  return left;
}

uint32_t DispatchObject::AddRef() {
  if (!OnServerThread()) return references_;
  return ++references_;
}

uint32_t DispatchObject::Release() {
  // Another thread's release would run the clean-up there: it is refused like every other call.
  if (!OnServerThread() || references_ == 0) return references_;
  const uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

DispatchObject* DispatchObject::FromInterface(QltObject* object) {
  if (object == nullptr || object->vtbl != &kObjectVtbl) return nullptr;
  return reinterpret_cast<Interface*>(object)->owner;
}

const MemberInfo* DispatchObject::memberByName(const char* name) const {
  for (const MemberInfo& member : members()) {
    if (strcasecmp(member.name, name) == 0) return &member;
  }
  return nullptr;
}

const MemberInfo* DispatchObject::memberById(int32_t dispId) const {
  for (const MemberInfo& member : members()) {
    if (member.dispId == dispId) return &member;
  }
  return nullptr;
}

QltStatus DispatchObject::invoke(int32_t dispId, int32_t flags, QltVariant* args, int32_t argCount,
                                 QltVariant* result, QltErrorInfo* error) {
  if (!OnServerThread()) return QLT_E_WRONG_THREAD;
  const MemberInfo* member = memberById(dispId);
  if (member == nullptr || (member->calls & flags) == 0) return QLT_E_MEMBER_NOT_FOUND;
  if (argCount > member->maxArgs) return QLT_E_BAD_ARGUMENT_COUNT;
  if (result != nullptr) QltVariantInit(result);
  // Every run-time failure inside the member stays a failure of this call.
  try {
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(member->maxArgs));
    for (int32_t i = 0; i < argCount; ++i) values.push_back(FromVariant(args[i]));
    values.resize(static_cast<std::size_t>(member->maxArgs), Missing{});
    for (int i = 0; i < member->requiredArgs; ++i) {
      if (IsMissing(values[static_cast<std::size_t>(i)])) return QLT_E_BAD_ARGUMENT_COUNT;
    }
    const Value answer = call(*member, flags, values);
    for (int32_t i = 0; i < argCount; ++i) WriteBack(values[static_cast<std::size_t>(i)], args[i]);
    if (result != nullptr) ToVariant(answer, *result);
    return QLT_OK;
  } catch (const AutomationError& failure) {
    Failed(error, failure.number, failure.description);
  } catch (const std::bad_alloc&) {
    return QLT_E_OUT_OF_MEMORY;
  } catch (const std::exception& failure) {
    Failed(error, kErrorInternal, QString::fromLocal8Bit(failure.what()));
  }
  return QLT_E_EXCEPTION;
}

int DispatchObject::LiveObjects() { return liveObjects; }

}  // namespace qlt::server

namespace qlt::server {

DispatchRef::DispatchRef(DispatchObject* object) : object_(object) {
  if (object_ != nullptr) object_->AddRef();
}

DispatchRef::DispatchRef(const DispatchRef& other) : DispatchRef(other.object_) {}

DispatchRef::~DispatchRef() {
  if (object_ != nullptr) object_->Release();
}

}  // namespace qlt::server
