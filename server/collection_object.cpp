/*
 * Holds client values in a vector and serves them by an index counted from 1; call dispatches on
 * the dispIds of the four table entries, and item's range check guards both Item and Remove.
 */
#include "server/collection_object.h"

namespace qlt::server {

namespace {

enum : int32_t { kItem = 0, kAdd = 1, kCount = 2, kRemove = 3 };

constexpr int32_t kErrorSubscript = 9;

constexpr MemberInfo kMembers[] = {
    {"Item", kItem, QLT_MEMBER_METHOD, QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET, 1, 1},
    {"Add", kAdd, QLT_MEMBER_METHOD, QLT_INVOKE_METHOD, 1, 1},
    {"Count", kCount, QLT_MEMBER_PROPERTY, QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET, 0, 0},
    {"Remove", kRemove, QLT_MEMBER_METHOD, QLT_INVOKE_METHOD, 1, 1},
};

}  // namespace

const Value& CollectionObject::item(int32_t index) const {
  // Any index outside 1..count() raises error 9, so an empty list refuses every index.
  if (index < 1 || index > count()) throw AutomationError{kErrorSubscript, QStringLiteral("Subscript out of range")};
  return items_[static_cast<std::size_t>(index - 1)];
}

std::span<const MemberInfo> CollectionObject::members() const { return kMembers; }

Value CollectionObject::call(const MemberInfo& member, int32_t, std::vector<Value>& args) {
  switch (member.dispId) {
    case kItem: return item(ToLong(args[0]));
    case kAdd: add(args[0]); return {};
    case kCount: return count();
    case kRemove: {
      const int32_t index = ToLong(args[0]);
      // Called only for its check: an index of 0 or past the end throws before erase, and index 2
      // of three items erases items_[1].
      item(index);
      items_.erase(items_.begin() + (index - 1));
      return {};
    }
    default: return {};
  }
}

}  // namespace qlt::server
