#include "server/server_preview.h"

#include <algorithm>

#include "core/document_load_checks.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "dialogs/modal_runner.h"
#include "platform/screen_metrics.h"
#include "print/widgets/preview_window.h"
#include "server/job_errors.h"

namespace qlt::server {

namespace {

constexpr int16_t kLastZoomEntry = 14;  // "25%"
// VB's "Invalid procedure call or argument": a window cannot be shown here.
constexpr int32_t kErrorNoScreen = 5;

// A coordinate in twips as the client gives it (a Single), or the margin when left out.
float Twips(const Value& value, int32_t whenMissing) {
  return IsMissing(value) ? static_cast<float>(whenMissing) : static_cast<float>(ToDouble(value));
}

}  // namespace

int16_t PreviewZoomEntry(int16_t mag) { return std::clamp<int16_t>(mag, 0, kLastZoomEntry); }

int16_t ShowPreview(ServerDocument& doc, const Value& left, const Value& top) {
  if (!PreviewHasScreen) {
    throw AutomationError{kErrorNoScreen,
                          QStringLiteral("The preview window cannot be shown: the program has no display (none is "
                                         "set, or the one set cannot be opened).")};
  }
  CheckDuePrinter(doc.document);
  PreviewWindow preview(doc.document);
  preview.firstZoomEntry = doc.previewMagIndex;
  preview.openAt = QPoint(ToInt32(Twips(left, WindowMarginLeft) / TwipsPerPixelX()),
                          ToInt32(Twips(top, WindowMarginTop) / TwipsPerPixelY()));
  RunModal(preview);
  // The window closed at once on a label it could not draw: the call fails with its words, as a
  // print of that label does.
  if (!preview.failure().isEmpty()) ThrowJobError(kErrorLabelNotDrawn, preview.failure());
  return 0;
}

}  // namespace qlt::server
