#pragma once
// The steps every editing command shares around its change of the records: marking a part
// (it and the parts near it are drawn again, its present place painted white first), and
// saying so through the document (core/document_listener.h) before and after the change; the
// window showing the document erases and draws.

#include <cstdint>

#include "core/part_numbers.h"

namespace qlt {

class Document;

// The redraw list and the erase list of one edit.
struct EditRedraw {
  PartFlags redraw{};
  PartFlags erase{};
};

// Flags n in the erase list, marks the parts that meet its rectangle (widened by its line
// width) in the redraw list, and flags n there.
void MarkPart(const Document& doc, EditRedraw& lists, int16_t n);

// Marks the parts that meet part n's rectangle without its line width or number (the style
// commands), then flags n in both lists.
void MarkPartPlain(const Document& doc, EditRedraw& lists, int16_t n);

// Spreads the marks to every part they meet, then says the edit is about to change the parts:
// the inverted parts are drawn back and the marked places painted white.
void EraseMarked(const Document& doc, EditRedraw& lists);

// EraseMarked, then says the marked parts have changed: they are drawn again.
void FinishEdit(const Document& doc, EditRedraw& lists);

// Whether part n of the document is selected (its selection flag is -1).
bool IsSelected(const Document& doc, int16_t n);

}  // namespace qlt
