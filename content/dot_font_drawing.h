#pragma once
// Drawing a dot-font text part: into a picture file for the document window and the previews
// (one font dot per screen pixel), and straight on the printer (one font dot per printer dot).
// Horizontal text (iDotFontDir 0)
// sets the characters side by side, vertical text one below the other; the rotation turns the
// whole.

#include <QString>
#include <cstdint>
#include <optional>

#include "content/dot_font.h"
#include "core/parts_list.h"
#include "platform/device_context.h"

namespace qlt {

class Document;

// The text a dot-font part of the list draws: line 0 of its data text for the purpose (0 the
// document's view, 1 the print data), then the check character of its method, or that
// character alone.
QString DotFontText(PartList parts, int16_t partNo, int16_t purpose);

// The font of a part's font name (ChooseDotFont), as a value; nothing when no font can be
// loaded, and then nothing is to be drawn.
std::optional<DotFontFace> PartDotFont(const QString& fontName);

// Sets the part's size to the printed size of a text of `characters` glyphs of the face on a
// printer of `twipsPerPixel` twips a dot, keeping the corner its rotation fixes. A part not
// turned by a quarter turn keeps its size.
void SizeDotFontPart(PartsRec& part, qsizetype characters, double twipsPerPixel, const DotFontFace& face);

// Sets the part's size to the printed size of its text (the document's display text, purpose
// 0, or the print data, 1) on `printer` and keeps the corner its rotation fixes. Nothing
// happens when no font can be loaded. No picture of the text is kept: the canvas, the previews
// and print draw its dots themselves (PrintDotFontText).
void MakeDotFontImage(Document& doc, int16_t partNo, int16_t purpose, const DeviceContext& printer);

// Prints the print data of part partNo of the list in the face on the printer with its top-left
// corner at (x, y) printer pixels. Every glyph is followed by a light column.
void PrintDotFontText(PartList parts, int16_t partNo, double x, double y, const DeviceContext& printer,
                      const DotFontFace& face);
// The same for part partNo of the document in its own font; nothing is printed when no font can
// be loaded.
void PrintDotFontText(const Document& doc, int16_t partNo, double x, double y, const DeviceContext& printer);

}  // namespace qlt
