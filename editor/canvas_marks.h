#pragma once
// What the canvas draws besides the parts themselves: the label's outline with its grey margin
// band, the frames and handles that mark selected parts (inverted, so that drawing them again
// removes them), the white that erases the places of parts, the grey that lightens a part not
// printed, and the thin frame whose colour tells a part's data mode. Part geometry is twips at
// 100 %, drawn at the canvas's zoom.

#include <cstdint>

#include "core/parts_rec.h"
#include "core/part_numbers.h"

namespace qlt {

class Document;
class LayoutCanvas;

// Colours as 0x00BBGGRR values.
inline constexpr int32_t kFrameBlue = 0xFF0000;
inline constexpr int32_t kFrameWhite = 0xFFFFFF;
inline constexpr int32_t kNoPrintGrey = 0xC0C0C0;

// DrawPageFrame: the outline of the document's label from (10, 10) to its size at the
// zoom, 4 pixels wide, and inside it a band 1.5 mm at the zoom wide, in grey; white removes
// both. Other colours are ANDed with the canvas, so that parts stay visible.
void DrawPageFrame(LayoutCanvas& canvas, const Document& doc, int32_t colour);

// DrawSelectFrame: inverts the dotted frame of part n from (x, y) to (x2, y2) (a line for a line
// part), and its handles when `handles` is 1 and its kind has them.
void DrawSelectFrame(LayoutCanvas& canvas, const Document& doc, double x, double y, double x2, double y2, int16_t n, int16_t handles);

// Inverts a dotted line from (x, y) to (x2, y2), or a dotted box with those corners: the frames
// of selected parts and the rubber figures of drags.
void InvertDottedFigure(LayoutCanvas& canvas, double x, double y, double x2, double y2, bool line);

// DrawHandles: inverts the handle squares of part n (two for a line, eight for others).
void DrawHandles(LayoutCanvas& canvas, const Document& doc, double x, double y, double x2, double y2, int16_t n);

// EraseMarkedParts: white over the place of every flagged part of the document: the
// rectangle grown by 3 % of the width to the right and by the pen, filled ("BF") or outlined.
void EraseMarkedParts(LayoutCanvas& canvas, const Document& doc, const PartFlags& flags, bool filled);

// The grey that lightens a part not printed whose kind is drawn as a picture (barcodes, 2D
// codes, images, dot-font texts, OLE objects): ORed over its rectangle.
void LightenPart(LayoutCanvas& canvas, const PartsRec& part);

// The data-mode frame of a printed part: blue variable, green linked, magenta date, red named
// fixed data; none otherwise.
void DrawDataModeFrame(LayoutCanvas& canvas, const PartsRec& part);

// The colour of that frame; -1 for none.
int32_t DataModeFrameColour(const PartsRec& part);

// The frame of an OLE part, which no program here can draw: a dark grey outline with the kind's
// name in its top left corner, so that the user sees the part is there.
void DrawOleFrame(LayoutCanvas& canvas, const PartsRec& part);

// The frame of a barcode or 2D code part whose symbol is refused (its data, or its picture,
// cannot be made as the part holds it), drawn as an OLE part's is: the part stays where the user
// can find it, select it and open its dialog to mend it. An image part whose picture is refused
// is framed so too, with the words `why` that say why under its kind's name.
void DrawRefusedFrame(LayoutCanvas& canvas, const PartsRec& part, const QString& why = QString());

}  // namespace qlt
