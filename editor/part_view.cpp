#include "editor/part_view.h"

#include "content/bar_drawing_values.h"
#include "content/dot_font_drawing.h"
#include "content/part_gs1_data.h"
#include "content/text_frame.h"
#include "symbology/bar_type_descriptor.h"
#include <utility>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/zoom.h"
#include "editor/canvas_marks.h"
#include "editor/layout_canvas.h"
#include "editor/redraw_lists.h"
#include "platform/picture/picture_header.h"
#include "platform/screen_metrics.h"
#include "render/image_part_pictures.h"
#include "render/part_data_texts.h"
#include "render/two_d_pictures.h"
#include "symbology/part_picture_size.h"

namespace qlt {

namespace {

// Data not given yet stands in as zeros, as sound GS1 data for a symbol of element strings.
QString ZeroFilled(const PartsRec& part, const QString& text, int16_t variableLength, int16_t linkedLength) {
  if (!text.isEmpty()) return text;
  if (part.iDataMode == DataMode::kVariable) return StandInData(part, variableLength);
  if (part.iDataMode == DataMode::kLinked) return StandInData(part, linkedLength);
  return text;
}

// The printer the document prints on, as its parts are measured on it.
DeviceContext MeasuringPrinterOf(const Document& doc) {
  const int16_t dpi = DocumentPrinterDpi(doc);
  return PrinterContext(nullptr, dpi > 0 ? dpi : 300, dpi > 0 ? dpi : 300);
}

// Sizes the part from the header `symbolOf` gives of its symbol on a printer of `dpi`; its size
// stays when it gives none. The edges and their working copy follow the size either way.
template <typename SymbolOf>
void SizeFromSymbol(PartsRec& part, int dpi, SymbolOf symbolOf) {
  if (const std::optional<PictureHeader> header = symbolOf(part)) SizePartFromPicture(part, *header, dpi);
  SetGeometryFromSize(part);
}

bool DrawnAsPicture(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText: return part.iDotFont != 0;
    case PartKind::kBarcode:
    case PartKind::kImage:
    case PartKind::kBar2D:
    case PartKind::kOle: return true;
    default: return false;
  }
}

bool Drawable(int16_t kind) { return kind >= PartKind::kText && kind <= PartKind::kOle && kind != 5 && kind != 9; }

}  // namespace

QString CanvasBarText(const PartsRec& part) {
  return ZeroFilled(part, TrimNull(BarDataText(part)), part.iBarVarLen, part.iBarLinkLen);
}

QString CanvasBar2DText(const PartsRec& part) {
  return ZeroFilled(part, TrimNull(Bar2DDataText(part)), part.iBar2DVarLen, part.iBar2DLinkLen);
}

// The picture and the size worked out from a part's content are the part's cache: made again
// here, they take no step and mark nothing changed.
void PreparePartPicture(Document& doc, int16_t n, SymbolCache& symbols) {
  const PartsRec& part = std::as_const(doc).part(n);
  switch (part.iKind) {
    case PartKind::kText:
      // Every change that moves a dot-font text's size (the dialog, a load, undo, paste, a
      // turn, a new font) marks it for redrawing.
      if (part.iDotFont == 0 || part.iRedraw != 1) return;
      MakeDotFontImage(doc, n, 0, MeasuringPrinterOf(doc));
      doc.refreshPart(n, [](PartsRec& drawn) { drawn.iRedraw = 0; });
      return;
    case PartKind::kBarcode: {
      const QString data = CanvasBarText(part);
      if (data == part.sBarPicData) return;
      const int dpi = DocumentPrinterDpi(doc);
      doc.refreshPart(n, [&](PartsRec& sized) {
        if (BarTypeHas(sized.iBarType, BarCap::kLinear)) ApplyBarFontDefaults(sized);
        SizeFromSymbol(sized, dpi, [&](const PartsRec& full) -> std::optional<PictureHeader> {
          const QImage& picture = symbols.barcodePicture(n, full, data, dpi);
          if (picture.isNull()) return std::nullopt;
          return PictureHeaderOf(picture);
        });
        sized.sBarPicData = data;
      });
      return;
    }
    case PartKind::kBar2D: {
      const QString data = CanvasBar2DText(part);
      if (data == part.sBar2DPicData) return;
      const int dpi = DocumentPrinterDpi(doc);
      const std::optional<PictureResolution> resolution = PrinterPictureResolution(dpi);
      doc.refreshPart(n, [&](PartsRec& sized) {
        SizeFromSymbol(sized, dpi, [&](const PartsRec& full) -> std::optional<PictureHeader> {
          if (!resolution) return std::nullopt;
          const std::optional<TwoDScreenPicture>& picture = symbols.screenPicture(n, full, data, *resolution);
          if (!picture) return std::nullopt;
          return picture->printer;
        });
        sized.sBar2DPicData = data;
      });
      return;
    }
    default: return;
  }
}

CanvasPartPainter::CanvasPartPainter(LayoutCanvas& canvas, Document& doc, SymbolCache& symbols)
    : canvas_(canvas), doc_(doc), printer_(MeasuringPrinterOf(doc)), snapshot_(TakeLabelSnapshot(doc, SnapshotUse::kPreview, CanvasPictureDpi(doc))) {
  // Empty variable and linked data show as zeros, as the document's pictures were made.
  for (PartsRec& part : snapshot_.parts) {
    if (part.iKind == PartKind::kBarcode && part.iDataMode != DataMode::kFixed) {
      (part.iDataMode == DataMode::kVariable ? part.sBarVarData : part.sBarLinkData) = CanvasBarText(part);
    } else if (part.iKind == PartKind::kBar2D && part.iDataMode != DataMode::kFixed) {
      (part.iDataMode == DataMode::kVariable ? part.sBar2DVarData : part.sBar2DLinkData) = CanvasBar2DText(part);
    }
  }
  painter_ = std::make_unique<PreviewCellPainter>(canvas_.surface(), snapshot_,
                                                  PreviewCellPainter::Options{canvas_.zoom(), std::nullopt, &symbols});
}

CanvasPartPainter::~CanvasPartPainter() = default;

LabelCell CanvasPartPainter::cell() {
  LabelCell cell;
  cell.label = 1;
  cell.parts = snapshot_.parts;
  return cell;
}

void CanvasPartPainter::draw(int16_t n) {
  if (n < 0 || n >= static_cast<int16_t>(snapshot_.parts.size())) return;
  const PartsRec& part = std::as_const(doc_).part(n);
  if (!Drawable(part.iKind)) return;
  const LabelCell here = cell();
  const int refused = painter_->refusals();
  painter_->beginCell(here);
  if (part.iKind == PartKind::kText && part.iDotFont == 0) {
    canvas_.surface().drawOnDevice([this, n](const DeviceContext& device) {
      DrawTextPartsView(doc_, n, printer_, DeviceContext{device.painter, TwipsPerPixelX(), TwipsPerPixelY()});
    });
  } else if (IsInvertPart(part)) {
    painter_->drawInvertedPart(n, here);
  } else {
    painter_->drawPart(n, here);
  }
  painter_->endCell(here);
  // A part left undrawn for its symbol shows where it is, whatever else marks it; a refused
  // picture says why.
  if (painter_->refusals() != refused) {
    DrawRefusedFrame(canvas_, part, part.iKind == PartKind::kImage ? painter_->lastRefusal() : QString());
  }
  if (part.iNoPrint == 1) {
    drawGrey(n);
  } else {
    DrawDataModeFrame(canvas_, std::as_const(doc_).part(n));
  }
  if (part.iKind == PartKind::kOle) DrawOleFrame(canvas_, part);
  canvas_.changed();
}

void CanvasPartPainter::drawGrey(int16_t n) {
  const PartsRec& part = std::as_const(doc_).part(n);
  if (DrawnAsPicture(part)) {
    LightenPart(canvas_, part);
    return;
  }
  if (part.iKind == PartKind::kText) return;  // its text is drawn grey already
  // Lines, boxes and circles: their outline once more in grey, in their own width.
  PartsRec grey = snapshot_.parts.at(static_cast<std::size_t>(n));
  grey.lLineColor = kNoPrintGrey;
  grey.iBackMode = 0;
  grey.iRound = part.iRound;
  PartsRec& held = snapshot_.parts.at(static_cast<std::size_t>(n));
  std::swap(held, grey);
  const LabelCell here = cell();
  painter_->beginCell(here);
  painter_->drawPart(n, here);
  painter_->endCell(here);
  std::swap(held, grey);
}

}  // namespace qlt
