#include "dialogs/part_dialogs.h"

#include "core/document_slots.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/text_dialog.h"

namespace qlt {

bool StartPartsDisp(int16_t iPartsNum) {
  if (!IsPartsTableNumber(iPartsNum)) return false;
  switch (Parts(DocNo, iPartsNum).iKind) {
    case PartKind::kText:
      StartTextPartsDisp(iPartsNum, TextPartFace(iPartsNum));
      return true;
    case PartKind::kBarcode:
      StartBarcodePartsDisp(iPartsNum);
      return true;
    case PartKind::kBar2D:
      StartBar2DPartsDisp(iPartsNum);
      return true;
    case PartKind::kImage:
      StartImagePartsDisp(iPartsNum);
      return true;
    case PartKind::kLine:
      StartLinePartsDisp(iPartsNum);
      return true;
    case PartKind::kBox:
    case PartKind::kCircle:
      StartDrawPartsDisp(iPartsNum);
      return true;
    default:
      return false;
  }
}

bool StartNewPartsDisp(int16_t kind, int16_t face) {
  switch (kind) {
    case PartKind::kText:
      StartTextPartsDisp(-1, face);
      return true;
    case PartKind::kBarcode:
      StartBarcodePartsDisp(-1);
      return true;
    case PartKind::kBar2D:
      StartBar2DPartsDisp(-1);
      return true;
    case PartKind::kImage:
      StartImagePartsDisp(-1);
      return true;
    default:
      return false;
  }
}

}  // namespace qlt
