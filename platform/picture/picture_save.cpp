/*
 * Encodes a picture through the loaded coders' module and writes it with QSaveFile, so the file at
 * the path is replaced only when commit succeeds; a failed encoding, open, write or commit returns
 * false.
 */
#include <QSaveFile>

#include "platform/picture/picture_codecs.h"
#include "platform/picture/picture_file.h"

namespace qlt {

QByteArray EncodePicture(const QImage& picture, PictureSaveFormat format, int bitsPerPixel) {
  if (picture.isNull()) return {};
  const PictureCodecs* codecs = LoadedPictureCodecs();
  return codecs == nullptr ? QByteArray() : codecs->encode(picture, format, bitsPerPixel);
}

bool SavePicture(const QImage& picture, const QString& path, PictureSaveFormat format, int bitsPerPixel) {
  const QByteArray bytes = EncodePicture(picture, format, bitsPerPixel);
  if (bytes.isEmpty()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // On a short write the save is cancelled, so the file at the path keeps its old contents.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qlt
