#pragma once
// Pictures as a PDF page shows them: each picture's pixels, compressed, known by what they
// hold (not by the picture object that held them), so that a picture drawn on every label, on
// any thread, is stored in the document once. Grey pictures are stored as grey, what a picture
// leaves see-through as a soft mask beside it.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

#include "platform/pdf/deflater.h"
#include "platform/pdf/pdf_bytes.h"

namespace qlt::pdf {

// What a picture's pixels hold, with its size: pictures of the same key are the same picture.
struct PdfImageKey {
  uint64_t first = 0;
  uint64_t second = 0;
  int width = 0;
  int height = 0;
  auto operator<=>(const PdfImageKey&) const = default;
};

struct PdfImage {
  PdfImageKey key;
  bool grey = false;
  Bytes pixels;  // the colour (or grey) samples, 8 bits each, compressed
  Bytes alpha;   // the soft mask's samples, compressed; empty for an opaque picture
};

// The key of a picture's pixels as it would be stored.
PdfImageKey KeyOf(const QImage& picture);

// The picture stored, under `key` (KeyOf(picture)); its samples are laid out in `room`,
// which the caller keeps for the next picture.
std::shared_ptr<const PdfImage> EncodeImage(const QImage& picture, const PdfImageKey& key, Deflater& deflater,
                                            Bytes& room);

}  // namespace qlt::pdf
