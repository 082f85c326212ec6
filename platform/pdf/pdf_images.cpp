/*
 * Turns a picture into what a PDF image holds and into a key for its pixels. KeyOf and EncodeImage
 * both bring the picture to 32-bit RGB or non-premultiplied ARGB first, so the key describes the
 * same samples that get stored. KeyOf hashes the see-through flag, then each row two pixels to a
 * 64-bit word, and adds the size. EncodeImage decides grey or colour, writes the colour samples
 * and then the alpha samples into the caller's buffer, and compresses each part on its own.
 */
#include "platform/pdf/pdf_images.h"

#include <cstring>
#include <vector>

namespace qlt::pdf {

namespace {

// The picture with its pixels as stored: 32-bit RGB, or ARGB (not premultiplied) when some
// pixel is not opaque.
QImage Normalised(const QImage& picture) {
  // Pictures already in either stored format are used as they are, with no conversion.
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32) return picture;
  // A picture with an alpha channel, premultiplied or not, becomes plain ARGB, so the alpha
  // samples stored are true coverage values.
  return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

bool HasSeeThrough(const QImage& pixels) {
  // RGB32 carries no alpha, so nothing in it can be see-through.
  if (pixels.format() != QImage::Format_ARGB32) return false;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      // The first pixel that is not fully opaque settles it, so the scan stops there.
      if (qAlpha(row[x]) != 255) return true;
    }
  }
  return false;
}

// Two lanes of multiply-rotate mixing over the pixels: a hash of 128 bits, for which pictures
// that differ and yet agree are beyond any document's count.
class PixelHash {
 public:
  // Each word is mixed into both lanes, by xor into the first and by addition into the second, and
  // the second also takes in the first; the two halves of the key therefore do not repeat each
  // other.
  void add(uint64_t word) {
    first_ = Rotate((first_ ^ word) * kFirstPrime, 29);
    second_ = Rotate((second_ + word) * kSecondPrime, 31) ^ first_;
  }
  uint64_t first() const { return Finish(first_); }
  // The second result folds in the first lane too.
  uint64_t second() const { return Finish(second_ ^ first_); }

 private:
  static constexpr uint64_t kFirstPrime = 0x9E3779B185EBCA87ull;
  static constexpr uint64_t kSecondPrime = 0xC2B2AE3D27D4EB4Full;
  // Only used with 29 and 31 bits; a shift of 0 or 64 would leave one half shifted by the full
  // width.
  static uint64_t Rotate(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }
  // Final mixing spreads every input bit over the whole word, so pictures that differ by one pixel
  // get unrelated halves.
  static uint64_t Finish(uint64_t value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    return value ^ (value >> 33);
  }
  // Fixed starting states, so the same pixels give the same key on any thread and in any document.
  uint64_t first_ = 0x243F6A8885A308D3ull;
  uint64_t second_ = 0x13198A2E03707344ull;
};

}  // namespace

PdfImageKey KeyOf(const QImage& picture) {
  const QImage pixels = Normalised(picture);
  const bool seeThrough = HasSeeThrough(pixels);
  PixelHash hash;
  // The see-through flag goes in first, so an opaque picture and a see-through one with equal
  // bytes get different keys.
  hash.add(seeThrough ? 1 : 0);
  std::vector<uint64_t> words;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    // Opaque pixels are known by their colour alone, whatever their alpha byte held.
    const QRgb mask = seeThrough ? 0xFFFFFFFFu : 0x00FFFFFFu;
    int x = 0;
    // Pixels are packed two to a word within a row only; a row 5 wide adds (0,1) and (2,3) here,
    // and pixel 4 alone on the next line.
    for (; x + 1 < pixels.width(); x += 2) hash.add((uint64_t{row[x] & mask} << 32) | (row[x + 1] & mask));
    if (x < pixels.width()) hash.add(row[x] & mask);
  }
  // The width and height are part of the key, so a 2×8 and a 4×4 picture with the same pixel run
  // stay apart.
  return {hash.first(), hash.second(), pixels.width(), pixels.height()};
}

std::shared_ptr<const PdfImage> EncodeImage(const QImage& picture, const PdfImageKey& key, Deflater& deflater,
                                            Bytes& room) {
  const QImage pixels = Normalised(picture);
  auto image = std::make_shared<PdfImage>();
  image->key = key;
  const int width = pixels.width();
  const int height = pixels.height();
  image->grey = true;
  // A picture is grey only if every pixel has equal red, green and blue; the first coloured pixel
  // ends the check.
  for (int y = 0; y < height && image->grey; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x])) {
        image->grey = false;
        break;
      }
    }
  }
  const bool seeThrough = HasSeeThrough(pixels);
  // The count is taken in size_t, so width times height of a large picture does not overflow int.
  const std::size_t samples = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t colours = samples * (image->grey ? 1 : 3);
  // The colour samples, then the alpha ones.
  const std::size_t needed = colours + (seeThrough ? samples : 0);
  // The buffer only grows and is kept by the caller. A 100×50 colour picture with alpha needs
  // 15000 colour bytes then 5000 alpha bytes, 20000 in all, with alpha starting at 15000.
  if (room.size() < needed) room.resize(needed);
  char* out = room.data();
  char* alpha = room.data() + colours;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = row[x];
      if (image->grey) {
        *out++ = static_cast<char>(qRed(pixel));
      } else {
        *out++ = static_cast<char>(qRed(pixel));
        *out++ = static_cast<char>(qGreen(pixel));
        *out++ = static_cast<char>(qBlue(pixel));
      }
      if (seeThrough) *alpha++ = static_cast<char>(qAlpha(pixel));
    }
  }
  // Only the first `colours` bytes are compressed, since `room` may be longer from an earlier
  // picture.
  deflater.compress(std::string_view(room.data(), colours), image->pixels);
  if (seeThrough) deflater.compress(std::string_view(room.data() + colours, samples), image->alpha);
  return image;
}

}  // namespace qlt::pdf
