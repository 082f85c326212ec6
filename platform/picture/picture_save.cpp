#include <QSaveFile>

#include "platform/picture/picture_codecs.h"
#include "platform/picture/picture_file.h"

namespace qlt {

bool SavePicture(const QImage& picture, const QString& path, PictureSaveFormat format, int bitsPerPixel) {
  if (picture.isNull()) return false;
  const PictureCodecs* codecs = LoadedPictureCodecs();
  if (codecs == nullptr) return false;
  const QByteArray bytes = codecs->encode(picture, format, bitsPerPixel);
  if (bytes.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qlt
