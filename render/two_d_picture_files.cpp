#include "render/two_d_picture_files.h"

#include <QFile>

#include "content/barcode_image.h"
#include "core/document_slots.h"
#include "core/fixed_text.h"
#include "core/zoom.h"
#include "platform/picture/picture_file.h"
#include "symbology/part_picture_size.h"

namespace qlt {

QString TwoDPictureBase(int16_t n) { return BarcodePictureBase(n); }

QString PresentTwoDPictureBase(int16_t n) {
  return TrimNull(Parts(DocNo, n).sPicPath).isEmpty() ? QString() : TwoDPictureBase(n);
}

void RemoveTwoDPictures(const QString& base) {
  if (base.isEmpty()) return;
  for (const QString& extension : {kPrinterMetafileExtension, kMeasuredBitmapExtension, kScreenPictureExtension}) {
    QFile::remove(base + extension);
  }
}

int16_t ScreenMagnification(int16_t dots) {
  if (dots < 50) return 4;
  if (dots < 100) return 3;
  if (dots < 150) return 2;
  return 1;
}

bool SaveScreenPicture(const QImage& picture, const QString& base) {
  return SavePicture(picture, base + kScreenPictureExtension, PictureSaveFormat::kPng);
}

bool MeasureTwoDPart(int16_t n, const QString& file, int16_t mode) {
  const int16_t zoom = ZoomRate.at(DocNo);
  if (mode == 0) ZoomParts(DocNo, kZoomToFull, zoom, n);
  const bool measured = MeasurePartsPicture(n, file);
  if (mode == 0) ZoomParts(DocNo, kZoomFromFull, zoom, n);
  return measured;
}

}  // namespace qlt
