/*
 * Writes a 2D part's printer and screen pictures under one base name and sizes the part from the
 * printer picture. WriteTwoDPictures makes both pictures in memory through the given maker, saves
 * them, then measures the part. Any failure removes all three picture files of the part, so the
 * part keeps either a full set made from this data or none.
 */
#include "render/two_d_picture_files.h"

#include <QFile>

#include "content/barcode_image.h"
#include "core/document_slots.h"
#include "core/fixed_text.h"
#include "core/zoom.h"
#include "platform/picture/picture_file.h"
#include "symbology/part_picture_size.h"
#include "symbology/picture_surface.h"

namespace qlt {

QString TwoDPictureBase(int16_t n) { return BarcodePictureBase(n); }

QString PresentTwoDPictureBase(int16_t n) {
  // An empty sPicPath gives an empty base rather than having TwoDPictureBase take a new name.
  return TrimNull(Parts(DocNo, n).sPicPath).isEmpty() ? QString() : TwoDPictureBase(n);
}

void RemoveTwoDPictures(const QString& base) {
  if (base.isEmpty()) return;
  // All three extensions are removed whatever the kind; a file that is not there is passed over.
  for (const QString& extension : {kPrinterMetafileExtension, kMeasuredBitmapExtension, kScreenPictureExtension}) {
    QFile::remove(base + extension);
  }
}

int16_t ScreenMagnification(int16_t dots) {
  // Example: a module of 60 printer dots falls under 100, so the screen picture is magnified 3
  // times.
  if (dots < 50) return 4;
  if (dots < 100) return 3;
  if (dots < 150) return 2;
  return 1;
}

bool SaveScreenPicture(const QImage& picture, const QString& base) {
  return SaveWorkPicture(picture, base + kScreenPictureExtension, PictureSaveFormat::kPng);
}

int16_t WriteTwoDPictures(int16_t n, const QString& data, int16_t mode, TwoDPictureMaker make,
                          const QString& printerExtension) {
  const std::optional<PictureResolution> resolution = CurrentPictureResolution();
  const std::optional<TwoDPictures> pictures =
      resolution ? make(Parts(DocNo, n), data, *resolution) : std::optional<TwoDPictures>();
  if (!pictures) {
    // With no pictures, the old files are removed under the present base only, so no name is taken
    // for a part that has none.
    RemoveTwoDPictures(PresentTwoDPictureBase(n));
    return -1;
  }
  const QString base = TwoDPictureBase(n);
  if (base.isEmpty()) return -1;
  const QString printerFile = base + printerExtension;
  const bool printerWritten =
      printerExtension == kMeasuredBitmapExtension
          ? SavePictureSurface({resolution->screenTwipsPerPixelX, resolution->screenTwipsPerPixelY, pictures->printer},
                               printerFile)
          : SaveWorkPicture(pictures->printer, printerFile, PictureSaveFormat::kPng);
  // The part is measured only after both files are written; otherwise the partial set is removed.
  if (!SaveScreenPicture(pictures->screen, base) || !printerWritten || !MeasureTwoDPart(n, printerFile, mode)) {
    RemoveTwoDPictures(base);
    return -1;
  }
  return 0;
}

bool MeasureTwoDPart(int16_t n, const QString& file, int16_t mode) {
  const int16_t zoom = ZoomRate.at(DocNo);
  // The zoom is restored whether or not the measuring succeeded.
  if (mode == 0) ZoomParts(DocNo, kZoomToFull, zoom, n);
  const bool measured = MeasurePartsPicture(n, file);
  if (mode == 0) ZoomParts(DocNo, kZoomFromFull, zoom, n);
  return measured;
}

}  // namespace qlt
