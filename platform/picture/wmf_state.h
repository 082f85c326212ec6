#pragma once
// The drawing state of a metafile being played: the objects its records create and select, the
// colours and modes they set, and the mapping from the metafile's logical units to the pixels
// of the picture.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cmath>
#include <cstdint>
#include <variant>

namespace qlt {

// The record that makes a pen: its first word is the style.
inline constexpr uint16_t kWmfCreatePenIndirect = 0x02FA;

// Pen and brush styles. A pen's style is its low four bits.
inline constexpr int kWmfPenStyleMask = 0x000F;
inline constexpr int kWmfPenSolid = 0;
inline constexpr int kWmfPenNull = 5;
inline constexpr int kWmfPenInsideFrame = 6;
inline constexpr int kWmfBrushSolid = 0;
inline constexpr int kWmfBrushNull = 1;
inline constexpr int kWmfBrushHatched = 2;

struct WmfPen {
  int style = 0;  // PS_SOLID; end-cap and join bits above the low four
  int width = 0;  // logical units across; 0 = one pixel
  QColor colour = Qt::black;
};

struct WmfBrush {
  int style = 0;  // BS_SOLID, BS_NULL or BS_HATCHED
  QColor colour = Qt::white;
  int hatch = 0;  // HS_*
};

struct WmfFont {
  int height = 0;  // logical units: negative the character height, positive the cell height
  int width = 0;   // average character width, 0 = the face's own
  int escapement = 0;  // tenths of a degree, counter-clockwise
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charset = 0;  // 128 = Shift JIS: text and face name are CP932 bytes
  QString face;
};

// A palette takes a place in the object table; the picture is drawn in true colour without it.
struct WmfPalette {};

using WmfObject = std::variant<WmfPen, WmfBrush, WmfFont, WmfPalette>;

inline constexpr int kWmfTransparent = 1;  // background modes
inline constexpr int kWmfOpaque = 2;

// Text alignment flags.
inline constexpr int kTaUpdateCp = 0x01;
inline constexpr int kTaRight = 0x02;
inline constexpr int kTaCenter = 0x06;
inline constexpr int kTaBottom = 0x08;
inline constexpr int kTaBaseline = 0x18;

struct WmfDc {
  QPointF windowOrigin;
  QSizeF windowExtent;
  WmfPen pen;
  WmfBrush brush;
  WmfFont font;
  QColor textColour = Qt::black;
  QColor backColour = Qt::white;
  int backMode = kWmfOpaque;
  int textAlign = 0;  // left, top
  bool winding = false;  // polygon fill: alternate unless winding
  QPointF position;  // the current position, logical
};

// Logical units to picture pixels: the window onto the whole picture.
struct WmfMapping {
  QPointF origin;
  double scaleX = 1;
  double scaleY = 1;

  WmfMapping(const WmfDc& dc, QSizeF picture)
      : origin(dc.windowOrigin),
        scaleX(picture.width() / dc.windowExtent.width()),
        scaleY(picture.height() / dc.windowExtent.height()) {}
  QPointF map(QPointF logical) const {
    return {(logical.x() - origin.x()) * scaleX, (logical.y() - origin.y()) * scaleY};
  }
  double across(double logical) const { return std::abs(logical * scaleX); }
  double down(double logical) const { return std::abs(logical * scaleY); }
};

}  // namespace qlt
