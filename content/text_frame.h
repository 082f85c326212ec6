#pragma once
// The layout editor's view of a text part: the frame fitted to the part's measured text, and
// the lines drawn on the view's picture at the document's zoom.

#include <QString>
#include <cstdint>

#include "platform/device_context.h"

namespace qlt {

class Document;

// Measures lines 0 to lineCount - 1 of part partNo on the printer as the view shows them and
// fits the part's frame to them: the block of lines across the text, and along the text the
// widest line plus the slant allowance of the style (a left-aligned part takes that length,
// other alignments only grow to it). The corner where the text starts stays in place. A part
// without a size takes the text's size. fontHeight, halfWidth, charSpace and lineSpace are in
// printer pixels at 100 %.
void MeasureTextParts(Document& doc, int16_t partNo, const DeviceContext& printer, const QString& fontName,
                      double fontHeight, double halfWidth, double charSpace, double lineSpace, int16_t styleCode,
                      int16_t lineCount);

// Fits the frame of text part partNo (MeasureTextParts) and draws its lines on the view's
// picture `target` at the document's zoom: variable and date texts as their placeholders,
// a GS1 identifier in front of each line, the check character of fixed data. A variable part
// shows one line; empty lines are not drawn but keep their place.
void DrawTextPartsView(Document& doc, int16_t partNo, const DeviceContext& printer, const DeviceContext& target);

}  // namespace qlt
