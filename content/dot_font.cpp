#include "content/dot_font.h"

#include <utility>

#include <QDir>
#include <QFileInfo>

#include "content/dot_font_file.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/settings_values.h"
#include "platform/reset_with_globals.h"
#include "platform/resources.h"

namespace qlt {

namespace {

constexpr int16_t kSlotBase = 200;

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."));
}

QString FontFile(const QString& name) { return QDir(DotFontFolder()).filePath(name + QStringLiteral(".dft")); }

void Install(const QString& path, DotFontData&& font) {
  DotFontGlyphs = std::move(font.dots);
  DotFontWidth = font.width;
  DotFontHeight = font.height;
  LoadedDotFontPath = path;
  const int16_t slot = GetDotFontSlot(path);
  if (slot >= kSlotBase) {
    LoadedDotFonts[static_cast<std::size_t>(slot - kSlotBase)] = {path, font.width, font.height};
  }
}

const ResetWithGlobals kResetDotFonts(&ResetDotFonts);

}  // namespace

void ResetDotFonts() {
  DotFontGlyphs.clear();
  DotFontWidth = 0;
  DotFontHeight = 0;
  LoadedDotFontPath.clear();
  LoadedDotFonts.fill({});
}

QString DotFontFolder() {
  const QString folder = ReadSettingText(kSettingDotFontFolder);
  return folder.isEmpty() ? ResourcesFolder() + QStringLiteral("/dotfonts") : folder;
}

QString DefaultDotFontPath() { return FontFile(QStringLiteral("Default")); }

QString DotFontPath(const QString& fontName) {
  const QString name = TrimNull(fontName);
  return IsPlainFileName(name) ? FontFile(name) : DefaultDotFontPath();
}

int16_t LoadDotFont(QString& path) {
  const QString fallback = DefaultDotFontPath();
  if (!QFileInfo(path).isFile()) path = fallback;
  std::optional<DotFontData> font = ReadDotFontFile(path);
  if (!font && path != fallback) {
    path = fallback;
    font = ReadDotFontFile(path);
  }
  if (!font) return -1;
  Install(path, std::move(*font));
  return 0;
}

int16_t GetDotFontSlot(const QString& path) {
  for (int i = 0; i < kDotFontRegisterEntries; ++i) {
    LoadedDotFontEntry& entry = LoadedDotFonts[static_cast<std::size_t>(i)];
    if (entry.path == path) return static_cast<int16_t>(kSlotBase + i);
    if (entry.path.isEmpty()) {
      entry.path = path;
      return static_cast<int16_t>(kSlotBase + i);
    }
  }
  return 0;
}

int16_t ChooseDotFont(const QString& fontName) {
  QString path = DotFontPath(fontName);
  if (!QFileInfo(path).isFile()) path = DefaultDotFontPath();
  if (path == LoadedDotFontPath) return 0;
  return LoadDotFont(path);
}

namespace {

uint8_t GlyphDot(const std::vector<uint8_t>& glyphs, int16_t width, int16_t height, int16_t code, int row,
                 int column) {
  if (code < kDotFontFirstCode || code > kDotFontLastCode) return 0;
  if (row < 0 || row >= height || column < 0 || column >= width) return 0;
  const std::size_t index = (static_cast<std::size_t>(code - kDotFontFirstCode) * height + row) * width + column;
  return index < glyphs.size() ? glyphs[index] : uint8_t{0};
}

}  // namespace

uint8_t DotFontFace::dot(int16_t code, int row, int column) const {
  return GlyphDot(glyphs, width, height, code, row, column);
}

DotFontFace LoadedDotFontFace() { return {DotFontWidth, DotFontHeight, DotFontGlyphs}; }

uint8_t DotFontDot(int16_t code, int row, int column) {
  return GlyphDot(DotFontGlyphs, DotFontWidth, DotFontHeight, code, row, column);
}


void SetDotFontRedraw(Document& doc) {
  const int16_t count = CountParts(std::as_const(doc).partList());
  for (int16_t n = 0; n < count; ++n) {
    if (std::as_const(doc).part(n).iDotFont == 1) doc.refreshPart(n, [](PartsRec& part) { part.iRedraw = 1; });
  }
}

int16_t CheckDotFontText(QStringView text) {
  for (const QChar character : text) {
    const std::optional<int16_t> code = AnsiCode(character.unicode());
    if (!code || *code < kDotFontFirstCode || *code > kDotFontLastCode) return -1;
  }
  return 0;
}

}  // namespace qlt
