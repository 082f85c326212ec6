#pragma once
// The bytes the 1D symbol's fuzz target reads as a symbol's type, style and data, and writes
// back for its seeds: a header of little-endian numbers taken as they come (the fuzzer reaches
// every size, negative and huge ones included), then the data as UTF-8. Bytes missing at the
// end read as zero.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

#include "symbology/linear/linear_symbol.h"

namespace qlt::fuzz {

// The faces a line may be drawn in: the shipped map's Latin and Japanese faces, and one no font
// has.
inline const std::array<QString, 3> kLinearFaces = {QStringLiteral("Arial"), QStringLiteral("ＭＳ ゴシック"),
                                                    QStringLiteral("No Such Face")};

struct LinearInput {
  LinearType type;
  QString data;
  LinearStyle style;
  QPoint at;  // where Paint puts it on the target's small page (whole numbers of 16 bits)
};

namespace input_detail {

class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
  int32_t number() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(byte()) << shift;
    return static_cast<int32_t>(value);
  }
  uint8_t byte() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0; }
  QByteArrayView rest() const { return at_ < bytes_.size() ? bytes_.sliced(at_) : QByteArrayView(); }

 private:
  QByteArrayView bytes_;
  qsizetype at_ = 0;
};

inline void Append(QByteArray& bytes, int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
}

// The flags of the style, a bit each.
enum Flag : uint8_t { kCheck = 1, kShowCheck = 2, kShowStartStop = 4, kBearer = 8, kEvenBars = 16, kHumanText = 32 };

}  // namespace input_detail

inline LinearInput ReadLinearInput(QByteArrayView bytes) {
  using namespace input_detail;
  Reader read(bytes);
  LinearInput in;
  in.type.symbology = static_cast<LinearSymbology>(read.byte() % 7);
  in.type.variant = read.number();
  in.type.addOnDigits = read.number();
  in.type.start = QChar(static_cast<char16_t>(read.byte()));
  in.type.stop = QChar(static_cast<char16_t>(read.byte()));
  LinearStyle& style = in.style;
  style.narrow = read.number();
  style.wide = read.number();
  style.gap = read.number();
  style.height = read.number();
  style.rotation = read.number();
  style.humanMode = read.number();
  style.fontWidth = read.number();
  style.fontHeight = read.number();
  style.dpi = read.number();
  const uint8_t flags = read.byte();
  style.check = (flags & kCheck) != 0;
  style.showCheck = (flags & kShowCheck) != 0;
  style.showStartStop = (flags & kShowStartStop) != 0;
  style.bearer = (flags & kBearer) != 0;
  style.evenBars = (flags & kEvenBars) != 0;
  style.face = kLinearFaces[read.byte() % kLinearFaces.size()];
  // Within a page's reach, as parts lie.
  in.at = QPoint(static_cast<int16_t>(read.number()), static_cast<int16_t>(read.number()));
  const QString data = QString::fromUtf8(read.rest());
  // With a text of its own, the line's text and the data are the two halves of what is left.
  if ((flags & kHumanText) != 0) {
    style.humanText = data.left(data.size() / 2);
    in.data = data.mid(data.size() / 2);
  } else {
    in.data = data;
  }
  return in;
}

inline QByteArray WriteLinearInput(const LinearInput& in) {
  using namespace input_detail;
  QByteArray bytes;
  bytes += static_cast<char>(static_cast<int>(in.type.symbology));
  Append(bytes, in.type.variant);
  Append(bytes, in.type.addOnDigits);
  bytes += static_cast<char>(in.type.start.unicode() & 0xFF);
  bytes += static_cast<char>(in.type.stop.unicode() & 0xFF);
  const LinearStyle& style = in.style;
  for (const int value : {style.narrow, style.wide, style.gap, style.height, style.rotation, style.humanMode,
                          style.fontWidth, style.fontHeight, style.dpi}) {
    Append(bytes, value);
  }
  uint8_t flags = 0;
  if (style.check) flags |= kCheck;
  if (style.showCheck) flags |= kShowCheck;
  if (style.showStartStop) flags |= kShowStartStop;
  if (style.bearer) flags |= kBearer;
  if (style.evenBars) flags |= kEvenBars;
  if (style.humanText) flags |= kHumanText;
  bytes += static_cast<char>(flags);
  qsizetype face = 0;
  while (face + 1 < static_cast<qsizetype>(kLinearFaces.size()) && kLinearFaces[face] != style.face) ++face;
  bytes += static_cast<char>(face);
  Append(bytes, in.at.x());
  Append(bytes, in.at.y());
  // The line's text first: the reader halves what is left.
  bytes += style.humanText ? (style.humanText->leftJustified(in.data.size(), u' ') + in.data).toUtf8() : in.data.toUtf8();
  return bytes;
}

}  // namespace qlt::fuzz
