#include "render/label_turn.h"

#include "content/barcode_image.h"
#include "content/dot_font_drawing.h"
#include "core/document_slots.h"
#include "core/document_version.h"
#include "core/page_info.h"
#include "core/parts_table.h"
#include "render/datamatrix_part_pictures.h"
#include "render/image_part_pictures.h"
#include "render/measuring_printer.h"
#include "render/part_data_texts.h"
#include "render/pdf417_part_pictures.h"
#include "render/qr_part_picture.h"
#include "symbology/part_size_swap.h"

namespace qlt {

namespace {

// A variable 2D part is rebuilt from the data last prepared for printing, which the print-data
// grid has just written.
QString TurnData2D(const PartsRec& part) {
  return part.iDataMode == DataMode::kVariable ? part.sBar2DPrint : Bar2DDataText(part);
}

// The parts of the current document are at 100 % while these routines run.
constexpr int16_t kAtFullSize = 1;

void RebuildDotFontImage(int16_t n) {
  if (const std::optional<DeviceContext> printer = MeasuringPrinter()) MakeDotFontImage(n, 0, *printer);
}

// The picture of a two-dimensional code part by its kind; false when it could not be made.
bool RebuildTwoDImage(int16_t n, const QString& data) {
  switch (Parts(DocNo, n).iBar2DKind) {
    case 0:
    case 1:
    case 2: return MakeQrImage(n, data, kAtFullSize) == 0;
    case 3:
    case 4: return MakeDataMatrixImage(n, data, kAtFullSize) == 0;
    case 5:
    case 6: return MakePdf417Image(n, data, kAtFullSize) == 0;
    default: return true;
  }
}

int16_t TurnedBy180(int16_t rotation) {
  switch (rotation) {
    case 0: return 180;
    case 90: return 270;
    case 180: return 0;
    case 270: return 90;
    default: return rotation;
  }
}

// A document never read or written is of this program's version.
bool KeepsCorner(int16_t slot) {
  if (slot < 0 || slot >= kDocumentSlots) return true;
  const QString& version = DocFileInfo.at(slot).sVersion;
  return version.trimmed().isEmpty() || DocumentVersion(version) >= VersionGate::kTurnKeepsCorner;
}

bool IsListed(int16_t n) { return n <= Parts.upperBound() && Parts(DocNo, n).iKind != PartKind::kEmpty; }

}  // namespace

bool RotateLabel180() {
  const PageInfo& page = PageInfos.at(DocNo);
  const double labelWidth = page.lLabelSize_W;
  const double labelHeight = page.lLabelSize_H;
  const bool keepsCorner = KeepsCorner(DocNo);
  bool allMade = true;
  for (int16_t n = 0; IsListed(n); ++n) {
    double mx = 0;
    double my = 0;
    double oldWidth = 0;
    double oldHeight = 0;
    {
      PartsRec& part = Parts(DocNo, n);
      mx = labelWidth - (part.dPosi_X + part.dSize_W);
      my = labelHeight - (part.dPosi_Y + part.dSize_H);
      part.iRotation = TurnedBy180(part.iRotation);
      oldWidth = part.dSize_W;
      oldHeight = part.dSize_H;
    }

    const PartsRec& part = Parts(DocNo, n);
    bool resized = false;  // whether the size change counts for the placing
    switch (part.iKind) {
      case PartKind::kText:
        if (part.iDotFont == 1) RebuildDotFontImage(n);
        break;
      case PartKind::kBarcode: {
        SwapPartsSize(n);
        resized = true;
        const QString data = BarDataText(part);
        if (!data.isEmpty()) MakeBarcodeImage(n, data);
        break;
      }
      case PartKind::kImage:
        RebuildImageBitmap(n);
        break;
      case PartKind::kBar2D: {
        const QString data = TurnData2D(part);
        if (!data.isEmpty()) {
          allMade = RebuildTwoDImage(n, data) && allMade;
          resized = true;
        }
        break;
      }
      default:
        break;
    }

    PartsRec& placed = Parts(DocNo, n);
    const double dW = resized ? placed.dSize_W - oldWidth : 0;
    const double dH = resized ? placed.dSize_H - oldHeight : 0;
    if (!keepsCorner) {
      placed.dPosi_X = mx;
      placed.dPosi_Y = my;
    } else {
      switch (placed.iRotation) {
        case 0: placed.dPosi_X = mx; placed.dPosi_Y = my; break;
        case 90: placed.dPosi_X = mx - dW; placed.dPosi_Y = my; break;
        case 180: placed.dPosi_X = mx - dW; placed.dPosi_Y = my - dH; break;
        case 270: placed.dPosi_X = mx; placed.dPosi_Y = my - dH; break;
        default: break;
      }
    }
    SetGeometryFromSize(placed);
  }
  return allMade;
}

bool RefreshPartsImages() {
  bool allMade = true;
  for (int16_t n = 0; IsListed(n); ++n) {
    const PartsRec& part = Parts(DocNo, n);
    switch (part.iKind) {
      case PartKind::kText:
        if (part.iDotFont == 1) RebuildDotFontImage(n);
        break;
      case PartKind::kBarcode: {
        const QString data = BarDataText(part);
        if (!data.isEmpty()) MakeBarcodeImage(n, data);
        break;
      }
      case PartKind::kBar2D: {
        const QString data = TurnData2D(part);
        if (!data.isEmpty()) allMade = RebuildTwoDImage(n, data) && allMade;
        break;
      }
      default:
        break;
    }
  }
  return allMade;
}

}  // namespace qlt
