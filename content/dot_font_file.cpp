#include "content/dot_font_file.h"

#include <QFile>
#include <QList>
#include <QStringView>
#include <utility>

#include "core/cp932.h"
#include "core/vb_number.h"
#include "platform/regular_file.h"

namespace qlt {

namespace {

// A font file is small: 95 glyphs of at most 200 rows of 200 dots and their line ends.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

// The lines of a text one after another, without their line ends ("\n" or "\r\n"). Only the
// lines asked for are cut out, however many the file holds.
class LineReader {
 public:
  explicit LineReader(QString text) : text_(std::move(text)) {}
  std::optional<QStringView> next() {
    if (at_ > text_.size()) return std::nullopt;
    qsizetype end = text_.indexOf(u'\n', at_);
    if (end < 0) end = text_.size();
    QStringView line = QStringView(text_).sliced(at_, end - at_);
    if (line.endsWith(u'\r')) line.chop(1);
    at_ = end + 1;
    return line;
  }

 private:
  QString text_;
  qsizetype at_ = 0;
};

std::optional<QString> ReadText(const QString& path) {
  QFile file(path);
  if (!OpenRegularFile(file) || file.size() > kLargestFile) return std::nullopt;
  return DecodeCp932(file.readAll());
}

std::optional<int16_t> DotCount(const QList<QStringView>& fields, int index) {
  if (fields.size() <= index) return std::nullopt;
  const int16_t value = ToInt16(Val(fields[index].toString()));
  if (value < 1 || value > kDotFontMaxDots) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DotFontData> ReadDotFontFile(const QString& path) {
  std::optional<QString> text = ReadText(path);
  if (!text) return std::nullopt;
  LineReader lines(std::move(*text));
  const std::optional<QStringView> sizeLine = lines.next();
  if (!sizeLine) return std::nullopt;
  const QList<QStringView> sizes = sizeLine->split(u',');
  const std::optional<int16_t> width = DotCount(sizes, 1);
  const std::optional<int16_t> height = DotCount(sizes, 2);
  if (!width || !height) return std::nullopt;

  DotFontData font;
  font.width = *width;
  font.height = *height;
  font.dots.reserve(static_cast<std::size_t>(kDotFontGlyphCount) * *width * *height);
  for (int glyph = 0; glyph < kDotFontGlyphCount; ++glyph) {
    if (!lines.next()) return std::nullopt;  // the glyph's caption
    for (int row = 0; row < font.height; ++row) {
      const std::optional<QStringView> line = lines.next();
      if (!line || line->size() < font.width) return std::nullopt;
      for (int column = 0; column < font.width; ++column) {
        const char16_t dot = (*line)[column].unicode();
        if (dot < u'0' || dot > u'9') return std::nullopt;
        font.dots.push_back(static_cast<uint8_t>(dot - u'0'));
      }
    }
  }
  return font;
}

}  // namespace qlt
