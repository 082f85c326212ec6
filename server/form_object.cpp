/*
 * Lists the form object's members with their dispatch ids and routes each call to its worker in
 * form_members.h. call takes the process document and refuses every member but FileName while no
 * document is loaded, answering text "-1" for the four text members and Integer -1 for the others.
 * It turns the Variants into the workers' arguments, a left-out one becoming std::nullopt or a
 * fixed default, and returns the worker's result. The ids count up from kFirstWorkerMember in the
 * enum's order, and ReturnsText depends on that order.
 */
#include "server/form_object.h"

#include "server/form_members.h"
#include "server/member_arguments.h"
#include "server/server_document.h"

namespace qlt::server {

namespace {

enum : int32_t {
  kFileName = kFirstWorkerMember,
  kPrinterName,
  kPaperName,
  kPaperName2,
  kJobCheck,
  kOfflineCheck,
  kPrinterFunction,
  kQ450Speed,
  kQ450Density,
  kQ450PeelPosition,
  kQ450LabelPitch,
};

// Each member can be called both as a method and as a property get.
constexpr int32_t kMethod = QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET;

// The last two numbers of each row match the arguments its case reads: FileName one optional
// argument, JobCheck one required and one optional.
constexpr MemberInfo kMembers[] = {
    {"FileName", kFileName, QLT_MEMBER_METHOD, kMethod, 0, 1},
    {"PrinterName", kPrinterName, QLT_MEMBER_METHOD, kMethod, 0, 1},
    {"PaperName", kPaperName, QLT_MEMBER_METHOD, kMethod, 0, 1},
    {"PaperName2", kPaperName2, QLT_MEMBER_METHOD, kMethod, 0, 1},
    {"JobCheck", kJobCheck, QLT_MEMBER_METHOD, kMethod, 1, 2},
    {"OfflineCheck", kOfflineCheck, QLT_MEMBER_METHOD, kMethod, 1, 1},
    {"PrinterFunction", kPrinterFunction, QLT_MEMBER_METHOD, kMethod, 1, 2},
    {"Q450Speed", kQ450Speed, QLT_MEMBER_METHOD, kMethod, 1, 2},
    {"Q450Density", kQ450Density, QLT_MEMBER_METHOD, kMethod, 1, 2},
    {"Q450PeelPosition", kQ450PeelPosition, QLT_MEMBER_METHOD, kMethod, 1, 2},
    {"Q450LabelPitch", kQ450LabelPitch, QLT_MEMBER_METHOD, kMethod, 1, 2},
};

// The four text members come first in the enum, so a new text member has to be placed before
// kPaperName2.
bool ReturnsText(int32_t dispId) { return dispId <= kPaperName2; }

// Reads args[0] as the send switch and args[1] as the value, whenMissing standing in when the
// value is left out; Q450Density without a value sends 100.
Value Model(ServerDocument& doc, PrinterModelValue which, std::vector<Value>& args, int16_t whenMissing) {
  return SetPrinterModelValue(doc, which, ToInteger(args[0]), IntegerOr(args[1], whenMissing));
}

}  // namespace

std::span<const MemberInfo> FormObject::members() const { return kMembers; }

Value FormObject::call(const MemberInfo& member, int32_t, std::vector<Value>& args) {
  ServerDocument& doc = ProcessDocument();
  // FileName is let through because it loads the document, or reports that none is loaded.
  if (member.dispId != kFileName && doc.docLoaded != 1) {
    return ReturnsText(member.dispId) ? Value(QStringLiteral("-1")) : Value(int16_t{-1});
  }
  switch (member.dispId) {
    case kFileName: return FileName(doc, OptionalText(args[0]));
    case kPrinterName: return PrinterName(doc, OptionalText(args[0]));
    case kPaperName: return PaperName(doc, OptionalLeadingInteger(args[0]));
    case kPaperName2: return PaperName2(doc, OptionalText(args[0]));
    case kJobCheck: return JobCheck(doc, ToInteger(args[0]), OptionalLeadingInteger(args[1]));
    case kOfflineCheck: return OfflineCheck(doc, ToInteger(args[0]));
    // Without a second argument, selectFunc is 1.
    case kPrinterFunction: return PrinterFunction(doc, ToInteger(args[0]), IntegerOr(args[1], 1));
    case kQ450Speed: return Model(doc, PrinterModelValue::kSpeed, args, 1);
    case kQ450Density: return Model(doc, PrinterModelValue::kDensity, args, 100);
    case kQ450PeelPosition: return Model(doc, PrinterModelValue::kPeelPosition, args, 0);
    case kQ450LabelPitch: return Model(doc, PrinterModelValue::kLabelPitch, args, 30);
    default: return {};
  }
}

}  // namespace qlt::server
