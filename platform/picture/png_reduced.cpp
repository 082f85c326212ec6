#include "platform/picture/png_reduced.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/picture/picture_limits.h"

namespace qlt {

namespace {

// Adam7's last pass holds every odd row whole.
constexpr int kLastPass = 6;
constexpr int kPasses = kLastPass + 1;

struct Source {
  const png_byte* data;
  std::size_t size;
  std::size_t at;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->at) png_error(png, "cut short");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// What libpng may hold for a file, whatever its chunks claim: no more pixels than the picture
// limits allow, no chunk's data over a megabyte, a few chunks kept. Every ancillary chunk but
// tRNS (which makes pixels transparent) is skipped: none changes the pixels drawn here, and a
// text or palette chunk could claim gigabytes, which libpng would otherwise set aside.
void SetLimits(png_structp png) {
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_set_chunk_cache_max(png, kMaxPngCachedChunks);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
}

// Colour c (0 for grey) of a pixel of kChannels bytes (grey or red, green and blue, then alpha
// when the count is even), laid on white.
template <int kChannels>
inline uint32_t ColourOnWhite(const uint8_t* pixel, int c) {
  const uint32_t value = pixel[c];
  if constexpr (kChannels % 2 == 0) {
    const uint32_t alpha = pixel[kChannels - 1];
    return (value * alpha + 255 * (255 - alpha) + 127) / 255;
  } else {
    return value;
  }
}

template <typename Visit>
void ForChannels(int channels, Visit visit) {
  switch (channels) {
    case 1: visit.template operator()<1>(); break;
    case 2: visit.template operator()<2>(); break;
    case 3: visit.template operator()<3>(); break;
    default: visit.template operator()<4>(); break;
  }
}

// Where each of the `to` spans of whole source pixels begins, for `from` source pixels reduced to
// `to`: source pixel x falls on span x * to / from, so span t starts at the least x with
// x * to >= t * from. The last entry is `from`.
std::vector<int> SpanStarts(int from, int to) {
  std::vector<int> starts(static_cast<std::size_t>(to) + 1);
  for (std::size_t t = 0; t < starts.size(); ++t) {
    starts[t] = static_cast<int>((int64_t(t) * from + to - 1) / to);
  }
  return starts;
}

// The colour of `count` pixels whose colours (grey, or red, green and blue) sum to `total`:
// their mean, rounded.
template <typename Sum>
inline QRgb MeanColour(const Sum* total, uint64_t count, std::size_t colours) {
  const auto mean = [&](std::size_t c) { return static_cast<int>((total[c] + count / 2) / count); };
  return colours == 1 ? qRgb(mean(0), mean(0), mean(0)) : qRgb(mean(0), mean(1), mean(2));
}

// Averages the rows of a picture `from` pixels wide and `fromHeight` high, given top to bottom,
// into the rows of the picture `to` (no larger on either side): each pixel of `to` is the mean
// of the source pixels that fall on it, a span of whole source columns by a run of whole rows.
class RowAverager {
 public:
  RowAverager(int from, int fromHeight, QImage& to, bool grey)
      : fromHeight_(fromHeight),
        to_(to),
        colours_(grey ? 1 : 3),
        starts_(SpanStarts(from, to.width())),
        sums_(static_cast<std::size_t>(to.width()) * colours_) {}

  // The next row, of `channels` bytes a pixel.
  void add(const uint8_t* row, int channels) {
    const int target = static_cast<int>(int64_t{y_++} * to_.height() / fromHeight_);
    if (target != row_) flush();
    row_ = target;
    ++rows_;
    ForChannels(channels, [&]<int kChannels>() { sum<kChannels>(row); });
  }

  void finish() { flush(); }

 private:
  template <int kChannels>
  void sum(const uint8_t* row) {
    constexpr int kColours = kChannels >= 3 ? 3 : 1;
    for (std::size_t t = 0; t + 1 < starts_.size(); ++t) {
      const uint8_t* pixel = row + std::size_t(starts_[t]) * kChannels;
      const uint8_t* end = row + std::size_t(starts_[t + 1]) * kChannels;
      uint64_t* total = &sums_[t * kColours];
      for (int c = 0; c < kColours; ++c) {
        uint32_t span = 0;  // at most 20000 pixels of 255
        for (const uint8_t* p = pixel; p < end; p += kChannels) span += ColourOnWhite<kChannels>(p, c);
        total[c] += span;
      }
    }
  }

  void flush() {
    if (row_ < 0) return;
    auto* out = reinterpret_cast<QRgb*>(to_.scanLine(row_));
    for (std::size_t t = 0; t + 1 < starts_.size(); ++t) {
      const uint64_t count = uint64_t(starts_[t + 1] - starts_[t]) * uint64_t(rows_);
      out[t] = MeanColour(&sums_[t * colours_], count, colours_);
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rows_ = 0;
  }

  int fromHeight_;
  QImage& to_;
  std::size_t colours_;
  std::vector<int> starts_;
  std::vector<uint64_t> sums_;
  int y_ = 0;
  int row_ = -1;
  int rows_ = 0;
};

// Sums the pixels of every pass of an interlaced file into the pixels of the picture `to` they
// fall on, as RowAverager would average them from whole rows: for a picture needed with more
// rows than the last pass holds. That picture is reduced by less than half, so a few source
// pixels fall on each of its pixels and their sums fit 16 bits.
class PassSums {
 public:
  PassSums(int from, int fromHeight, QImage& to, bool grey)
      : from_(from),
        to_(to),
        colours_(grey ? 1 : 3),
        columnStarts_(SpanStarts(from, to.width())),
        rowStarts_(SpanStarts(fromHeight, to.height())),
        columns_(TargetOf(columnStarts_)),
        rows_(TargetOf(rowStarts_)),
        sums_(static_cast<std::size_t>(to.width()) * static_cast<std::size_t>(to.height()) * colours_) {}

  // Whether every sum fits: no more source pixels fall on a pixel than 16 bits can sum.
  bool fits() const {
    constexpr int kMostPixels = UINT16_MAX / 255;
    return int64_t{LongestSpan(columnStarts_)} * LongestSpan(rowStarts_) <= kMostPixels;
  }

  // Row `passRow` of pass `pass`, of `channels` bytes a pixel.
  void add(int pass, int passRow, const uint8_t* row, int channels) {
    const std::size_t y = rows_[static_cast<std::size_t>(PNG_ROW_FROM_PASS_ROW(passRow, pass))];
    uint16_t* line = &sums_[y * static_cast<std::size_t>(to_.width()) * colours_];
    const int passColumns = static_cast<int>(PNG_PASS_COLS(from_, pass));
    ForChannels(channels, [&]<int kChannels>() {
      constexpr int kColours = kChannels >= 3 ? 3 : 1;
      for (int i = 0; i < passColumns; ++i) {
        const uint8_t* pixel = row + std::size_t(i) * kChannels;
        uint16_t* total = line + std::size_t(columns_[static_cast<std::size_t>(PNG_COL_FROM_PASS_COL(i, pass))]) * kColours;
        for (int c = 0; c < kColours; ++c) total[c] = static_cast<uint16_t>(total[c] + ColourOnWhite<kChannels>(pixel, c));
      }
    });
  }

  void finish() {
    const std::size_t width = static_cast<std::size_t>(to_.width());
    for (int y = 0; y < to_.height(); ++y) {
      auto* out = reinterpret_cast<QRgb*>(to_.scanLine(y));
      const uint16_t* line = &sums_[static_cast<std::size_t>(y) * width * colours_];
      const int down = rowStarts_[static_cast<std::size_t>(y) + 1] - rowStarts_[static_cast<std::size_t>(y)];
      for (std::size_t t = 0; t < width; ++t) {
        const uint64_t count = uint64_t(columnStarts_[t + 1] - columnStarts_[t]) * uint64_t(down);
        out[t] = MeanColour(line + t * colours_, count, colours_);
      }
    }
  }

 private:
  // The span each source pixel falls on.
  static std::vector<int> TargetOf(const std::vector<int>& starts) {
    std::vector<int> target(static_cast<std::size_t>(starts.back()));
    for (std::size_t t = 0; t + 1 < starts.size(); ++t) {
      std::fill(target.begin() + starts[t], target.begin() + starts[t + 1], static_cast<int>(t));
    }
    return target;
  }
  static int LongestSpan(const std::vector<int>& starts) {
    int longest = 0;
    for (std::size_t t = 0; t + 1 < starts.size(); ++t) longest = std::max(longest, starts[t + 1] - starts[t]);
    return longest;
  }

  int from_;
  QImage& to_;
  std::size_t colours_;
  std::vector<int> columnStarts_;
  std::vector<int> rowStarts_;
  std::vector<int> columns_;
  std::vector<int> rows_;
  std::vector<uint16_t> sums_;
};

// What a decoding holds while libpng runs: libpng leaves by a long jump on damage, past every
// destructor of the routine that called it, so all of it belongs to the caller.
struct Decoding {
  std::vector<uint8_t> row;
  std::optional<RowAverager> averager;
  std::optional<PassSums> sums;
};

// libpng skips a pass that holds no pixel.
int PassRows(int width, int height, int pass) {
  return PNG_PASS_COLS(width, pass) == 0 ? 0 : static_cast<int>(PNG_PASS_ROWS(height, pass));
}

// The rows of the file into the picture; false when the picture is larger than the file's.
bool ReadRowsOrJump(png_structp png, png_infop info, Source& source, QImage& picture, Decoding& decoding) {
  png_set_read_fn(png, &source, ReadBytes);
  SetLimits(png);
  png_read_info(png, info);
  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  if (picture.width() > width || picture.height() > height) return false;
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  png_set_expand(png);
  png_set_scale_16(png);
  png_read_update_info(png, info);
  const int channels = png_get_channels(png, info);
  const bool grey = (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR) == 0;
  decoding.row.resize(png_get_rowbytes(png, info));
  uint8_t* row = decoding.row.data();
  if (!interlaced) {
    RowAverager& averager = decoding.averager.emplace(width, height, picture, grey);
    for (int y = 0; y < height; ++y) {
      png_read_row(png, row, nullptr);
      averager.add(row, channels);
    }
    averager.finish();
    return true;
  }
  // An interlaced file gives whole rows only in its last pass: every odd row. A picture needed
  // with no more rows is averaged from that pass; a larger one sums every pass.
  const int lastPassRows = PassRows(width, height, kLastPass);
  if (picture.height() <= lastPassRows) {
    RowAverager& averager = decoding.averager.emplace(width, lastPassRows, picture, grey);
    for (int pass = 0; pass < kPasses; ++pass) {
      for (int y = PassRows(width, height, pass); y > 0; --y) {
        png_read_row(png, row, nullptr);
        if (pass == kLastPass) averager.add(row, channels);
      }
    }
    averager.finish();
    return true;
  }
  PassSums& sums = decoding.sums.emplace(width, height, picture, grey);
  if (!sums.fits()) return false;
  for (int pass = 0; pass < kPasses; ++pass) {
    const int rows = PassRows(width, height, pass);
    for (int y = 0; y < rows; ++y) {
      png_read_row(png, row, nullptr);
      sums.add(pass, y, row, channels);
    }
  }
  sums.finish();
  return true;
}

bool ReadRows(png_structp png, png_infop info, Source& source, QImage& picture, Decoding& decoding) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  return ReadRowsOrJump(png, info, source, picture, decoding);
}

}  // namespace

QImage DecodeReducedPng(QByteArrayView bytes, QSize size) {
  if (size.isEmpty()) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  QImage picture(size, QImage::Format_RGB32);
  Source source{reinterpret_cast<const png_byte*>(bytes.data()), static_cast<std::size_t>(bytes.size()), 0};
  Decoding decoding;
  const bool read = info != nullptr && !picture.isNull() && ReadRows(png, info, source, picture, decoding);
  png_destroy_read_struct(&png, &info, nullptr);
  return read ? picture : QImage();
}

}  // namespace qlt
