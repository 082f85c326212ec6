#include "core/picture_store.h"

#include <array>

#include "core/globals.h"

namespace qlt {

namespace {

std::array<PictureStore, kSlotCount>& Stores() {
  static std::array<PictureStore, kSlotCount> stores;
  return stores;
}

}  // namespace

QImage PictureStore::picture(ImageArray array, int16_t imageNo) const {
  const std::map<int16_t, QImage>& held = array == ImageArray::kDef ? def_ : disp_;
  const auto found = held.find(imageNo);
  return found == held.end() ? QImage() : found->second;
}

void PictureStore::setPicture(ImageArray array, int16_t imageNo, const QImage& picture) {
  std::map<int16_t, QImage>& held = array == ImageArray::kDef ? def_ : disp_;
  if (picture.isNull()) {
    held.erase(imageNo);
  } else {
    held[imageNo] = picture;
  }
}

void PictureStore::clear() {
  def_.clear();
  disp_.clear();
}

PictureStore& SlotPictures(int16_t slot) { return Stores().at(static_cast<std::size_t>(slot)); }

void ClearAllPictures() {
  for (PictureStore& store : Stores()) store.clear();
}

}  // namespace qlt
