#pragma once
// A symbol as rows of dark and light modules, row 0 at the top and column 0 at the left, with
// the height of each row in module widths (1 for the square modules of matrix symbols; stacked
// symbols have rows of other heights).

#include <cstdint>
#include <vector>

namespace qlt {

class ModuleMatrix {
 public:
  ModuleMatrix() = default;
  ModuleMatrix(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool isEmpty() const { return rows_ == 0 || columns_ == 0; }

  // Outside the matrix every module is light.
  bool isDark(int row, int column) const;
  void setDark(int row, int column, bool dark);

  float rowHeight(int row) const;
  void setRowHeight(int row, float height);

  bool operator==(const ModuleMatrix& other) const = default;

 private:
  bool contains(int row, int column) const;

  int rows_ = 0;
  int columns_ = 0;
  std::vector<uint8_t> modules_;
  std::vector<float> rowHeights_;
};

}  // namespace qlt
