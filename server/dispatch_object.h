#pragma once
// The base of every object the server hands to clients: reference counting, the function table
// of the C interface, late binding by member name, and the calling of a member with its
// arguments checked against the member's table.

#include <cstdint>
#include <span>
#include <vector>

#include "server/automation_value.h"
#include "server/qlt_server.h"

namespace qlt::server {

// One member of a class, as its table lists it.
struct MemberInfo {
  const char* name;
  int32_t dispId;
  int32_t kind;   // QLT_MEMBER_METHOD or QLT_MEMBER_PROPERTY
  int32_t calls;  // the QLT_INVOKE_* ways it may be called
  int requiredArgs;
  int maxArgs;
};

class DispatchObject {
 public:
  DispatchObject();
  virtual ~DispatchObject();
  DispatchObject(const DispatchObject&) = delete;
  DispatchObject& operator=(const DispatchObject&) = delete;

  // A new object starts without references; the first holder takes one. The server's own
  // holders (DispatchRef) count here.
  uint32_t AddRef();
  uint32_t Release();

  // The interface handed to a client, with one reference for it. Once handed out, the
  // interface outlives the object: when the client has released every reference it was given
  // (or the object is gone), the interface refuses every call, so that a client holding it on
  // never reaches freed memory nor takes a reference the server holds.
  QltObject* handOut();
  // AddRef and Release of the client, through the interface.
  uint32_t ClientAddRef();
  uint32_t ClientRelease();
  // The object behind an interface this library handed out; null for null, for a released
  // object and for any other object.
  static DispatchObject* FromInterface(QltObject* object);

  const MemberInfo* memberByName(const char* name) const;
  const MemberInfo* memberById(int32_t dispId) const;

  // Calls a member for the C interface (the arguments in the member's order, written back where
  // the member changes them).
  QltStatus invoke(int32_t dispId, int32_t flags, QltVariant* args, int32_t argCount, QltVariant* result,
                   QltErrorInfo* error);

  // Objects of the server alive now, of every class.
  static int LiveObjects();

 protected:
  virtual std::span<const MemberInfo> members() const = 0;
  // Runs the member; `args` holds maxArgs values, Missing where the client left one out.
  virtual Value call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) = 0;

 private:
  struct Interface {
    QltObject object;
    DispatchObject* owner;
  };
  Interface* interface_;
  bool handedOut_ = false;
  uint32_t references_ = 0;
  uint32_t clientReferences_ = 0;
};

// Sets what runs when the last object of the server is released.
void SetAllReleasedHandler(void (*handler)());

}  // namespace qlt::server
