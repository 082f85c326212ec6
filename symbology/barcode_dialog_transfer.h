#pragma once
// Moving a barcode part's settings (GS1 DataBar included) between its record and the barcode
// dialog. The part is part n of a document; the human-readable-line settings go through the
// record the caller gives, the one the document's window keeps. Position, data mode, numbering, links, rotation, lock and print flag are
// moved by the dialogs' common transfer routines, not here. Nothing is checked here: the
// dialog validates before it stores.

#include <cstdint>

#include "core/parts_rec.h"
#include "symbology/barcode_dialog.h"

namespace qlt {

class Document;
struct BarFontSettingRec;

// The part's settings into the dialog; `font` (the human-readable settings the document's window
// keeps) takes the part's human-readable settings and the part's iMultiLine becomes 0. The code
// set is chosen before the type, whose choice lays the dialog out.
void SetBarcodePartsToDlg(BarcodeDialog& dialog, Document& doc, int16_t partNo, BarFontSettingRec& font);

// A new part's settings into the dialog: Code 39, no check character, no human-readable line,
// no bearer bars, automatic code sets, narrow 5 dots, bar height 10 mm (1 inch), the GS1
// DataBar defaults; `font` switches the start/stop display and the application-identifier
// brackets on and keeps the rest.
void SetBarcodeDefault(BarcodeDialog& dialog, BarFontSettingRec& font);

// The dialog into a record, with the human-readable settings `font`: the record an edit stages
// for the part, or what the part would be in the document.
void GetBarcodePartsFromDlg(const BarcodeDialog& dialog, PartsRec& part, const BarFontSettingRec& font);

}  // namespace qlt
