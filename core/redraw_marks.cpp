/*
 * Finds the parts an edit reaches. MarkPartsNear enlarges a place by three things: a canvas margin
 * scaled for the zoom, its line width and a share of its width. It then flags with -1 each
 * unflagged part that overlaps the enlarged place. ExpandRedrawList repeats this from each newly
 * flagged part until a round adds none. Flags are only ever set, never cleared.
 */
#include "core/redraw_marks.h"

#include <algorithm>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/parts_list.h"

namespace qlt {

double CanvasLengthAtFullSize(const Document& doc, double canvasTwips) {
  // Canvas twips shrink with zoom: at 200 %, 100 canvas twips give 100 * 100 / 200 = 50 twips at
  // full size.
  return canvasTwips * 100 / doc.zoomRate();
}

namespace {

constexpr double kMarkMargin = 100;

// The line margin of MarkPartsInRect: a width in twips, or in printer dots brought to
// millimetres, divided by 1.1 and back to twips.
double LineMargin(const Document& doc, double lineWidth, bool twips) {
  if (lineWidth == 0) return 0;
  if (twips) return lineWidth;
  const int16_t dpi = DocumentPrinterDpi(doc);
  // A zero or negative resolution gives no line margin rather than a division by it.
  if (dpi <= 0) return 0;
  // For example 8 dots at 203 dpi: 8 * 25.4 / 203 / 1.1 ≈ 0.91 mm, about 52 twips.
  const double millimetres = lineWidth * 25.4 / dpi / 1.1;
  return millimetres * 1440.0 / 25.4;
}

bool Overlaps(double low, double high, double partLow, double partHigh) {
  // Strict comparisons: intervals that only share an end do not overlap.
  const auto inside = [](double a, double v, double b) { return a < v && v < b; };
  return inside(low, partLow, high) || inside(low, partHigh, high) || inside(partLow, low, partHigh) ||
         inside(partLow, high, partHigh);
}

}  // namespace

void MarkPartsInRect(const Document& doc, PartFlags& flags, double x1, double y1, double x2, double y2, double lineWidth,
                     int16_t partNo) {
  const bool twips = partNo >= 0 && doc.part(partNo).bWidthUnit != 0;
  MarkPartsNear(doc, flags, {x1, y1, x2, y2, lineWidth, twips});
}

PartPlace PlaceOf(const PartsRec& part) {
  return {part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, part.bWidthUnit != 0};
}

void MarkPartsNear(const Document& doc, PartFlags& flags, const PartPlace& place) {
  const auto [x1, y1, x2, y2, lineWidth, twips] = place;
  // x2 - x1 keeps its sign, so a place stored right to left gets a smaller margin.
  const double margin = CanvasLengthAtFullSize(doc, kMarkMargin) + LineMargin(doc, lineWidth, twips) + 0.04 * (x2 - x1);
  const double left = std::min(x1, x2) - margin;
  const double right = std::max(x1, x2) + margin;
  const double top = std::min(y1, y2) - margin;
  const double bottom = std::max(y1, y2) + margin;
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    int16_t& flag = flags.at(static_cast<std::size_t>(n));
    if (flag != 0) continue;
    const PartsRec& part = doc.part(n);
    if (Overlaps(left, right, std::min(part.dPosi_X, part.dPosi_X2), std::max(part.dPosi_X, part.dPosi_X2)) &&
        Overlaps(top, bottom, std::min(part.dPosi_Y, part.dPosi_Y2), std::max(part.dPosi_Y, part.dPosi_Y2))) {
      flag = -1;
    }
  }
}

void ExpandRedrawList(const Document& doc, PartFlags& redraw, PartFlags& erase) {
  PartFlags frontier = redraw;
  const int16_t count = CountParts(doc.partList());
  for (bool grown = true; grown;) {
    grown = false;
    // met starts clear each round, so parts already in redraw are found again and skipped below;
    // only new ones grow the frontier.
    PartFlags met{};
    for (int16_t n = 0; n < count; ++n) {
      if (frontier.at(static_cast<std::size_t>(n)) != -1) continue;
      const PartsRec& part = doc.part(n);
      MarkPartsInRect(doc, met, part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2, part.dLineWidth, n);
    }
    frontier.fill(0);
    for (std::size_t i = 0; i < met.size(); ++i) {
      if (redraw[i] != 0 || met[i] != -1) continue;
      redraw[i] = -1;
      erase[i] = -1;
      frontier[i] = -1;
      grown = true;
    }
  }
}

void ClearSelectionMarks(Document& doc) { doc.clearSelection(); }

}  // namespace qlt
