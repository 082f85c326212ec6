/*
 * Turns an encoded DataBar symbol into an RGB picture in printer dots. RowDots gives each row its
 * dot height. DataBarPictureSize checks the symbol and sums those heights, and DrawDataBar uses
 * the same size and heights to paint dark modules over white. Both require one row role per matrix
 * row.
 */
#include "symbology/databar/databar_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

// Dot height of every row.
std::vector<int> RowDots(const DataBarSymbol& symbol, const DataBarDots& dots) {
  const ModuleMatrix& m = symbol.matrix;
  const size_t rows = symbol.rows.size();
  std::vector<int> heights(rows, 0);
  const int separator = std::max(0, dots.separatorHeight);
  const int composite = std::max(0, dots.compositeHeight);
  // The linear symbol runs from its first linear row to the bottom.
  size_t firstLinear = rows;
  // If no row is linear, firstLinear stays at rows, so no separator is counted as inside.
  for (size_t r = 0; r < rows; ++r) {
    if (symbol.rows[r] == DataBarRow::Linear) {
      firstLinear = std::min(firstLinear, r);
    }
  }
  double proportion = 0.0;
  int separatorsInside = 0;
  for (size_t r = 0; r < rows; ++r) {
    if (symbol.rows[r] == DataBarRow::Composite) {
      heights[r] = composite;
    } else if (symbol.rows[r] == DataBarRow::Separator) {
      heights[r] = separator;
      // Only separators below the first linear row take from the bar height. One between a
      // composite and the linear rows is added on top.
      separatorsInside += r > firstLinear ? 1 : 0;
    } else {
      // This sums the zint row heights of the linear rows, which set their shares of the bar
      // height.
      proportion += m.rowHeight(static_cast<int>(r));
    }
  }
  // With no linear rows, only the composite and separator heights stand.
  if (proportion <= 0.0) {
    return heights;
  }
  // Linear rows share what the inner separators leave of the bar height, at least a dot each.
  const int available = dots.barHeight - separatorsInside * separator;
  double done = 0.0;
  int given = 0;
  for (size_t r = 0; r < rows; ++r) {
    if (symbol.rows[r] != DataBarRow::Linear) {
      continue;
    }
    done += m.rowHeight(static_cast<int>(r));
    // Shares are rounded cumulatively so their sum meets available. For available 10 and three
    // equal rows, the running targets are 3, 7 and 10, giving heights 3, 4 and 3. The one-dot
    // floor can push the sum above available.
    const int upTo = static_cast<int>(std::lround(available * done / proportion));
    heights[r] = std::max(1, upTo - given);
    given += heights[r];
  }
  return heights;
}

}  // namespace

QSize DataBarPictureSize(const DataBarSymbol& symbol, const DataBarDots& dots) {
  const ModuleMatrix& m = symbol.matrix;
  // The mismatch check keeps RowDots and the drawing loop from indexing past the roles.
  if (m.isEmpty() || symbol.rows.size() != static_cast<size_t>(m.rows()) ||
      dots.moduleWidth <= 0 || dots.barHeight <= 0 ||
      !PictureSizeAllowed(int64_t{m.columns()} * dots.moduleWidth, dots.barHeight)) {
    return {};
  }
  long long total = 0;
  for (const int h : RowDots(symbol, dots)) {
    total += h;
  }
  // Checked again because composite rows and outer separators can make the total exceed barHeight.
  if (!PictureSizeAllowed(int64_t{m.columns()} * dots.moduleWidth, total)) {
    return {};
  }
  return {m.columns() * dots.moduleWidth, static_cast<int>(total)};
}

QImage DrawDataBar(const DataBarSymbol& symbol, const DataBarDots& dots, const QColor& colour) {
  const ModuleMatrix& m = symbol.matrix;
  const QSize size = DataBarPictureSize(symbol, dots);
  if (size.isEmpty()) {
    return {};
  }
  const std::vector<int> heights = RowDots(symbol, dots);
  QImage picture(size, QImage::Format_RGB32);
  if (picture.isNull()) {
    return {};
  }
  // Light modules are never painted, so the white fill supplies them.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  int y = 0;
  for (int r = 0; r < m.rows(); ++r) {
    const int h = heights[static_cast<size_t>(r)];
    // Rows of zero height, such as separators or composite rows set to 0 dots, draw nothing.
    for (int c = 0; c < m.columns() && h > 0; ++c) {
      if (m.isDark(r, c)) {
        painter.fillRect(c * dots.moduleWidth, y, dots.moduleWidth, h, colour);
      }
    }
    y += h;
  }
  return picture;
}

}  // namespace qlt
