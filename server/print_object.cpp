/*
 * Dispatches the print object's nine members to the workers in print_members and server_preview,
 * converting each Variant argument on the way. Most members need the process' loaded document and
 * answer -1 without it. PrintEnd, PrintNewPage, Position and AdjustedSettings do not need it, as
 * they work on the open job, the offsets or the last job's settings. Preview2 and PreviewToForm
 * write their adjusted zoom back into the caller's argument.
 */
#include "server/print_object.h"

#include "print/widgets/preview_window.h"
#include "server/chosen_paper.h"
#include "server/member_arguments.h"
#include "server/print_members.h"
#include "server/server_document.h"
#include "server/server_preview.h"

namespace qlt::server {

namespace {

enum : int32_t {
  kPreview = kFirstWorkerMember,
  kPreview2,
  kStart,
  kStart2,
  kPrintEnd,
  kPrintNewPage,
  kPosition,
  kPreviewToForm,
  kAdjustedSettings,
};

constexpr int32_t kMethod = QLT_INVOKE_METHOD | QLT_INVOKE_PROPERTYGET;
// The error number of a call that no case of the switch takes.
constexpr int32_t kErrorNotSupported = 445;

constexpr MemberInfo kMembers[] = {
    {"Preview", kPreview, QLT_MEMBER_METHOD, kMethod, 0, 2},
    {"Preview2", kPreview2, QLT_MEMBER_METHOD, kMethod, 1, 3},
    {"Start", kStart, QLT_MEMBER_METHOD, kMethod, 1, 3},
    {"Start2", kStart2, QLT_MEMBER_METHOD, kMethod, 0, 0},
    {"PrintEnd", kPrintEnd, QLT_MEMBER_METHOD, kMethod, 0, 0},
    {"PrintNewPage", kPrintNewPage, QLT_MEMBER_METHOD, kMethod, 0, 0},
    {"Position", kPosition, QLT_MEMBER_METHOD, kMethod, 2, 2},
    {"PreviewToForm", kPreviewToForm, QLT_MEMBER_METHOD, kMethod, 2, 2},
    {"AdjustedSettings", kAdjustedSettings, QLT_MEMBER_PROPERTY, kMethod, 0, 0},
};

// The members that work without a document.
bool NeedsDocument(int32_t dispId) {
  return dispId != kPrintEnd && dispId != kPrintNewPage && dispId != kPosition && dispId != kAdjustedSettings;
}

}  // namespace

std::span<const MemberInfo> PrintObject::members() const { return kMembers; }

Value PrintObject::call(const MemberInfo& member, int32_t, std::vector<Value>& args) {
  ServerDocument& doc = ProcessDocument();
  // This check comes before any argument is converted, so a member refused for want of a document
  // never reads its arguments.
  if (NeedsDocument(member.dispId) && doc.docLoaded != 1) return int16_t{-1};
  switch (member.dispId) {
    case kPosition: return Position(doc, ToLong(args[0]), ToLong(args[1]));
    case kPrintEnd: PrintEnd(); return {};
    case kPrintNewPage: PrintNewPage(); return {};
    case kPreview:
      // Preview always starts at the first zoom entry, while Preview2 chooses the entry itself.
      doc.previewMagIndex = PreviewWindow::kFirstZoomEntry;
      return ShowPreview(doc, args[0], args[1]);
    case kPreview2: {
      // The entry that the asked magnification maps to is written back into iMag. The client sees
      // the change because Invoke passes every argument by reference.
      const int16_t mag = PreviewZoomEntry(ToInteger(args[0]));
      args[0] = mag;
      doc.previewMagIndex = mag;
      return ShowPreview(doc, args[1], args[2]);
    }
    case kStart: return Start(doc, ToLong(args[0]), args[1], args[2]);
    case kStart2: return Start2(doc);
    case kAdjustedSettings: return AdjustedSettingsWithSwap(doc.document, doc.adjustedSettings);
    case kPreviewToForm: {
      // The first argument must be a raster variant; any other type throws a type mismatch before
      // anything is drawn.
      auto* const* raster = std::get_if<QltRaster*>(&args[0]);
      if (raster == nullptr) ThrowTypeMismatch();
      int16_t zoom = ToInteger(args[1]);
      const int16_t result = PreviewToForm(doc, *raster, zoom);
      // The zoom is written back on -2 as well as on 0, so the client learns the zoom as held to
      // 25 to 200.
      args[1] = zoom;
      return result;
    }
  }
  // An id that none of the nine cases takes ends in run-time error 445.
  throw AutomationError{kErrorNotSupported, QStringLiteral("Object doesn't support this action")};
}

}  // namespace qlt::server
