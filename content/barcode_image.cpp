#include "content/barcode_image.h"

#include <QFile>

#include "content/barcode_drawing.h"
#include "content/barcode_print_data.h"
#include "core/bar_types.h"
#include "core/document_slots.h"
#include "core/fixed_text.h"
#include "core/temp_files.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_header.h"
#include "symbology/databar_image.h"
#include "symbology/part_picture_size.h"

namespace qlt {

namespace {

constexpr qsizetype kLongestName = 5;

// The longest tail of at most five characters without a path separator; empty when even the
// last character is one.
QString NameFromPicPath(const QString& picPath) {
  for (qsizetype length = kLongestName; length >= 1; --length) {
    const QString tail = picPath.right(length);
    if (!tail.contains(u'\\') && !tail.contains(u'/')) return tail;
  }
  return {};
}

QString MetafilePath(const QString& base) { return base + QStringLiteral(".wmf"); }

}  // namespace

QString BarcodePictureBase(int16_t partNo) {
  const QString folder = SlotFolder(DocNo);
  if (folder.isEmpty()) return {};
  QString name = NameFromPicPath(TrimNull(Parts(DocNo, partNo).sPicPath));
  if (name.isEmpty()) name = MakeTempFileName(folder);
  if (name.isEmpty()) return {};
  return folder + u'/' + name;
}

QImage MakeBarcodePicture(const PartsRec& part, const QString& data, int dpi) {
  if (FindBarType(part.iBarType) == nullptr) return {};
  const QString prepared = PrepareBarcodeData(part, data);
  if (BarTypeHas(part.iBarType, BarCap::kLinear)) return BarcodePicture(part, prepared, dpi);
  return BarTypeHas(part.iBarType, BarCap::kDataBar) ? RssPicture(part, prepared, dpi) : QImage();
}

void MakeBarcodeImage(int16_t partNo, const QString& data) {
  const PartsRec& part = Parts(DocNo, partNo);
  if (FindBarType(part.iBarType) == nullptr) return;
  const QString base = BarcodePictureBase(partNo);
  if (base.isEmpty()) return;
  const QString prepared = PrepareBarcodeData(part, data);
  if (BarTypeHas(part.iBarType, BarCap::kLinear)) {
    DrawBarcodeMeta(partNo, prepared, MetafilePath(base));
    MeasurePartsPicture(partNo, MetafilePath(base));
    ConvertBarcodeImage(base);
  } else {
    // A symbol that cannot be made leaves no bitmap of older data behind.
    if (MakeRssImage(partNo, prepared, base) != 0) QFile::remove(base);
    MeasurePartsPicture(partNo, base);
  }
}

void ConvertBarcodeImage(const QString& base) {
  const QString metafile = MetafilePath(base);
  const QImage picture = LoadPicture(metafile);
  if (picture.isNull()) {
    QFile::remove(base);
    return;
  }
  SaveWorkPicture(picture, base, PictureSaveFormat::kPng, PictureBitsPerPixel(metafile));
}

}  // namespace qlt
