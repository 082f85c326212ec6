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
// into the rows of the picture `to` (no larger on either side).
class RowAverager {
 public:
  RowAverager(int from, int fromHeight, QImage& to, bool grey)
      : fromHeight_(fromHeight),
        to_(to),
        colours_(grey ? 1 : 3),
        columns_(static_cast<std::size_t>(from)),
        sums_(static_cast<std::size_t>(to.width()) * colours_),
        counts_(static_cast<std::size_t>(to.width())) {
    for (int x = 0; x < from; ++x) columns_[x] = static_cast<int>(int64_t{x} * to.width() / from);
  }

  // The next row: `channels` bytes a pixel, grey or red, green and blue, then alpha when the
  // count is even.
  void add(const uint8_t* row, int channels) {
    const int target = static_cast<int>(int64_t{y_++} * to_.height() / fromHeight_);
    if (target != row_) flush();
    row_ = target;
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
    for (std::size_t x = 0; x < columns_.size(); ++x, row += kChannels) {
      const auto column = static_cast<std::size_t>(columns_[x]);
      uint64_t* total = &sums_[column * kColours];
      for (int c = 0; c < kColours; ++c) total[c] += kAlpha ? OnWhite(row[c], row[kChannels - 1]) : row[c];
      ++counts_[column];
    }
  }

  void flush() {
    if (row_ < 0) return;
    auto* out = reinterpret_cast<QRgb*>(to_.scanLine(row_));
    for (std::size_t x = 0; x < counts_.size(); ++x) {
      const uint64_t count = counts_[x] == 0 ? 1 : counts_[x];
      const uint64_t* total = &sums_[x * static_cast<std::size_t>(colours_)];
      const auto mean = [&](int c) { return static_cast<int>((total[c] + count / 2) / count); };
      out[x] = colours_ == 1 ? qRgb(mean(0), mean(0), mean(0)) : qRgb(mean(0), mean(1), mean(2));
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    std::fill(counts_.begin(), counts_.end(), 0);
  }

  int fromHeight_;
  QImage& to_;
  int colours_;
  std::vector<int> columns_;
  std::vector<uint64_t> sums_;
  std::vector<uint64_t> counts_;
  int y_ = 0;
  int row_ = -1;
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

}  // namespace qlt
