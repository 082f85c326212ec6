#include "render/printer_cell_painter.h"

#include <algorithm>
#include <cmath>

#include "content/bar_drawing_values.h"
#include "content/barcode_drawing.h"
#include "content/barcode_print_data.h"
#include "content/dot_font_drawing.h"
#include "content/text_drawing.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_descriptor.h"
#include "core/vb_number.h"
#include "symbology/linear/linear_symbol.h"
#include "platform/picture/picture_header.h"
#include "platform/text_engine.h"
#include "render/label_gs1_check.h"
#include "render/module_symbol_parts.h"
#include "render/part_data_texts.h"
#include "render/linked_data_refusal.h"
#include "render/print_error_texts.h"
#include "render/shape_drawing.h"
#include "render/vector_drawing.h"
#include "symbology/part_picture_size.h"

namespace qlt {

namespace {

constexpr int16_t kFilled = 1;
constexpr int16_t kInverted = 2;

// Pixels of the page as whole numbers, held where the page's arithmetic stays exact: anything
// that far lies off every page.
constexpr int kPixelLimit = 1 << 22;
int WholePixels(float pixels) {
  return std::clamp(ToInt32(static_cast<double>(pixels)), -kPixelLimit, kPixelLimit);
}

struct Ellipse {
  double x = 0;
  double y = 0;
  double radius = 0;
  double aspect = 1;
};

// The ellipse that fills the rectangle (x1, y1)-(x2, y2).
Ellipse EllipseIn(double x1, double y1, double x2, double y2) {
  const double w = x2 - x1;
  const double h = y2 - y1;
  return {x1 + w / 2, y1 + h / 2, h >= w ? std::abs(h) / 2 : std::abs(w) / 2, (h + 1) / (w + 1)};
}

}  // namespace

PrinterCellPainter::PrinterCellPainter(DrawingSurface& page, const LabelSnapshot& snapshot, double dx, double dy,
                                       float twipsPerDot, SymbolCache* symbols)
    : page_(page),
      surface_(&page),
      snapshot_(snapshot),
      symbols_(symbols != nullptr ? *symbols : ownSymbols_),
      dx_(dx),
      dy_(dy),
      twipsPerDot_(twipsPerDot) {
  if (page.isVector() && DrawingOnVectorPages(snapshot) != VectorDrawing::kVectors) inkArea_ = LabelInkArea(snapshot);
}

PrinterCellPainter::~PrinterCellPainter() {
  // A walk that stopped within a cell keeps what the cell drew, as a raster page does.
  endCellRaster();
}

void PrinterCellPainter::setScaleOrigin() {
  surface_->scaleLeft = static_cast<float>(-dx_);
  surface_->scaleTop = static_cast<float>(-dy_);
}

void PrinterCellPainter::beginCell(const LabelCell& cell) {
  if (inkArea_) surface_ = &page_.beginRaster(cellWindow(cell));
  setScaleOrigin();
}

void PrinterCellPainter::endCell(const LabelCell&) {
  surface_->drawMode = DrawMode::kCopyPen;
  endCellRaster();
}

void PrinterCellPainter::endCellRaster() {
  if (surface_ == &page_) return;
  page_.endRaster();
  surface_ = &page_;
}

QRect PrinterCellPainter::cellWindow(const LabelCell& cell) const {
  const QRectF ink = inkArea_->translated(cell.x + dx_, cell.y + dy_);
  // Whole pixels around the ink, and one more on each side for the rounding of positions.
  const auto pixel = [](double twips, float twipsPerPixel, bool up) {
    const double pixels = twips / static_cast<double>(twipsPerPixel);
    const double whole = up ? std::ceil(pixels) + 1 : std::floor(pixels) - 1;
    return static_cast<int>(std::clamp(std::isnan(whole) ? 0.0 : whole, double{-kPixelLimit}, double{kPixelLimit}));
  };
  const float tx = page_.twipsPerPixelX();
  const float ty = page_.twipsPerPixelY();
  return QRect(QPoint(pixel(ink.left(), tx, false), pixel(ink.top(), ty, false)),
               QPoint(pixel(ink.right(), tx, true), pixel(ink.bottom(), ty, true)));
}

bool PrinterCellPainter::drawPart(int16_t n, const LabelCell& cell) {
  // Linked data cut to what the part holds is never printed in part.
  if (std::optional<QString> cut = LinkedDataCutError(cell.parts, n)) {
    error_ = std::move(*cut);
    return false;
  }
  switch (PartAt(cell.parts, n).iKind) {
    case PartKind::kText: return drawText(n, cell);
    case PartKind::kBarcode: return drawBarcode(n, cell);
    case PartKind::kImage: return drawImage(n, cell);
    case PartKind::kBar2D: return drawTwoD(n, cell);
    case PartKind::kLine: drawLine(n, cell); return true;
    case PartKind::kBox: drawBox(n, cell); return true;
    case PartKind::kCircle: drawEllipse(n, cell); return true;
    default: return true;  // OLE objects are not printed
  }
}

bool PrinterCellPainter::drawInvertedPart(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const double x1 = cell.x + part.dPosi_X;
  const double y1 = cell.y + part.dPosi_Y;
  const double x2 = cell.x + part.dPosi_X2;
  const double y2 = cell.y + part.dPosi_Y2;
  surface_->drawWidth = shapeWidth(part);
  surface_->fillColor = part.lFillColor;
  surface_->fillStyle = FillStyle::kSolid;
  surface_->drawMode = DrawMode::kNotMergePen;
  if (part.iKind == PartKind::kBox) {
    if (part.iRound == 1) {
      surface_->roundedBox(x1, y1, x2, y2, part.dRound, part.lLineColor);
    } else {
      surface_->box(x1, y1, x2, y2, part.lLineColor);
    }
  } else {
    const Ellipse e = EllipseIn(x1, y1, x2, y2);
    surface_->circle(e.x, e.y, e.radius, part.lLineColor, e.aspect);
  }
  resetColours();
  return true;
}

bool PrinterCellPainter::drawText(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  if (part.iDotFont != 0) {
    const auto face = snapshot_.dotFonts.find(part.sFontName);
    if (face == snapshot_.dotFonts.end()) return true;
    const double x = surface_->pixelsX(cell.x + part.dPosi_X + dx_);
    const double y = surface_->pixelsY(cell.y + part.dPosi_Y + dy_);
    surface_->drawOnDevice(
        [&](const DeviceContext& page) { PrintDotFontText(cell.parts, n, x, y, page, face->second); });
    setScaleOrigin();
    return true;
  }
  bool drawn = true;
  surface_->drawOnDevice([&](const DeviceContext& page) {
    drawn = DrawTextParts(cell.parts, n, page, page, cell.x + dx_, cell.y + dy_, kTextFormPrinter, 100);
  });
  // Text that would print as boxes stops the page, as a symbol that cannot be made does.
  if (!drawn) error_ = FontErrorText(part, n, part.sFontName);
  return drawn;
}

bool PrinterCellPainter::gs1Refused(const PartsRec& part, int16_t n, const LabelCell& cell, const QString& data) {
  std::optional<QString> error = FindLabelGs1Error(part, n, cell.label, data);
  if (!error) return false;
  error_ = std::move(*error);
  return true;
}

bool PrinterCellPainter::drawBarcode(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const QString data = BarDataText(part);
  if (data.isEmpty()) return true;
  // The label stops the print before a symbol of its GS1 data is drawn.
  if (gs1Refused(part, n, cell, data)) return false;
  if (BarTypeHas(part.iBarType, BarCap::kLinear)) {
    // A line of digits in boxes is no human-readable line.
    if (part.iHumanRead == 1 && !TextHasGlyphs(HumanReadableFace(part), u"0123456789", 0)) {
      error_ = FontErrorText(part, n, HumanReadableFace(part));
      return false;
    }
    const QString printData = PrepareBarcodeData(part, data);
    int drawn = kBarDrawn;
    surface_->drawOnDevice(
        [&](const DeviceContext& page) { drawn = PrintBarcode(page, part, printData, cell.x + dx_, cell.y + dy_); });
    // A symbol that cannot be made stops the page; a type never drawn as bars draws nothing.
    if (drawn != kBarDrawn && BarTypeDrawnAsBars(part.iBarType)) return fail(part, n);
  } else if (BarTypeHas(part.iBarType, BarCap::kDataBar)) {
    const QImage& picture = symbols_.barcodePicture(n, part, data, snapshot_.printerDpi);
    if (picture.isNull()) return fail(part, n);
    // The part takes the size of this label's symbol, as the preview sizes it: data given at
    // print time (a linked source's, a number) may make a symbol of another width than the one
    // the part was sized for, which would print stretched.
    PartsRec made = part;
    SizePartFromPicture(made, PictureHeaderOf(picture), snapshot_.printerDpi);
    surface_->paintPicture(picture, pixelRect(made, cell), PictureRop::kAnd);
  }
  return true;
}

bool PrinterCellPainter::drawImage(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  // A picture refused for the label's bound is never printed as nothing.
  if (const auto refused = snapshot_.refusedImages.find(part.iImageNo); refused != snapshot_.refusedImages.end()) {
    error_ = PictureBoundErrorText(part, n, refused->second);
    return false;
  }
  const auto picture = snapshot_.images.find(part.iImageNo);
  if (picture == snapshot_.images.end() || picture->second.isNull()) return true;
  surface_->paintPicture(picture->second, pixelRect(part, cell),
                        part.bDispMode != 0 ? PictureRop::kCopy : PictureRop::kAnd);
  return true;
}

bool PrinterCellPainter::drawTwoD(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const QString data = Bar2DDataText(part);
  const Bar2DDescriptor* kind = FindBar2DKind(part.iBar2DKind);
  if (data.isEmpty() || kind == nullptr) return true;
  if (gs1Refused(part, n, cell, data)) return false;
  if (kind->family == Bar2DFamily::kQr) {
    const std::optional<PictureResolution> resolution = snapshot_.pictureResolution();
    if (!resolution) return fail(part, n);
    const std::optional<QrPartSymbol>& qr = symbols_.qrSymbol(n, part, data);
    // The runs of the printer picture are found where the page fills them.
    const std::optional<QrPrinterRuns> symbol =
        qr ? MakeQrPrinterRuns(*qr, part, resolution->printer) : std::optional<QrPrinterRuns>();
    if (!symbol) return fail(part, n);
    // The part takes the size of this label's symbol, keeping the corner its rotation fixes.
    PartsRec made = part;
    SizePartFromPicture(made, symbol->header, snapshot_.printerDpi);
    const QSizeF natural = PictureSizeTwips(symbol->header);
    const QRect target(surface_->dotX(cell.x + made.dPosi_X), surface_->dotY(cell.y + made.dPosi_Y),
                       WholePixels(surface_->pixelsX(natural.width())), WholePixels(surface_->pixelsY(natural.height())));
    // Combined as the other symbols are, so that the white around the modules erases nothing.
    surface_->paintRuns(symbol->runs, target);
    return true;
  }
  surface_->fillStyle = FillStyle::kSolid;
  surface_->drawMode = DrawMode::kCopyPen;
  const std::optional<ModuleMatrix>& symbol = symbols_.moduleSymbol(n, part, data);
  if (!symbol || !ModuleSymbolPrintable(part, *symbol)) return fail(part, n);
  surface_->drawOnDevice(
      [&](const DeviceContext& page) { PrintModuleSymbol(page, part, *symbol, cell.x + dx_, cell.y + dy_); });
  setScaleOrigin();
  return true;
}

void PrinterCellPainter::drawLine(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const int32_t width = part.bWidthUnit != 0 ? std::max(1, WholePixels(surface_->pixelsX(part.dLineWidth)))
                                             : dotWidth(part.dLineWidth);
  DrawLineParts(*surface_, cell.x + part.dPosi_X, cell.y + part.dPosi_Y, cell.x + part.dPosi_X2,
                cell.y + part.dPosi_Y2, width, part.lLineColor);
}

void PrinterCellPainter::drawBox(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const double x1 = cell.x + part.dPosi_X;
  const double y1 = cell.y + part.dPosi_Y;
  const double x2 = cell.x + part.dPosi_X2;
  const double y2 = cell.y + part.dPosi_Y2;
  surface_->drawWidth = shapeWidth(part);
  surface_->drawMode = DrawMode::kCopyPen;
  if (part.iBackMode == kInverted) {
    resetColours();
    return;
  }
  if (part.iBackMode == kFilled) {
    surface_->fillColor = part.lFillColor;
    surface_->fillStyle = FillStyle::kSolid;
  }
  if (part.iRound == 1) {
    if (part.iBackMode == kFilled) {
      surface_->roundedBox(x1, y1, x2, y2, part.dRound, std::nullopt);
    } else {
      surface_->fillStyle = FillStyle::kTransparent;
    }
    surface_->foreColor = part.lLineColor;
    DrawRoundBox(*surface_, part, cell.x, cell.y, RoundBoxRadius(part, kRoundBoxAsStored, 100, 100));
  } else if (part.iBackMode == kFilled) {
    surface_->box(x1, y1, x2, y2, part.lLineColor);
  } else {
    surface_->fillStyle = FillStyle::kSolid;
    PrintFrameLine(*surface_, x1, y1, x2, y2, part.lLineColor);
  }
  resetColours();
}

void PrinterCellPainter::drawEllipse(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  surface_->drawWidth = shapeWidth(part);
  const Ellipse e = EllipseIn(cell.x + part.dPosi_X, cell.y + part.dPosi_Y, cell.x + part.dPosi_X2,
                              cell.y + part.dPosi_Y2);
  surface_->drawMode = DrawMode::kCopyPen;
  if (part.iBackMode == kFilled) {
    surface_->fillColor = part.lFillColor;
    surface_->fillStyle = FillStyle::kSolid;
    surface_->circle(e.x, e.y, e.radius, part.lLineColor, e.aspect);
  } else if (part.iBackMode != kInverted) {
    surface_->fillStyle = FillStyle::kTransparent;
    surface_->circle(e.x, e.y, e.radius, part.lLineColor, e.aspect);
  }
  resetColours();
}

QRect PrinterCellPainter::pixelRect(const PartsRec& part, const LabelCell& cell) const {
  return {WholePixels(surface_->pixelsX(cell.x + part.dPosi_X + dx_)),
          WholePixels(surface_->pixelsY(cell.y + part.dPosi_Y + dy_)), WholePixels(surface_->pixelsX(part.dSize_W)),
          WholePixels(surface_->pixelsY(part.dSize_H))};
}

int32_t PrinterCellPainter::shapeWidth(const PartsRec& part) const {
  if (part.bWidthUnit != 0) return std::max(1, WholePixels(surface_->pixelsX(part.dLineWidth)));
  return twipsPerDot_ > 0 ? dotWidth(part.dLineWidth) : ToInt16(part.dLineWidth);
}

int32_t PrinterCellPainter::dotWidth(double dots) const {
  if (twipsPerDot_ <= 0) return ToInt32(dots);
  const int32_t twips = ToInt32(static_cast<double>(static_cast<float>(dots) * twipsPerDot_));
  return std::max(1, WholePixels(surface_->pixelsX(twips)));
}

void PrinterCellPainter::resetColours() {
  surface_->foreColor = 0;
  surface_->fillColor = kWhiteColorRef;
}

bool PrinterCellPainter::fail(const PartsRec& part, int16_t n) {
  error_ = PictureErrorText(part, n);
  return false;
}

}  // namespace qlt
