/*
 * Serves the Quillet object by dispatch: kMembers gives each member name its id and the invoke
 * flags it accepts, and call switches on that id. The form, parts and print objects are made on
 * first use and kept in their fields, so every get returns the same object. The constructor makes
 * all three and adds them to the collection. A put on PartsCollection swaps in another
 * CollectionObject, and the three worker objects stay held.
 */
#include "server/quillet_object.h"

#include <utility>

#include "core/globals.h"
#include "core/settings_values.h"
#include "server/collection_object.h"
#include "server/form_object.h"
#include "server/parts_object.h"
#include "server/print_object.h"

namespace qlt::server {

namespace {

enum : int32_t {
  kPartsCollection = 0x40030003,
  kQltForm = 0x68030002,
  kQltParts = 0x68030001,
  kQltPrint = 0x68030000,
};

constexpr int32_t kGet = QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET;

constexpr MemberInfo kMembers[] = {
    {"PartsCollection", kPartsCollection, QLT_MEMBER_PROPERTY, kGet | QLT_INVOKE_PROPERTYPUT, 0, 1},
    {"qltForm", kQltForm, QLT_MEMBER_PROPERTY, kGet, 0, 0},
    {"qltParts", kQltParts, QLT_MEMBER_PROPERTY, kGet, 0, 0},
    {"qltPrint", kQltPrint, QLT_MEMBER_PROPERTY, kGet, 0, 0},
};

constexpr int32_t kErrorObjectRequired = 424;

template <typename T, typename... Args>
DispatchRef MadeOnFirstUse(DispatchRef& held, Args&&... args) {
  // Builds only while `held` is empty; later calls hand back the one already held and ignore
  // `args`.
  if (!held) held = DispatchRef(new T(std::forward<Args>(args)...));
  return held;
}

CollectionObject& Collection(DispatchRef& held) {
  MadeOnFirstUse<CollectionObject>(held);
  // The cast holds because collection_ is only made here or replaced by an object that call has
  // checked is a CollectionObject.
  return static_cast<CollectionObject&>(*held.get());
}

}  // namespace

QuilletObject::QuilletObject() {
  // Where no language is stored (a server where no program ever ran), the desktop's, as the
  // programs speak it.
  LangFlag = ReadLanguageSetting();
  Collection(collection_).add(qltForm());
  Collection(collection_).add(qltParts());
  Collection(collection_).add(qltPrint());
}

DispatchRef QuilletObject::qltForm() { return MadeOnFirstUse<FormObject>(form_); }
DispatchRef QuilletObject::qltParts() { return MadeOnFirstUse<PartsObject>(parts_); }
DispatchRef QuilletObject::qltPrint() { return MadeOnFirstUse<PrintObject>(print_); }
DispatchRef QuilletObject::partsCollection() { return MadeOnFirstUse<CollectionObject>(collection_); }

std::span<const MemberInfo> QuilletObject::members() const { return kMembers; }

Value QuilletObject::call(const MemberInfo& member, int32_t flags, std::vector<Value>& args) {
  switch (member.dispId) {
    case kQltForm: return qltForm();
    case kQltParts: return qltParts();
    case kQltPrint: return qltPrint();
    case kPartsCollection:
      // Only a put with an argument replaces the collection; a get, or a put whose argument is
      // missing, returns the collection held, made if none was.
      if ((flags & QLT_INVOKE_PROPERTYPUT) != 0 && !IsMissing(args[0])) {
        const auto* object = std::get_if<DispatchRef>(&args[0]);
        if (object == nullptr || dynamic_cast<CollectionObject*>(object->get()) == nullptr) {
          throw AutomationError{kErrorObjectRequired, QStringLiteral("Object required")};
        }
        collection_ = *object;
        return {};
      }
      return partsCollection();
    default: return {};
  }
}

}  // namespace qlt::server
