/*
 * Holds in memory the picture arrays that image parts load into and draw from, and puts a
 * LabelPictureHost in place as the document file host for as long as it lives. The picture loading
 * and rebuilding calls go on to the render functions.
 */
#include "bench/label_picture_host.h"

#include "render/image_part_pictures.h"

namespace qlt::bench {

namespace {

// The default array is slot 0; every other array shares slot 1.
std::size_t Slot(ImageArray array) { return array == ImageArray::kDef ? 0 : 1; }

}  // namespace

void PictureArrays::loadImageControl(int index) {
  // Both slots grow together so they keep one length; index 3 with a count of 1 grows both to 4.
  if (index < imageControlCount()) return;
  for (std::vector<QImage>& held : pictures_) held.resize(static_cast<std::size_t>(index) + 1);
}

QImage PictureArrays::imagePicture(ImageArray array, int index) const {
  const std::vector<QImage>& held = pictures_[Slot(array)];
  // An index out of range gives a null picture.
  return index >= 0 && index < imageControlCount() ? held[static_cast<std::size_t>(index)] : QImage();
}

void PictureArrays::setImagePicture(ImageArray array, int index, const QImage& picture) {
  if (index >= 0 && index < imageControlCount()) pictures_[Slot(array)][static_cast<std::size_t>(index)] = picture;
}

void PictureArrays::loadOleControl(int index) {
  if (index >= oleControls_) oleControls_ = index + 1;
}

// Keeps the host it displaced; the destructor puts it back, so nested hosts unwind in order.
LabelPictureHost::LabelPictureHost() : previous_(SetDocumentFileHost(this)) {}

LabelPictureHost::~LabelPictureHost() { SetDocumentFileHost(previous_); }

void LabelPictureHost::loadImagePart(int16_t partNo) { LoadImageParts(partNo, 0); }

void LabelPictureHost::rebuildImageBitmap(int16_t partNo) { RebuildImageBitmap(partNo); }

}  // namespace qlt::bench
