#include "platform/pdf/pdf_font_faces.h"

#include <QFont>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace qlt::pdf {

namespace {

quint16 U16(const QByteArray& data, qsizetype at) {
  return at >= 0 && at + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + at) : 0;
}
qint16 S16(const QByteArray& data, qsizetype at) { return static_cast<qint16>(U16(data, at)); }

// fsType: embedding restricted, unless one of the bits that allow printing is set too.
constexpr quint16 kRestrictedLicence = 0x0002;
constexpr quint16 kPrintingAllowed = 0x000C;
// The slant Qt gives the outlines of a face drawn italic that has no italic of its own
// (FreeType's oblique): what the font descriptor of such a face says of its glyphs.
constexpr double kMadeUpSlant = 0.2126;

// A PDF name of the letters, digits and hyphens of `text`.
QByteArray NameOf(const QString& text) {
  QByteArray name;
  for (const QChar c : text) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-') {
      name.append(static_cast<char>(c.unicode()));
    }
  }
  return name;
}

// The PostScript name of the name table (name 6), Windows Unicode or Macintosh.
QString PostScriptName(const QByteArray& names) {
  const int count = U16(names, 2);
  const int strings = U16(names, 4);
  for (int i = 0; i < count; ++i) {
    const qsizetype record = 6 + qsizetype{i} * 12;
    const quint16 platform = U16(names, record);
    if (U16(names, record + 6) != 6) continue;
    const int length = U16(names, record + 8);
    const qsizetype at = strings + qsizetype{U16(names, record + 10)};
    if (at + length > names.size()) continue;
    if (platform == 3 || platform == 0) {
      QString text;
      for (int c = 0; c + 1 < length; c += 2) text.append(QChar(U16(names, at + c)));
      return text;
    }
    if (platform == 1) return QString::fromLatin1(names.constData() + at, length);
  }
  return {};
}

bool StyleNameSays(const QRawFont& font, const char* word) {
  return font.styleName().contains(QLatin1String(word), Qt::CaseInsensitive);
}

}  // namespace

int Thousandths(int units, int unitsPerEm) {
  return static_cast<int>(std::lround(units * 1000.0 / std::max(1, unitsPerEm)));
}

PdfFace::PdfFace(const QRawFont& font, double stretch) {
  const QByteArray head = font.fontTable("head");
  const QByteArray hhea = font.fontTable("hhea");
  const QByteArray os2 = font.fontTable("OS/2");
  const int em = std::max(16, static_cast<int>(std::lround(font.unitsPerEm())));
  const double units = em / std::max(1.0, font.pixelSize());
  metrics.unitsPerEm = em;
  if (hhea.size() >= 36) {
    metrics.ascent = S16(hhea, 4);
    metrics.descent = S16(hhea, 6);
    metrics.lineGap = S16(hhea, 8);
  } else {
    metrics.ascent = static_cast<int>(std::lround(font.ascent() * units));
    metrics.descent = -static_cast<int>(std::lround(font.descent() * units));
    metrics.lineGap = static_cast<int>(std::lround(font.leading() * units));
  }
  if (head.size() >= 54) {
    box = QRectF(QPointF(S16(head, 36), S16(head, 38)), QPointF(S16(head, 40), S16(head, 42)));
  } else {
    box = QRectF(QPointF(0, metrics.descent), QPointF(font.maxCharWidth() * units, metrics.ascent));
  }
  capHeight = U16(os2, 0) >= 2 && os2.size() >= 90 ? S16(os2, 88)
                                                  : static_cast<int>(std::lround(font.capHeight() * units));
  // The slant of the caret (hhea) and the proportion of PANOSE (OS/2): the post table says as
  // much, but it names every glyph, and a large font's names take milliseconds to read.
  const int rise = S16(hhea, 18);
  const int run = S16(hhea, 20);
  italicAngle = hhea.size() >= 36 && rise != 0 && run != 0 ? -std::atan2(run, rise) * 180 / std::numbers::pi : 0;
  constexpr int kPanoseMonospaced = 9;
  fixedPitch = os2.size() >= 36 && os2[35] == kPanoseMonospaced;
  metrics.italic = os2.size() >= 64 || head.size() >= 54
                       ? (U16(os2, 62) & 0x0001) != 0 || (U16(head, 44) & 0x0002) != 0 || italicAngle != 0
                       : StyleNameSays(font, "italic") || StyleNameSays(font, "oblique");
  weight = os2.size() >= 6 ? U16(os2, 4) : (StyleNameSays(font, "bold") ? 700 : 400);
  metrics.bold = weight >= 600;
  postScriptName = NameOf(PostScriptName(font.fontTable("name")));
  if (postScriptName.isEmpty()) postScriptName = NameOf(font.familyName() + font.styleName());
  if (postScriptName.isEmpty()) postScriptName = "Font";
  if (font.style() != QFont::StyleNormal && !metrics.italic) {
    // Italic made by Qt: the outlines it gives lean, and so does this face.
    metrics.italic = true;
    italicAngle = -std::atan(kMadeUpSlant) * 180 / std::numbers::pi;
    box = QRectF(QPointF(box.left() + kMadeUpSlant * box.top(), box.top()),
                 QPointF(box.right() + kMadeUpSlant * box.bottom(), box.bottom()));
    postScriptName += "-Italic";
  }
  // Drawn stretched, the glyphs are wider, and lean the more.
  box = QRectF(QPointF(box.left() * stretch, box.top()), QPointF(box.right() * stretch, box.bottom()));
  italicAngle = std::atan(std::tan(italicAngle * std::numbers::pi / 180) * stretch) * 180 / std::numbers::pi;
}

ShownGlyph PdfFace::addGlyph(const QRawFont& design, unsigned glyph) {
  {
    const std::lock_guard lock(mutex_);
    const auto known = glyphs_.find(glyph);
    if (known != glyphs_.end()) return known->second;
  }
  // Taken outside the lock: two threads may take the same glyph at once, and either serves.
  ShownGlyph shown;
  const double units = metrics.unitsPerEm / std::max(1.0, design.pixelSize());
  const QList<QPointF> advances = design.advancesForGlyphIndexes(QList<quint32>{glyph}, QRawFont::UseDesignMetrics);
  shown.advance = advances.isEmpty() ? 0 : static_cast<int>(std::lround(advances[0].x() * units));
  QPainterPath outline = design.pathForGlyph(glyph);
  if (units != 1) outline = QTransform::fromScale(units, units).map(outline);
  shown.outline = MakeTrueTypeGlyph(outline);
  if (!shown.outline.fits) shown.path = QTransform::fromScale(1, -1).map(outline);
  const std::lock_guard lock(mutex_);
  return glyphs_.emplace(glyph, std::move(shown)).first->second;
}

std::map<unsigned, ShownGlyph> PdfFace::glyphs() const {
  const std::lock_guard lock(mutex_);
  return glyphs_;
}

PdfFace* PdfFontFaces::faceOf(const QRawFont& font, double stretch) {
  if (!font.isValid()) return nullptr;
  // A face is known by its names and its header, which holds its dates and checksum, and by
  // how it is drawn: Qt slants the outlines of a face drawn italic that has no italic of its
  // own and stretches those of a face drawn stretched, and the glyphs of such text are not
  // those of the face drawn upright in its own proportions.
  const QByteArray head = font.fontTable("head");
  const char drawn = font.style() == QFont::StyleNormal ? 'u' : 'i';
  const QByteArray key = font.familyName().toUtf8() + '\0' + font.styleName().toUtf8() + '\0' + drawn +
                         QByteArray::number(stretch) + '\0' + head;
  const std::lock_guard lock(mutex_);
  auto known = faces_.find(key);
  if (known == faces_.end()) {
    const quint16 licence = U16(font.fontTable("OS/2"), 8);
    const bool restricted = (licence & kRestrictedLicence) != 0 && (licence & kPrintingAllowed) == 0;
    known = faces_.emplace(key, restricted ? nullptr : std::make_unique<PdfFace>(font, stretch)).first;
  }
  return known->second.get();
}

}  // namespace qlt::pdf
