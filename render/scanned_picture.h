#pragma once
// The picture last taken from the scanner in the image part dialog, which an image part takes
// when its iImageWay is 1. The dialog installs itself as the source while it is open; without
// one there is no scanned picture.

#include <QImage>

namespace qlt {

class ScannedPictureSource {
 public:
  virtual ~ScannedPictureSource() = default;
  // The picture last scanned; null when none was.
  virtual QImage scannedPicture() const = 0;
};

// The picture of the source in force; null without one.
QImage ScannedPicture();

// Installs a source (nullptr removes it) and returns the one it replaces. The caller keeps
// ownership.
ScannedPictureSource* SetScannedPictureSource(ScannedPictureSource* source);

}  // namespace qlt
