/*
 * Draws one page of label cells on a printer. It counts the labels of earlier pages, begins the
 * page, and walks the page's cells with a printer painter shifted by the start offsets. It sends
 * the page's printer-model texts only when every cell was drawn. The result tells why the page
 * ended early, if it did, and from which label the numbering goes on.
 */
#include "render/label_page_renderer.h"

#include <limits>

#include "core/globals.h"
#include "render/cell_walker.h"
#include "render/print_error_texts.h"
#include "render/print_start_offsets.h"
#include "render/printer_cell_painter.h"
#include "render/printer_model_texts.h"

namespace qlt {

PrintedPage Printout(PagePrinter& printer, const LabelSnapshot& snapshot, int32_t lPage,
                     std::optional<int32_t> labelCnt, QStringView startX, QStringView startY,
                     SymbolCache* symbols) {
  if (lPage < 1) return {InvalidPageErrorText(), std::nullopt};
  const CellGrid grid = PageCellGrid(snapshot.page);
  // Labels per page are counted in 32 bits: 200 x 200 cells fit.
  const int64_t labelsBefore = static_cast<int64_t>(grid.rows) * grid.columns * (lPage - 1);
  // For example, 200 x 200 cells on page 54 gives 40000 x 53 = 2120000 labels before, well in
  // range; a page past 2147483647 gives the overflow text before anything is begun.
  if (labelsBefore > std::numeric_limits<int32_t>::max()) return {OverflowErrorText(), std::nullopt};

  printer.beginPage(lPage);
  // The page is the whole paper: cells are placed from its corner, whatever the driver's margins.
  const double dx = StartOffsetTwips(startX, UnitFlag);
  const double dy = StartOffsetTwips(startY, UnitFlag);

  PrinterCellPainter painter(printer.surface(), snapshot, dx, dy, 0, symbols);
  const WalkResult walked =
      WalkLabelCells(snapshot, {grid, static_cast<int32_t>(labelsBefore), labelCnt.value_or(0)}, painter);
  // A label counts as begun only when the walk got past the labels of the earlier pages.
  const std::optional<int32_t> begun =
      walked.label > labelsBefore ? std::optional<int32_t>(walked.label) : std::nullopt;
  if (walked.end == WalkEnd::kStopped) {
    // A stop with no words from the painter is told as the label number running out.
    return {painter.error().isEmpty() ? OverflowErrorText() : painter.error(), begun};
  }

  // A page cut short by labelCnt sends no settings.
  if (walked.end == WalkEnd::kAllCells) {
    for (const PrinterModelText& setting : PrinterModelTexts(snapshot.page)) {
      printer.writeControlText(setting.controlFont, setting.text);
    }
  }
  // At the largest 32-bit label no following one can be named, so the label reached is given back.
  const bool beyond = walked.label == std::numeric_limits<int32_t>::max();
  return {std::nullopt, begun && !beyond ? std::optional<int32_t>(walked.label + 1) : begun};
}

}  // namespace qlt
