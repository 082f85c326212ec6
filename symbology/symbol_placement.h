#pragma once
// Where the modules of a symbol land when it is turned clockwise, and the printer's dots of a
// length in twips, shared by the DataMatrix and PDF417 drawings.

#include <QPainter>
#include <cstdint>
#include <optional>

#include "platform/color_ref.h"
#include "platform/device_context.h"
#include "platform/rect_fills.h"

namespace qlt {

// Quiet zone in modules from the part's flag: 1 means none, every other value one.
inline int QuietModules(uint8_t bQuietZone) { return bQuietZone == 1 ? 0 : 1; }

// The colour a module is painted in, colour being the symbol's (0x00BBGGRR): light modules are
// painted white, never skipped.
inline QColor ModuleColour(bool dark, int32_t colour) { return dark ? ColorFromColorRef(colour) : QColor(Qt::white); }

inline bool IsQuarterTurn(int16_t rotation) {
  return rotation == 0 || rotation == 90 || rotation == 180 || rotation == 270;
}

struct ModuleCell {
  long long x = 0;  // in modules from the left
  long long y = 0;  // in modules from the top
};

// The cell of module (row, column) of a symbol of columns x rows modules after the turn, with
// quiet modules before it; nothing for a rotation other than a quarter turn.
std::optional<ModuleCell> TurnedCell(int16_t rotation, long long row, long long column,
                                     long long columns, long long rows, int quiet);

// A length of dots printer pixels in twips, rounded to whole twips (halves to even).
double DotsToWholeTwips(const DeviceContext& printer, int dots);

// A position in twips on the printer's page as whole printer pixels (halves to even); one far
// beyond every page (past a float, or not a number) is held far outside it.
long long TwipsToDotsX(const DeviceContext& printer, double twips);
long long TwipsToDotsY(const DeviceContext& printer, double twips);

// Adds the printer pixels from (x1, y1) up to, not including, (x2, y2) to the fills, as a GDI
// rectangle whose pen and brush are both the colour.
void FillDots(RectFills& fills, long long x1, long long y1, long long x2, long long y2,
              const QColor& colour);

}  // namespace qlt
