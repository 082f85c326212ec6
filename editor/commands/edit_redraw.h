#pragma once
// The steps every editing command shares around its change of the records: marking a part
// (it and the parts near it are drawn again, its present place painted white first) and the
// tail that erases the marked places and draws the marked parts again.

#include <cstdint>

#include "core/part_numbers.h"

namespace qlt {

class CommandWindow;
class Document;
class DocumentWindow;

// The redraw list and the erase list of one edit.
struct EditRedraw {
  PartFlags redraw{};
  PartFlags erase{};
};

// Flags n in the erase list, marks the parts that meet its rectangle (widened by its line
// width) in the redraw list, and flags n there.
void MarkPart(CommandWindow& window, EditRedraw& lists, int16_t n);

// Marks the parts that meet part n's rectangle without its line width or number (the style
// commands), then flags n in both lists.
void MarkPartPlain(CommandWindow& window, EditRedraw& lists, int16_t n);

// ExpandRedrawList, RedrawBackModeParts and EraseMarkedParts in mode "BF": the marked parts are
// gone from the canvas.
void EraseMarked(DocumentWindow& window, EditRedraw& lists);

// EraseMarked, then RedrawAfterEdit with the redraw list.
void FinishEdit(DocumentWindow& window, EditRedraw& lists);

// Whether part n of the document is selected (its selection flag is -1).
bool IsSelected(const Document& doc, int16_t n);

}  // namespace qlt
