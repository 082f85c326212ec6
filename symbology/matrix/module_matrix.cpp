#include "symbology/matrix/module_matrix.h"

#include <cstddef>

namespace qlt {

ModuleMatrix::ModuleMatrix(int rows, int columns)
    : rows_(rows > 0 && columns > 0 ? rows : 0),
      columns_(rows > 0 && columns > 0 ? columns : 0),
      modules_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), 0),
      rowHeights_(static_cast<size_t>(rows_), 1.0F) {}

bool ModuleMatrix::contains(int row, int column) const {
  return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

bool ModuleMatrix::isDark(int row, int column) const {
  return contains(row, column) &&
         modules_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                  static_cast<size_t>(column)] != 0;
}

void ModuleMatrix::setDark(int row, int column, bool dark) {
  if (contains(row, column)) {
    modules_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
             static_cast<size_t>(column)] = dark ? 1 : 0;
  }
}

float ModuleMatrix::rowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeights_[static_cast<size_t>(row)] : 0.0F;
}

void ModuleMatrix::setRowHeight(int row, float height) {
  if (row >= 0 && row < rows_) {
    rowHeights_[static_cast<size_t>(row)] = height;
  }
}

}  // namespace qlt
