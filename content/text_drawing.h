#pragma once
// Drawing the lines of a text part, on the printer or on a screen surface. Lines are measured
// on the printer; the screen form lays each line out with the printer's metrics and scales it
// by the zoom, so the screen shows the printer's line breaks and proportions.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

#include "core/parts_list.h"
#include "platform/device_context.h"

namespace qlt {

// The form of a drawing: a screen surface, or the printer.
inline constexpr int16_t kTextFormScreen = 0;
inline constexpr int16_t kTextFormPrinter = 1;

// The grey of a part marked not to print, on screen surfaces only.
inline constexpr int32_t kNoPrintTextColor = 12632256;

// What a line drawer receives for one part, in pixels of the target.
struct TextLineSetup {
  QString fontName;
  double x = 0;  // the frame's top-left corner
  double y = 0;
  double width = 0;  // the frame's size
  double height = 0;
  double fontHeight = 0;  // character height
  double halfWidth = 0;   // width of a half-width character
  int32_t escapement = 0;
  int16_t styleCode = 0;
  double charSpace = 0;
  double lineSpace = 0;
  int16_t zoom = 100;  // percent
  int16_t form = kTextFormScreen;
};

// Draws line lineNo (from 1) of part partNo of the list, whose measured width and height in
// target pixels are textWidth and textHeight, aligned in the frame and turned by the part's
// rotation. The screen form draws on `target` through WriteTextDisp (justify spacing less the
// slant allowance when bSlantMode is 1); the printer form draws on `printer` through
// WriteTextData. Any other form draws nothing. False, with nothing drawn, for a printed line of
// characters that no installed font draws (text_engine.h: TextHasGlyphs).
bool DrawTextLine(const DeviceContext& printer, const DeviceContext& target, PartList parts, int16_t partNo,
                  const TextLineSetup& setup, int16_t lineNo, QStringView text, double textWidth, double textHeight);

// DrawTextLine for a raw-byte line (CP932 bytes up to the first zero byte): its length counts
// bytes, and the justify spacing never takes a slant allowance.
bool DrawTextLineBytes(const DeviceContext& printer, const DeviceContext& target, PartList parts, int16_t partNo,
                       const TextLineSetup& setup, int16_t lineNo, const QByteArray& line, double textWidth,
                       double textHeight);

// Draws text part partNo of the list with its print data into the label cell whose top-left
// corner is (cellX, cellY) twips. The printer form draws on `printer` (target is not used); the
// screen form draws on `target` (a preview picture) at `zoom` percent, the part's geometry
// being at 100 %. Lines are measured on `printer` in both forms. An empty line is drawn as one
// blank, followed by the check character of the part's method (or that character alone). False
// when a printed line was left out because no installed font draws its characters.
bool DrawTextParts(PartList parts, int16_t partNo, const DeviceContext& printer, const DeviceContext& target,
                   double cellX, double cellY, int16_t form, int16_t zoom);

}  // namespace qlt
