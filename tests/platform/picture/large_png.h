#pragma once
// PNG files of grey pixels as large as the picture limits allow, written a row at a time so
// that making one costs no memory: white, with black where `block` lies (or any grey a function
// gives). Mostly white, the largest compresses to less than a hundred kilobytes.

#include <png.h>

#include <QByteArray>
#include <QRect>
#include <algorithm>
#include <functional>
#include <vector>

namespace qlt::test {

// The picture whose row y `fillRow` fills with the grey of each pixel.
inline QByteArray GreyRowsPng(int width, int height, const std::function<void(int, png_bytep)>& fillRow,
                              bool interlaced = false) {
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto append = [](png_structp p, png_bytep data, png_size_t count) {
    static_cast<QByteArray*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
  };
  png_set_write_fn(png, &bytes, append, [](png_structp) {});
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_GRAY,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  const int passes = interlaced ? png_set_interlace_handling(png) : 1;
  std::vector<png_byte> row(static_cast<std::size_t>(width));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) {
      fillRow(y, row.data());
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// The picture whose pixel (x, y) has the grey `grey` gives.
inline QByteArray GreyPng(int width, int height, const std::function<png_byte(int, int)>& grey, bool interlaced = false) {
  return GreyRowsPng(
      width, height, [&](int y, png_bytep row) { for (int x = 0; x < width; ++x) row[x] = grey(x, y); }, interlaced);
}

inline QByteArray LargeGreyPng(int width, int height, QRect block, bool interlaced = false) {
  // The rows through the block are dark where it lies; the others are light.
  std::vector<png_byte> dark(static_cast<std::size_t>(width), 255);
  const int from = std::clamp(block.left(), 0, width);
  const int to = std::clamp(block.right() + 1, from, width);
  std::fill(dark.begin() + from, dark.begin() + to, png_byte{0});
  const std::vector<png_byte> light(static_cast<std::size_t>(width), 255);
  return GreyRowsPng(
      width, height,
      [&](int y, png_bytep row) {
        const std::vector<png_byte>& source = y >= block.top() && y <= block.bottom() ? dark : light;
        std::copy(source.begin(), source.end(), row);
      },
      interlaced);
}

}  // namespace qlt::test
