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

// One colour of a pixel laid on white.
inline uint32_t OnWhite(uint32_t value, uint32_t alpha) { return (value * alpha + 255 * (255 - alpha) + 127) / 255; }

// Averages the rows of a picture `from` pixels wide and `fromHeight` high, given top to bottom,
// into the rows of the picture `to` (no larger on either side): each pixel of `to` is the mean
// of the source pixels that fall on it, a span of whole source columns by a run of whole rows.
class RowAverager {
 public:
  RowAverager(int from, int fromHeight, QImage& to, bool grey)
      : fromHeight_(fromHeight),
        to_(to),
        colours_(grey ? 1 : 3),
        starts_(static_cast<std::size_t>(to.width()) + 1),
        sums_(static_cast<std::size_t>(to.width()) * colours_) {
    // Source column x falls on column x * to / from: the first of column t is the least x with
    // x * to >= t * from.
    for (std::size_t t = 0; t < starts_.size(); ++t) {
      starts_[t] = static_cast<int>((int64_t(t) * from + to.width() - 1) / to.width());
    }
  }

  // The next row: `channels` bytes a pixel, grey or red, green and blue, then alpha when the
  // count is even.
  void add(const uint8_t* row, int channels) {
    const int target = static_cast<int>(int64_t{y_++} * to_.height() / fromHeight_);
    if (target != row_) flush();
    row_ = target;
    ++rows_;
    switch (channels) {
      case 1: sum<1>(row); break;
      case 2: sum<2>(row); break;
      case 3: sum<3>(row); break;
      default: sum<4>(row); break;
    }
  }

  void finish() { flush(); }

 private:
  template <int kChannels>
  void sum(const uint8_t* row) {
    constexpr int kColours = kChannels >= 3 ? 3 : 1;
    constexpr bool kAlpha = kChannels % 2 == 0;
    for (std::size_t t = 0; t + 1 < starts_.size(); ++t) {
      const uint8_t* pixel = row + std::size_t(starts_[t]) * kChannels;
      const uint8_t* end = row + std::size_t(starts_[t + 1]) * kChannels;
      uint64_t* total = &sums_[t * kColours];
      for (int c = 0; c < kColours; ++c) {
        uint32_t span = 0;  // at most 20000 pixels of 255
        for (const uint8_t* p = pixel + c; p < end; p += kChannels) {
          span += kAlpha ? OnWhite(p[0], p[kChannels - 1 - c]) : p[0];
        }
        total[c] += span;
      }
    }
  }

  void flush() {
    if (row_ < 0) return;
    auto* out = reinterpret_cast<QRgb*>(to_.scanLine(row_));
    for (std::size_t t = 0; t + 1 < starts_.size(); ++t) {
      const uint64_t count = uint64_t(starts_[t + 1] - starts_[t]) * uint64_t(rows_);
      const uint64_t* total = &sums_[t * static_cast<std::size_t>(colours_)];
      const auto mean = [&](int c) { return static_cast<int>((total[c] + count / 2) / count); };
      out[t] = colours_ == 1 ? qRgb(mean(0), mean(0), mean(0)) : qRgb(mean(0), mean(1), mean(2));
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    rows_ = 0;
  }

  int fromHeight_;
  QImage& to_;
  int colours_;
  std::vector<int> starts_;
  std::vector<uint64_t> sums_;
  int y_ = 0;
  int row_ = -1;
  int rows_ = 0;
};

// The rows of the file into the picture; false when the picture is larger than the rows give.
// libpng leaves by a long jump on damage, past this routine: nothing in it has a destructor,
// and what needs one belongs to the caller.
bool ReadRowsOrJump(png_structp png, png_infop info, Source& source, QImage& picture, std::vector<uint8_t>& row,
                    std::optional<RowAverager>& averager) {
  png_set_read_fn(png, &source, ReadBytes);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_read_info(png, info);
  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // An interlaced file gives its rows one at a time only in its last pass: every odd row.
  const int rows = interlaced ? height / 2 : height;
  if (picture.width() > width || picture.height() > rows) return false;
  png_set_expand(png);
  png_set_scale_16(png);
  png_read_update_info(png, info);
  const int channels = png_get_channels(png, info);
  const bool grey = (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR) == 0;
  row.resize(png_get_rowbytes(png, info));
  averager.emplace(width, rows, picture, grey);
  const int passes = interlaced ? kLastPass + 1 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool last = pass == passes - 1;
    // libpng skips a pass that holds no pixel.
    const int passRows = !interlaced ? height : PNG_PASS_COLS(width, pass) == 0 ? 0 : PNG_PASS_ROWS(height, pass);
    for (int y = 0; y < passRows; ++y) {
      png_read_row(png, row.data(), nullptr);
      if (last) averager->add(row.data(), channels);
    }
  }
  averager->finish();
  return true;
}

bool ReadRows(png_structp png, png_infop info, Source& source, QImage& picture, std::vector<uint8_t>& row,
              std::optional<RowAverager>& averager) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  return ReadRowsOrJump(png, info, source, picture, row, averager);
}

}  // namespace

QImage DecodeReducedPng(QByteArrayView bytes, QSize size) {
  if (size.isEmpty()) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  QImage picture(size, QImage::Format_RGB32);
  Source source{reinterpret_cast<const png_byte*>(bytes.data()), static_cast<std::size_t>(bytes.size()), 0};
  std::vector<uint8_t> row;
  std::optional<RowAverager> averager;
  const bool read = info != nullptr && !picture.isNull() && ReadRows(png, info, source, picture, row, averager);
  png_destroy_read_struct(&png, &info, nullptr);
  return read ? picture : QImage();
}

bool PngInterlaced(QByteArrayView bytes) {
  // The signature, the header chunk's length and type, then width, height, bit depth, colour
  // type, compression and filter before the interlace method.
  constexpr qsizetype kInterlaceByte = 8 + 8 + 12;
  return bytes.size() > kInterlaceByte && bytes[kInterlaceByte] != 0;
}

}  // namespace qlt
