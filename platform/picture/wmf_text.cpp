#include "platform/picture/wmf_text.h"

#include <QFontMetricsF>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "platform/text_run.h"

namespace qlt {

namespace {

constexpr int kShiftJisCharset = 128;
constexpr int kFaceBytes = 32;
constexpr int kMaxStretch = 4000;
constexpr double kMeasureSize = 100;

bool IsCp932Lead(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The bytes of each character: one, or two for a CP932 double-byte character.
std::vector<QByteArrayView> SplitCharacters(QByteArrayView bytes, int charset) {
  std::vector<QByteArrayView> characters;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length =
        charset == kShiftJisCharset && IsCp932Lead(static_cast<uint8_t>(bytes[at])) && at + 1 < bytes.size() ? 2 : 1;
    characters.push_back(bytes.sliced(at, length));
    at += length;
  }
  return characters;
}

// The font at the mapping's scale, its height no larger than the picture.
QFont MakeFont(const WmfFont& record, const WmfMapping& mapping, const QPainter& painter) {
  QFont font(record.face);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(record.weight == 0 ? 400 : record.weight, 1, 1000)));
  font.setItalic(record.italic);
  font.setUnderline(record.underline);
  font.setStrikeOut(record.strikeOut);
  if (record.height != 0) {
    double em = mapping.down(record.height);
    if (record.height > 0) {  // the cell height: ascent and descent together
      font.setPixelSize(static_cast<int>(kMeasureSize));
      em = em * kMeasureSize / QFontMetricsF(font).height();
    }
    font.setPixelSize(TextPixelSize(em, &painter));
  }
  if (record.width != 0) {
    const double natural = QFontMetricsF(font).averageCharWidth();
    if (natural > 0) {
      font.setStretch(static_cast<int>(std::lround(std::clamp(100 * mapping.across(record.width) / natural, 1.0,
                                                              double(kMaxStretch)))));
    }
  }
  return font;
}

}  // namespace

QString DecodeWmfText(QByteArrayView bytes, int charset) {
  QStringDecoder decoder(charset == kShiftJisCharset ? "windows-31j" : "windows-1252");
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

std::optional<WmfFont> ReadWmfFont(const WmfParams& params) {
  if (!params.complete(9)) return std::nullopt;
  WmfFont font;
  font.height = params.value(0);
  font.width = params.value(1);
  font.escapement = params.value(2);
  font.weight = params.value(4);
  const QByteArrayView flags = params.bytesFrom(5, 8);
  font.italic = flags[0] != 0;
  font.underline = flags[1] != 0;
  font.strikeOut = flags[2] != 0;
  font.charset = static_cast<uint8_t>(flags[3]);
  QByteArrayView face = params.bytesFrom(9, kFaceBytes);
  if (const qsizetype end = face.indexOf('\0'); end >= 0) face = face.first(end);
  font.face = DecodeWmfText(face, font.charset);
  return font;
}

void DrawWmfText(QPainter& painter, WmfDc& dc, const WmfMapping& mapping, const WmfTextRun& run) {
  const QFont font = MakeFont(dc.font, mapping, painter);
  const QFontMetricsF metrics(font, painter.device());
  const std::vector<QByteArrayView> characters = SplitCharacters(run.bytes, dc.font.charset);

  // Where each character starts, in pixels from the first, and the width of the whole run.
  std::vector<double> starts;
  double width = 0;
  if (!run.advances.empty()) {
    std::size_t byte = 0;
    for (const QByteArrayView character : characters) {
      starts.push_back(width);
      for (qsizetype i = 0; i < character.size() && byte < run.advances.size(); ++i) {
        width += mapping.across(run.advances[byte++]);
      }
    }
  } else {
    width = metrics.horizontalAdvance(DecodeWmfText(run.bytes, dc.font.charset));
  }

  const bool updatesPosition = (dc.textAlign & kTaUpdateCp) != 0;
  const QPointF reference = mapping.map(updatesPosition ? dc.position : run.at);
  double x = 0;
  if ((dc.textAlign & kTaCenter) == kTaCenter) {
    x = -width / 2;
  } else if ((dc.textAlign & kTaRight) != 0) {
    x = -width;
  }
  double baseline = metrics.ascent();
  if ((dc.textAlign & kTaBaseline) == kTaBaseline) {
    baseline = 0;
  } else if ((dc.textAlign & kTaBottom) != 0) {
    baseline = -metrics.descent();
  }

  painter.save();
  const QRectF box = QRectF(mapping.map(run.rect.topLeft()), mapping.map(run.rect.bottomRight())).normalized();
  if ((run.options & kEtoOpaque) != 0) painter.fillRect(box, dc.backColour);
  if ((run.options & kEtoClipped) != 0) painter.setClipRect(box);
  painter.translate(reference);
  painter.rotate(-dc.font.escapement / 10.0);
  if (dc.backMode == kWmfOpaque) {
    painter.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.height()), dc.backColour);
  }
  painter.setFont(font);
  painter.setPen(dc.textColour);
  if (starts.empty()) {
    PaintTextRun(painter, QPointF(x, baseline), DecodeWmfText(run.bytes, dc.font.charset));
  } else {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      PaintTextRun(painter, QPointF(x + starts[i], baseline), DecodeWmfText(characters[i], dc.font.charset));
    }
  }
  painter.restore();

  if (updatesPosition) {
    const double logicalWidth = width / std::abs(mapping.scaleX);
    dc.position.rx() += (dc.textAlign & kTaCenter) == kTaRight ? -logicalWidth : logicalWidth;
  }
}

}  // namespace qlt
