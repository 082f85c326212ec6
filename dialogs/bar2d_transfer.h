#pragma once
// The settings of a 2D-code part (QR model 1 and 2, Micro QR, DataMatrix, PDF417) moved between
// its record in a document and the 2D-code dialog by control name: the kind list, the
// defaults of a new part, a stored part into the dialog and the dialog into the part. The
// common fields go through dialogs/common_transfer.h.

#include <cstdint>

#include "dialogs/part_form.h"

class QComboBox;

namespace qlt {

class Document;
struct PartsRec;

// The seven 2D kinds in the current language; list index = Bar2DKind.
void SetBar2DList(QComboBox* list);

// A new part: QR code model 2, level M, alphanumeric input, the first version, cell 5 dots; the
// PDF417 controls at module width 4, row height 12, level 4, automatic size, 3 rows, 1 column.
void SetBar2DDefault(const PartForm& dialog);

// Part n into the dialog: kind first (the dialog lays itself out for it), then its settings.
void SetBar2DPartsToDlg(const PartForm& dialog, const Document& doc, int16_t n);

// The dialog into a part's record; the settings of the kinds not chosen keep what it held.
void GetBar2DPartsFromDlg(const PartForm& dialog, PartsRec& part);

}  // namespace qlt
