#pragma once
// The text block of a text part moved between its record in a document and the text dialog
// by control name: the data of each input mode, font, size, colour, spacing, alignment, the
// dot-font direction, the check character method and the GS1 identifier of the assist face;
// and the font of the last text part confirmed in each document (LastTextFont).

#include <QString>
#include <cstdint>

#include "content/link_table.h"
#include "dialogs/part_form.h"

namespace qlt {

class Document;
struct PartsRec;
struct LastTextFontRec;

// Part n's text block into the dialog (after SetPartsPramToDlg). A date text fills DateItems.
void SetTextPartsToDlg(const PartForm& dialog, const Document& doc, int16_t n);

// The font fields of a new text part on face 0 (plain), 1 (dot font) or 2 (GS1 assist): the
// last text font confirmed (`last`, which the document's window keeps), or the language's
// default font and size.
void SetNewTextPram(const PartForm& dialog, const LastTextFontRec& last, int16_t face);

// The dialog's text block into a part's record of `doc` (whose parts give the linked text),
// then `last` from it. The record's kind and its dot-font and GS1 switches are set by the
// caller first.
void GetTextPartsFromDlg(const PartForm& dialog, const LinkTable& table, const Document& doc, PartsRec& part,
                         LastTextFontRec& last);

// The text a linked text part shows on the layout: the pieces of the link rows joined with "+"
// (each the copied stretch of its source's text, a barcode source's escapes resolved, the
// identifier of a GS1 source before it and the source's check character after it); the
// sources are parts of `doc`.
QString JoinTextLinkRows(const Document& doc, const LinkTable& table);

}  // namespace qlt
