#pragma once
// Fonts and text of a metafile: a font record read into a WmfFont, and text records drawn in
// that font. Text and face names are bytes in the font's character set; Shift JIS (128) is
// read as CP932, which is what makes Japanese text come out right.

#include <QByteArrayView>
#include <QPainter>
#include <QRectF>
#include <vector>

#include "platform/picture/wmf_reader.h"
#include "platform/picture/wmf_state.h"

namespace qlt {

// The font of a CREATEFONTINDIRECT record; nothing when the record is too short.
std::optional<WmfFont> ReadWmfFont(const WmfParams& params);

// Bytes in a character set as text.
QString DecodeWmfText(QByteArrayView bytes, int charset);

inline constexpr int kEtoOpaque = 0x02;
inline constexpr int kEtoClipped = 0x04;

struct WmfTextRun {
  QPointF at;  // logical reference point (unused with TA_UPDATECP)
  QByteArrayView bytes;
  std::vector<int> advances;  // logical advance per byte; empty = the font's own spacing
  int options = 0;            // kEtoOpaque, kEtoClipped
  QRectF rect;                // logical, for those options
};

// Draws the run with the state's font, colours, background mode and alignment; moves the
// current position when the alignment says so.
void DrawWmfText(QPainter& painter, WmfDc& dc, const WmfMapping& mapping, const WmfTextRun& run);

}  // namespace qlt
