#pragma once
// What the pages of one PDF document share while they are made on several threads: the font
// faces their text uses and the pictures they show, each kept once for the document.

#include <QImage>
#include <map>
#include <memory>
#include <mutex>

#include "platform/pdf/pdf_font_faces.h"
#include "platform/pdf/pdf_images.h"

namespace qlt::pdf {

class PdfResources {
 public:
  PdfFontFaces& faces() { return faces_; }

  // The stored picture of `picture` (whose key is `key`): the one a page holds already when
  // one does, else made with `deflater` in `room` (EncodeImage). Any thread may ask.
  std::shared_ptr<const PdfImage> image(const QImage& picture, const PdfImageKey& key, Deflater& deflater,
                                        Bytes& room);

 private:
  PdfFontFaces faces_;
  std::mutex mutex_;
  // Pictures made, while a page or a thread's cache still holds them.
  std::map<PdfImageKey, std::weak_ptr<const PdfImage>> images_;
  std::size_t pruneAt_ = 64;
};

}  // namespace qlt::pdf
