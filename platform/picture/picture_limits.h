#pragma once
// How large a picture may be, so that a hostile or damaged file cannot exhaust memory or disk.
// GraphicsMagick enforces them on everything it decodes; our own metafile player and the bitmaps
// a metafile embeds are held to the same sizes.

#include <QSize>
#include <cstdint>

namespace qlt {

// Pixels across or down: a 600-dpi picture 85 cm long.
inline constexpr int kMaxPictureSide = 20000;
// Pixels in all (8192 x 8192): a 600-dpi A4 page needs 35 million. GraphicsMagick holds them in
// 512 MB, our RGB32 picture in 256 MB.
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;
// Bytes of a PNG chunk's data a reader may hold (the picture data excepted, which is read a
// little at a time), and chunks it may keep: a PNG file's texts and palettes need far less.
inline constexpr int64_t kMaxPngChunkBytes = int64_t{1} << 20;
inline constexpr int kMaxPngCachedChunks = 16;
// Bytes of a picture file, read whole before decoding: an uncompressed 32-bit bitmap at the
// pixel limit fits.
inline constexpr int64_t kMaxPictureFileBytes = int64_t{512} << 20;
// GraphicsMagick's heap and memory-mapped pixel cache, and the disk it may spill onto, in bytes.
inline constexpr int64_t kMaxPictureMemory = int64_t{768} << 20;
inline constexpr int64_t kMaxPictureMap = int64_t{768} << 20;
inline constexpr int64_t kMaxPictureDisk = int64_t{1} << 30;

// True when a picture of this size may be made.
inline bool PictureSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}
inline bool PictureSizeAllowed(QSize size) { return PictureSizeAllowed(size.width(), size.height()); }

}  // namespace qlt
