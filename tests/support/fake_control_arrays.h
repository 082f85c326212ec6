#pragma once
// A window's picture and OLE control arrays held in memory; element 0 of each exists.

#include <QImage>
#include <map>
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
  QImage olePicture(int index) const override {
    const auto found = olePictures.find(index);
    return found == olePictures.end() || index >= oleControls ? QImage() : found->second;
  }

  int imageControls = 1;
  int oleControls = 1;
  std::vector<int> loadedImageControls;
  std::vector<int> loadedOleControls;
  std::map<int, QImage> olePictures;  // by element
};

}  // namespace qlt::test
