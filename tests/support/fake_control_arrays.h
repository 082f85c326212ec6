#pragma once
// Stands in for a window's picture and OLE control arrays; element 0 of each exists.

#include <vector>

#include "core/part_control_arrays.h"

namespace qlt::test {

class FakeControlArrays : public PartControlArrays {
 public:
  int imageControlCount() const override { return imageControls; }
  void loadImageControl(int index) override {
    loadedImageControls.push_back(index);
    imageControls = index + 1;
  }
  int oleControlCount() const override { return oleControls; }
  void loadOleControl(int index) override {
    loadedOleControls.push_back(index);
    oleControls = index + 1;
  }

  int imageControls = 1;
  int oleControls = 1;
  std::vector<int> loadedImageControls;
  std::vector<int> loadedOleControls;
};

}  // namespace qlt::test
