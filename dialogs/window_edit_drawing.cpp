#include "dialogs/window_edit_drawing.h"

#include <QString>

#include "core/parts_list.h"
#include "dialogs/document_window.h"

namespace qlt {

namespace {

constexpr int16_t kFlagged = -1;

std::size_t At(int16_t n) { return static_cast<std::size_t>(n); }

}  // namespace

void WindowEditDrawing::selectionClearing() { window_.ClearSelection(-1); }

void WindowEditDrawing::partsChanging(const PartsEdit& edit) {
  const Document& doc = window_.document();
  const int16_t count = CountParts(doc.partList());
  PartFlags redraw{};
  PartFlags erase{};
  for (const int16_t n : edit.before) {
    if (n >= count) continue;
    MarkPartsNear(doc, redraw, PlaceOf(doc.part(n)));
    redraw[At(n)] = erase[At(n)] = kFlagged;
  }
  ExpandRedrawList(doc, redraw, erase);
  erased_.clear();
  for (int16_t n = 0; n < count; ++n) {
    if (erase[At(n)] == kFlagged) erased_.push_back(PlaceOf(doc.part(n)));
  }
  // The inverted parts are taken off first, so that what is painted white stays white.
  window_.RedrawBackModeParts();
  window_.EraseMarkedParts(erase, QStringLiteral("BF"));
}

void WindowEditDrawing::partsEdited(const PartsEdit& edit) {
  const Document& doc = window_.document();
  const int16_t count = CountParts(doc.partList());
  // Every part over a place painted white, and every part near a part's new place, is painted
  // white and drawn again, so that parts are drawn over each other in their order only.
  PartFlags redraw{};
  for (const PartPlace& place : erased_) MarkPartsNear(doc, redraw, place);
  erased_.clear();
  for (const int16_t n : edit.after) {
    if (n >= count) continue;
    MarkPartsNear(doc, redraw, PlaceOf(doc.part(n)));
    redraw[At(n)] = kFlagged;
  }
  PartFlags erase = redraw;
  ExpandRedrawList(doc, redraw, erase);
  window_.EraseMarkedParts(erase, QStringLiteral("BF"));
  window_.RedrawAfterEdit(redraw);
}

}  // namespace qlt
