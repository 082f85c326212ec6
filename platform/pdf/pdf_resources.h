#pragma once
// What the pages of one PDF document share while they are made on several threads: the font
// faces their text uses, the pictures they show, each kept once for the document, and the
// compressors of its streams.

#include <QImage>
#include <map>
#include <memory>
#include <mutex>

#include "platform/pdf/deflater.h"
#include "platform/pdf/pdf_font_faces.h"
#include "platform/pdf/pdf_images.h"

namespace qlt::pdf {

class PdfResources {
 public:
  PdfFontFaces& faces() { return faces_; }
  // What compresses the document's streams, on every thread.
  Deflater& deflater() { return deflater_; }

  // The stored picture of `picture` (whose key is `key`): the one a page holds already when
  // one does, else made in `room` (EncodeImage). Any thread may ask.
  std::shared_ptr<const PdfImage> image(const QImage& picture, const PdfImageKey& key, Bytes& room);

 private:
  PdfFontFaces faces_;
  Deflater deflater_;
  std::mutex mutex_;
  // Pictures made, while a page or a thread's cache still holds them.
  std::map<PdfImageKey, std::weak_ptr<const PdfImage>> images_;
  std::size_t pruneAt_ = 64;
};

}  // namespace qlt::pdf
