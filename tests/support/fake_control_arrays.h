#pragma once
// Stands in for a window's picture and OLE control arrays; element 0 of each exists.

#include <QImage>
#include <array>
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
  QImage imagePicture(ImageArray array, int index) const override {
    const auto& held = pictures[static_cast<int>(array)];
    const auto found = held.find(index);
    return found == held.end() || index >= imageControls ? QImage() : found->second;
  }
  void setImagePicture(ImageArray array, int index, const QImage& picture) override {
    if (index >= 0 && index < imageControls) pictures[static_cast<int>(array)][index] = picture;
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
  std::array<std::map<int, QImage>, 2> pictures;  // by ImageArray, then element
  std::map<int, QImage> olePictures;              // by element
};

}  // namespace qlt::test
