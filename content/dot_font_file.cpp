#include "content/dot_font_file.h"

#include <QFile>
#include <QStringList>

#include "core/cp932.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

// A font file is small: 95 glyphs of at most 200 rows of 200 dots and their line ends.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) return {};
  QStringList lines = DecodeCp932(file.readAll()).split(u'\n');
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  return lines;
}

std::optional<int16_t> DotCount(const QStringList& fields, int index) {
  if (fields.size() <= index) return std::nullopt;
  const int16_t value = ToInt16(Val(fields[index]));
  if (value < 1 || value > kDotFontMaxDots) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DotFontData> ReadDotFontFile(const QString& path) {
  const QStringList lines = ReadLines(path);
  if (lines.isEmpty()) return std::nullopt;
  const QStringList sizes = lines[0].split(u',');
  const std::optional<int16_t> width = DotCount(sizes, 1);
  const std::optional<int16_t> height = DotCount(sizes, 2);
  if (!width || !height) return std::nullopt;

  DotFontData font;
  font.width = *width;
  font.height = *height;
  font.dots.reserve(static_cast<std::size_t>(kDotFontGlyphCount) * *width * *height);
  qsizetype next = 1;
  for (int glyph = 0; glyph < kDotFontGlyphCount; ++glyph) {
    ++next;  // the glyph's caption
    for (int row = 0; row < font.height; ++row, ++next) {
      if (next >= lines.size() || lines[next].size() < font.width) return std::nullopt;
      const QString& line = lines[next];
      for (int column = 0; column < font.width; ++column) {
        const char16_t dot = line[column].unicode();
        if (dot < u'0' || dot > u'9') return std::nullopt;
        font.dots.push_back(static_cast<uint8_t>(dot - u'0'));
      }
    }
  }
  return font;
}

}  // namespace qlt
