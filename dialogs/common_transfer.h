#pragma once
// The fields every text, barcode and 2D-code part dialog shares, moved between part n of a
// document and the dialog's controls by name: data input mode, name
// and comment, serial numbering, the link-source switch and link rows, position, size and
// rotation, lock and no-print. Also the new-part defaults, the two small lists the dialogs
// share, the switching of the numbering controls and the size of a text part from its end
// point. Nothing is checked here: the confirmations check before they store.
//
// Setting a control runs its handler (part_form.h), so the orders below are part of each
// routine's contract.

#include <cstdint>

#include "content/link_table.h"
#include "dialogs/part_form.h"

class QComboBox;

namespace qlt {

class Document;
struct PartsRec;

// The common fields of a new part: position 1.5 mm in from the canvas corner (the visible
// corner when the view is scrolled), size 0, one fixed line, digit numbering from "1".
void SetNewPartsPram(const PartForm& dialog);

// Part n's common fields into the dialog; the link rows go into `table`, the dialog's own, as
// its link panel takes them.
void SetPartsPramToDlg(const PartForm& dialog, const Document& doc, int16_t n, LinkTable& table);

// The dialog's common fields and link rows into a part's record. Kind, date and
// special-character switches, working copies and the kind blocks are not touched.
void GetPartsPramFromDlg(const PartForm& dialog, const LinkTable& table, PartsRec& part);

// The skip-character choices of numbering pattern 0 (digits), 1 (letters) or 2 (both); the
// first is chosen.
void SetNumPtnList(QComboBox* list, int16_t pattern);

// "0", "90", "180", "270"; the first is chosen.
void SetRotationList(QComboBox* list);

// Enables (-1) or disables (0) the numbering controls. Switching them on also sets the start
// position box by chkNoStartFig: empty and disabled, or "1".
void SetNumberingEnabled(const PartForm& dialog, int16_t flag);

// Width and height of a part's record from its end point; the edges' working copy then takes
// the four edges.
void CalcPartsSize(PartsRec& part);

}  // namespace qlt
