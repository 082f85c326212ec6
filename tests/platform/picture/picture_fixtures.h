#pragma once
// Picture files for the tests: a sample picture in every format we read, and bitmaps whose
// header claims more than the picture limits allow.

#include <Magick++.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

#include "platform/picture/gm_module/gm_image_bridge.h"
#include "platform/picture/gm_module/gm_session.h"
#include "platform/picture/picture_header.h"
#include "platform/resources.h"
#include "tests/platform/picture/huge_metafiles.h"
#include "tests/platform/picture/wmf_builder.h"

namespace qlt::test {

// 64 x 32 white with a black block of 16 x 8 in the top-left corner.
inline constexpr int kSampleWidth = 64;
inline constexpr int kSampleHeight = 32;
inline const QRect kSampleBlock(0, 0, 16, 8);

inline QImage SamplePicture(QImage::Format format = QImage::Format_RGB32) {
  QImage picture(kSampleWidth, kSampleHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter(&picture).fillRect(kSampleBlock, Qt::black);
  if (format == QImage::Format_RGB32) return picture;
  QImage converted = picture.convertToFormat(format);
  // A full colour table, so that Qt writes 8 bits per pixel rather than the fewest it needs.
  if (format == QImage::Format_Indexed8) converted.setColorCount(256);
  return converted;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Through GraphicsMagick, for the formats Qt cannot write (GIF, PCX). GraphicsMagick starts
// once for the process, here or in the picture coders' module, with the same configuration.
inline bool WriteWithGraphicsMagick(const QImage& picture, const QString& path, const char* format) {
  SetGraphicsMagickConfiguration(ResourcesFolder() + QStringLiteral("/graphicsmagick"));
  StartGraphicsMagick();
  try {
    Magick::Image image = ToMagickImage(picture);
    Magick::Blob blob;
    image.write(&blob, format);
    return WriteFile(path, QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length())));
  } catch (const std::exception&) {
    return false;
  }
}

inline void Put16(QByteArray& b, uint32_t v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(QByteArray& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// An 8-bit RLE bitmap, white (index 0) with black (index 1) where `block` lies. Compressed,
// even a very large picture takes little room in the file.
inline QByteArray Rle8Bitmap(int width, int height, QRect block = {}) {
  QByteArray pixels;
  for (int row = height - 1; row >= 0; --row) {  // stored bottom up
    const bool inBlock = row >= block.top() && row <= block.bottom() && block.isValid();
    int x = 0;
    const auto run = [&](int count, int index) {
      while (count > 0) {
        const int part = std::min(count, 255);
        pixels.append(static_cast<char>(part));
        pixels.append(static_cast<char>(index));
        count -= part;
      }
    };
    if (inBlock) {
      run(block.left(), 0);
      run(block.width(), 1);
      x = block.right() + 1;
    }
    run(width - x, 0);
    pixels.append('\0');
    pixels.append('\0');  // end of line
    if (height > 40000) break;  // too many rows to write: the header alone counts
  }
  pixels.append('\0');
  pixels.append('\1');  // end of bitmap

  QByteArray file("BM");
  const uint32_t offset = 14 + 40 + 2 * 4;
  Put32(file, offset + static_cast<uint32_t>(pixels.size()));
  Put32(file, 0);
  Put32(file, offset);
  Put32(file, 40);
  Put32(file, static_cast<uint32_t>(width));
  Put32(file, static_cast<uint32_t>(height));
  Put16(file, 1);
  Put16(file, 8);
  Put32(file, 1);  // BI_RLE8
  Put32(file, static_cast<uint32_t>(pixels.size()));
  Put32(file, 0);
  Put32(file, 0);
  Put32(file, 2);  // colours used
  Put32(file, 0);
  Put32(file, 0x00FFFFFF);  // index 0 white
  Put32(file, 0x00000000);  // index 1 black
  return file + pixels;
}

// A metafile of width x height units at 96 units per inch, one unit a pixel, whose first records
// cover it white (objects 0 and 1: no pen, a white brush). GraphicsMagick fits what a metafile
// draws, not its extent, to the picture: the white covers the whole extent.
inline WmfBuilder WhiteMetafile(int width, int height) {
  WmfBuilder wmf(static_cast<int16_t>(width), static_cast<int16_t>(height), 96);
  wmf.windowOrg(0, 0).windowExt(width, height);
  wmf.pen(5, 0, 0).select(0).brush(0, 0xFFFFFF).select(1).rectangle(0, 0, width, height);
  return wmf;
}

// The sample picture as a metafile of 64 x 32 units at 96 units per inch; with an arc the
// player does not draw, so that GraphicsMagick draws it.
inline WmfBuilder SampleMetafile(bool withArc = false) {
  WmfBuilder wmf = WhiteMetafile(kSampleWidth, kSampleHeight);
  wmf.brush(0, 0x000000).select(2);  // solid black
  wmf.rectangle(kSampleBlock.left(), kSampleBlock.top(), kSampleBlock.right() + 1, kSampleBlock.bottom() + 1);
  if (withArc) wmf.arc(40, 20, 44, 24);
  return wmf;
}

// The sample picture written in one of the formats we read, under any name.
struct FormatCase {
  const char* name;
  std::function<bool(const QString&)> write;
  PictureFileType type;
  int bitsPerPixel;  // as the file's header states it
};

inline QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

inline std::vector<FormatCase> FormatCases() {
  const auto qt = [](QImage::Format format, const char* type) {
    return [=](const QString& path) { return WriteFile(path, Encoded(SamplePicture(format), type)); };
  };
  return {
      {"bmp1", qt(QImage::Format_Mono, "BMP"), PictureFileType::kBmp, 1},
      {"bmp8", qt(QImage::Format_Indexed8, "BMP"), PictureFileType::kBmp, 8},
      {"bmp24", qt(QImage::Format_RGB32, "BMP"), PictureFileType::kBmp, 24},
      {"bmp8rle",
       [](const QString& path) { return WriteFile(path, Rle8Bitmap(kSampleWidth, kSampleHeight, kSampleBlock)); },
       PictureFileType::kBmp, 8},
      {"jpeg", qt(QImage::Format_RGB32, "JPG"), PictureFileType::kJpeg, 24},
      {"jpeg_grey", qt(QImage::Format_Grayscale8, "JPG"), PictureFileType::kJpeg, 8},
      {"png", qt(QImage::Format_RGB32, "PNG"), PictureFileType::kPng, 24},
      {"pcx", [](const QString& path) { return WriteWithGraphicsMagick(SamplePicture(), path, "PCX"); },
       PictureFileType::kPcx, 24},
      {"gif", [](const QString& path) { return WriteWithGraphicsMagick(SamplePicture(), path, "GIF"); },
       PictureFileType::kGif, 1},
      {"wmf", [](const QString& path) { return SampleMetafile().save(path); }, PictureFileType::kWmf, 24},
      {"wmf_gm", [](const QString& path) { return SampleMetafile(true).save(path); }, PictureFileType::kWmf, 24},
  };
}

}  // namespace qlt::test
