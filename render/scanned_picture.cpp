#include "render/scanned_picture.h"

#include <utility>

namespace qlt {

namespace {

ScannedPictureSource* currentSource = nullptr;

}  // namespace

QImage ScannedPicture() { return currentSource == nullptr ? QImage() : currentSource->scannedPicture(); }

ScannedPictureSource* SetScannedPictureSource(ScannedPictureSource* source) {
  return std::exchange(currentSource, source);
}

}  // namespace qlt
