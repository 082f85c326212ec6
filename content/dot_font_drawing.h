#pragma once
// Drawing a dot-font text part: into a picture file for the document window and the previews
// (one font dot per screen pixel), and straight on the printer (one font dot per printer dot).
// Part numbers address the current document. Horizontal text (iDotFontDir 0) sets the
// characters side by side, vertical text one below the other; the rotation turns the whole.

#include <QString>
#include <cstdint>

#include "platform/device_context.h"

namespace qlt {

// The text a dot-font part draws: line 0 of its data text for the purpose (0 the document's
// view, 1 the print data), then the check character of its method, or that character alone.
QString DotFontText(int16_t partNo, int16_t purpose);

// Images the part into its picture file (sPicPath, else a new file in the document's slot
// folder, which becomes sPicPath), sets its size to the printed size on `printer` and keeps the
// corner its rotation fixes. Nothing happens when no font can be loaded.
void MakeDotFontImage(int16_t partNo, int16_t purpose, const DeviceContext& printer);

// Prints the part's print data on the printer with its top-left corner at (x, y) printer pixels.
// Every glyph is followed by a light column. Nothing is printed when no font can be loaded.
void PrintDotFontText(int16_t partNo, double x, double y, const DeviceContext& printer);

}  // namespace qlt
