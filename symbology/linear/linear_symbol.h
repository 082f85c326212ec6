#pragma once
// One-dimensional symbols in two steps: Encode makes the symbol (bars, spaces and the
// human-readable line laid out in printer dots) from its type, data and style; Paint puts it on
// a painter, Picture renders it alone. Everything a symbol depends on is in these values.

#include <QChar>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

#include "symbology/linear/symbol_layout.h"
#include "symbology/linear/symbol_painter.h"

class QPainter;
class QPaintDevice;

namespace qlt {

// Results of making a symbol.
inline constexpr int kBarDrawn = 0;
inline constexpr int kBarNotEncodable = -1;  // the data does not fit the symbology
// A width, the height or a character size of the line is below one dot or beyond any label.
inline constexpr int kBarBadSize = -2;
// The symbol is larger than a picture may be (platform/picture/picture_limits.h).
inline constexpr int kBarTooLarge = -3;

enum class LinearSymbology { EanUpc, Codabar, Itf, Code39, Code128, Industrial25, Code93 };

struct LinearType {
  LinearSymbology symbology = LinearSymbology::Code39;
  // EAN/UPC: 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E (data: number system "0" or "1" and six
  // digits). Code 128: the start set, 0 A, 1 B, 2 C, 3 SSCC-18 (data: 17 digits).
  int variant = 0;
  int addOnDigits = 0;  // EAN/UPC: 2 or 5 when the data ends with an add-on, 0 for none
  QChar start = {};     // Codabar: "A" to "D"
  QChar stop = {};
};

struct LinearStyle {
  int narrow = 0;  // narrow bar (module) width in dots
  int wide = 0;    // wide bar width in dots
  int gap = 0;     // inter-character gap in dots, 0 = one narrow width
  int height = 0;  // bar height in dots
  int rotation = 0;  // 0, 90, 180 or 270 degrees clockwise
  bool check = false;          // the symbology's optional check character
  int humanMode = 0;           // 0 none, 1 below, 3 above; 2 and 4 likewise with humanText
  bool showCheck = false;      // the check character appears in the human-readable line
  bool showStartStop = false;  // Codabar and Code 39: start and stop appear in the line
  bool bearer = false;         // ITF: bearer bars, twice the narrow width thick
  bool evenBars = false;       // EAN/UPC: all bars of one height
  // Code 128: the line shown in modes 2 and 4 instead of the data (the GS1 bracketed text).
  std::optional<QString> humanText;
  QString face;  // the line's font face, width and height in pixels (negative character
  int fontWidth = 0;  // sizes, 0 = the face's own)
  int fontHeight = 0;
  BarColors colors;
  int dpi = 96;  // the resolution text is measured at when no device is given
};

struct LinearSymbol {
  int result = kBarNotEncodable;  // kBarDrawn when the symbol was made
  SymbolLayout layout;

  bool made() const { return result == kBarDrawn; }
};

// The symbol with its text measured at the style's resolution, or on the device it will be
// painted on.
LinearSymbol Encode(const LinearType& type, const QString& data, const LinearStyle& style);
LinearSymbol Encode(const LinearType& type, const QString& data, const LinearStyle& style,
                    const QPaintDevice& textDevice);

// Draws a made symbol in the painter's current coordinates (device dots), with the top-left
// corner of the turned symbol at topLeft. A symbol not made draws nothing.
void Paint(QPainter& painter, const LinearSymbol& symbol, const LinearStyle& style, QPoint topLeft = {});

// The made symbol alone at the style's resolution; a null picture for a symbol not made or
// larger than a picture may be.
QImage Picture(const LinearSymbol& symbol, const LinearStyle& style);

// The extent of the made symbol turned by the style's rotation, in dots; an empty size for a
// symbol not made.
QSize SymbolSize(const LinearSymbol& symbol, const LinearStyle& style);

}  // namespace qlt
