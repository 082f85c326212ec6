/*
 * Dispatches the parts object's five members by their id: each Variant argument is converted to
 * the type its worker in parts_members takes, and the worker's result goes back as a Value. Every
 * member first needs the process' one document to be loaded.
 */
#include "server/parts_object.h"

#include "server/collection_object.h"
#include "server/member_arguments.h"
#include "server/parts_members.h"
#include "server/server_document.h"

namespace qlt::server {

namespace {

enum : int32_t {
  kPrintData = kFirstWorkerMember,
  kVisible,
  kTTFont,
  kImageFile,
  kGetInf,
};

constexpr int32_t kMethod = QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET;

// The last two numbers match each member's required and full argument counts: PrintData with one
// argument reads the data, and with two stores it.
constexpr MemberInfo kMembers[] = {
    {"PrintData", kPrintData, QLT_MEMBER_METHOD, kMethod, 1, 2},
    {"Visible", kVisible, QLT_MEMBER_METHOD, kMethod, 2, 2},
    {"TTFont", kTTFont, QLT_MEMBER_METHOD, kMethod, 3, 4},
    {"ImageFile", kImageFile, QLT_MEMBER_METHOD, kMethod, 2, 2},
    {"GetInf", kGetInf, QLT_MEMBER_METHOD, kMethod, 1, 1},
};

// GetInf's argument must be an object reference to a collection; a number, a text or any other
// object throws a type mismatch.
CollectionObject& CollectionArgument(const Value& value) {
  const auto* object = std::get_if<DispatchRef>(&value);
  auto* collection = object == nullptr ? nullptr : dynamic_cast<CollectionObject*>(object->get());
  if (collection == nullptr) ThrowTypeMismatch();
  return *collection;
}

}  // namespace

std::span<const MemberInfo> PartsObject::members() const { return kMembers; }

Value PartsObject::call(const MemberInfo& member, int32_t, std::vector<Value>& args) {
  ServerDocument& server = ProcessDocument();
  Document& doc = server.document;
  // PrintData answers a String, so its refusal is the text "-1"; the other members answer the
  // Integer -1.
  if (server.docLoaded != 1) return member.dispId == kPrintData ? Value(QStringLiteral("-1")) : Value(int16_t{-1});
  switch (member.dispId) {
    case kPrintData: return PrintData(doc, ToText(args[0]), OptionalText(args[1]));
    case kVisible: return Visible(doc, ToText(args[0]), ToBoolean(args[1]));
    case kTTFont: return TTFont(doc, ToText(args[0]), ToDouble(args[1]), ToDouble(args[2]), args[3]);
    case kImageFile: return ImageFile(doc, ToText(args[0]), ToText(args[1]));
    case kGetInf: return GetInf(doc, CollectionArgument(args[0]));
    default: return {};
  }
}

}  // namespace qlt::server
