#include "dialogs/window_edit_drawing.h"

#include <QString>

#include "dialogs/document_window.h"

namespace qlt {

void WindowEditDrawing::selectionClearing() { window_.ClearSelection(-1); }

void WindowEditDrawing::partsLeaving(const PartsLeaving& leaving) {
  for (std::size_t n = 0; n < leaving.drawnAgain.size(); ++n) {
    if (leaving.drawnAgain[n] == -1) window_.Redraw1Parts(static_cast<int16_t>(n));
  }
  if (leaving.invertedBack) window_.RedrawBackModeParts();
  if (leaving.erased) window_.EraseMarkedParts(*leaving.erased, QStringLiteral("BF"));
}

void WindowEditDrawing::partsChanged(const PartFlags& redraw) { window_.RedrawAfterEdit(redraw); }

}  // namespace qlt
