#include "render/label_page_renderer.h"

#include <limits>

#include "content/numbering.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "render/cell_walker.h"
#include "render/print_error_texts.h"
#include "render/print_start_offsets.h"
#include "render/printer_cell_painter.h"
#include "render/printer_model_texts.h"

namespace qlt {

std::optional<QString> Printout(PagePrinter& printer, int32_t lPage, std::optional<int32_t> labelCnt,
                                QStringView startX, QStringView startY) {
  if (lPage < 1) return InvalidPageErrorText();
  const PageInfo& page = PageInfos.at(DocNo);
  const CellGrid grid = PageCellGrid(page);
  // Labels per page are counted in 32 bits: 200 x 200 cells fit.
  const int64_t labelsBefore = static_cast<int64_t>(grid.rows) * grid.columns * (lPage - 1);
  if (labelsBefore > std::numeric_limits<int32_t>::max()) return OverflowErrorText();

  if (lPage > 1) printer.newPage();
  const double dx = StartOffsetTwips(startX, UnitFlag);
  const double dy = StartOffsetTwips(startY, UnitFlag);

  PrinterCellPainter painter(printer.surface(), dx, dy);
  const WalkResult walked = WalkLabelCells({grid, static_cast<int32_t>(labelsBefore), labelCnt.value_or(0)}, painter);
  if (walked.end == WalkEnd::kStopped) return painter.error().isEmpty() ? OverflowErrorText() : painter.error();

  if (walked.end == WalkEnd::kAllCells) {
    for (const PrinterModelText& setting : PrinterModelTexts(page)) {
      printer.writeControlText(setting.controlFont, setting.text);
    }
  }
  if (walked.label < std::numeric_limits<int32_t>::max()) AdvanceNumbering(walked.label + 1, 0);
  return std::nullopt;
}

}  // namespace qlt
