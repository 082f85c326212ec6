#include "core/picture_store.h"

#include "core/document.h"
#include "core/globals.h"

namespace qlt {

QImage PictureStore::picture(ImageArray array, int16_t imageNo) const {
  const auto found = held(array).find(imageNo);
  return found == held(array).end() ? QImage() : found->second.picture;
}

QSize PictureStore::decodedFor(ImageArray array, int16_t imageNo) const {
  const auto found = held(array).find(imageNo);
  return found == held(array).end() ? QSize() : found->second.decodedFor;
}

void PictureStore::setPicture(ImageArray array, int16_t imageNo, const QImage& picture, QSize decodedFor) {
  std::map<int16_t, Held>& pictures = array == ImageArray::kDef ? def_ : disp_;
  refused_.erase(imageNo);
  if (picture.isNull()) {
    pictures.erase(imageNo);
  } else {
    pictures[imageNo] = {picture, decodedFor};
  }
}

void PictureStore::refuse(int16_t imageNo, int64_t labelPixels) {
  def_.erase(imageNo);
  disp_.erase(imageNo);
  refused_[imageNo] = labelPixels;
}

int64_t PictureStore::refusedPixels(int16_t imageNo) const {
  const auto found = refused_.find(imageNo);
  return found == refused_.end() ? 0 : found->second;
}

void PictureStore::clear() {
  def_.clear();
  disp_.clear();
  refused_.clear();
}

}  // namespace qlt
