/*
 * Opens the part dialog that matches a kind: for an existing part the kind is read from its
 * record, and for a new part the caller names it and -1 is passed as the part number. Both
 * functions return false when no dialog applies.
 */
#include "dialogs/part_dialogs.h"

#include <utility>

#include "core/document.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/document_window.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/text_dialog.h"

namespace qlt {

bool StartPartsDisp(DocumentWindow& window, int16_t iPartsNum) {
  // A number outside the parts table returns false before any record is read.
  if (!IsPartsTableNumber(iPartsNum)) return false;
  Document& doc = window.document();
  // std::as_const selects the const part() overload, so reading the kind only reads the record.
  switch (std::as_const(doc).part(iPartsNum).iKind) {
    case PartKind::kText:
      StartTextPartsDisp(doc, iPartsNum, TextPartFace(doc, iPartsNum));
      return true;
    case PartKind::kBarcode:
      StartBarcodePartsDisp(doc, iPartsNum);
      return true;
    case PartKind::kBar2D:
      StartBar2DPartsDisp(doc, iPartsNum);
      return true;
    case PartKind::kImage:
      StartImagePartsDisp(doc, iPartsNum);
      return true;
    case PartKind::kLine:
      StartLinePartsDisp(doc, iPartsNum);
      return true;
    case PartKind::kBox:
    // Box and circle parts both open the drawing dialog.
    case PartKind::kCircle:
      StartDrawPartsDisp(doc, iPartsNum);
      return true;
    default:
      return false;
  }
}

bool StartNewPartsDisp(DocumentWindow& window, int16_t kind, int16_t face) {
  Document& doc = window.document();
  // Only text, barcode, 2D-code and image parts can be started here, and face is used only by the
  // text dialog. Any other kind returns false.
  switch (kind) {
    case PartKind::kText:
      StartTextPartsDisp(doc, -1, face);
      return true;
    case PartKind::kBarcode:
      StartBarcodePartsDisp(doc, -1);
      return true;
    case PartKind::kBar2D:
      StartBar2DPartsDisp(doc, -1);
      return true;
    case PartKind::kImage:
      StartImagePartsDisp(doc, -1);
      return true;
    default:
      return false;
  }
}

}  // namespace qlt
