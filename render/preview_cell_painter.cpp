#include "render/preview_cell_painter.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "content/dot_font_drawing.h"
#include "content/parts_text.h"
#include "core/vb_number.h"
#include "platform/picture/picture_header.h"
#include "platform/picture/picture_limits.h"
#include "render/label_gs1_check.h"
#include "render/linked_data_refusal.h"
#include "render/part_data_texts.h"
#include "render/print_error_texts.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/part_picture_size.h"

namespace qlt {

namespace {

double FullSize(double twips, int16_t zoom) { return twips * 100.0 / zoom; }

constexpr double kTwipsPerMetre = 1440.0 / 0.0254;
// Printer dots across or down a dot-font text: far beyond any text a label holds.
constexpr int kPrintedTextLimit = 1 << 14;

// Pixels held where the picture's arithmetic stays exact: anything that far lies off it.
constexpr int kPixelLimit = 1 << 22;
int WholePixels(float pixels) { return std::clamp(ToInt32(static_cast<double>(pixels)), -kPixelLimit, kPixelLimit); }

// The part of a symbol's picture that the part's box covers, from the corner: the picture
// carries a white margin on the right and at the bottom that the part's size leaves out. The
// whole picture when it states no resolution.
std::optional<QRect> SymbolExtent(const QImage& picture, const PartsRec& part) {
  if (picture.dotsPerMeterX() <= 0 || picture.dotsPerMeterY() <= 0) return std::nullopt;
  const auto pixels = [](double twips, int dotsPerMetre) {
    return std::clamp(ToInt32(twips / kTwipsPerMetre * dotsPerMetre), 1, kPixelLimit);
  };
  return QRect(0, 0, pixels(part.dSize_W, picture.dotsPerMeterX()), pixels(part.dSize_H, picture.dotsPerMeterY()));
}

}  // namespace

DrawingSurface PreviewSurface(const LabelSnapshot& snapshot, QSize pixels, int16_t zoom) {
  const float scale = 100.0f / static_cast<float>(zoom);
  return DrawingSurface(pixels, snapshot.screenTwipsPerPixelX * scale, snapshot.screenTwipsPerPixelY * scale);
}

PreviewCellPainter::PreviewCellPainter(DrawingSurface& surface, const LabelSnapshot& snapshot, const Options& options)
    : surface_(surface),
      snapshot_(snapshot),
      options_(options),
      symbols_(options.symbols != nullptr ? *options.symbols : ownSymbols_),
      printer_(surface, snapshot, 0, 0, snapshot.printerTwipsPerDot(), &symbols_) {
  // A window's symbols of parts the document no longer has are not kept.
  symbols_.keepPartsBefore(CountParts(snapshot.parts));
}

LabelCell PreviewCellPainter::atFullSize(const LabelCell& cell) const {
  LabelCell full = cell;
  full.x = FullSize(cell.x, options_.zoom);
  full.y = FullSize(cell.y, options_.zoom);
  return full;
}

void PreviewCellPainter::beginCell(const LabelCell& cell) {
  printer_.beginCell(atFullSize(cell));
  if (options_.outline) drawOutline(cell);
  symbolsRefused_ = false;
  if (!options_.wholeLabels) return;
  if (const std::optional<int16_t> passing = partPassingTheBound(cell)) {
    symbolsRefused_ = true;
    fail(PartAt(cell.parts, *passing), *passing);
  }
}

std::optional<int16_t> PreviewCellPainter::partPassingTheBound(const LabelCell& cell) {
  const std::optional<PictureResolution> resolution = snapshot_.pictureResolution();
  if (!resolution) return std::nullopt;
  SymbolCost asked;
  for (const int16_t n : snapshot_.order) {
    const PartsRec& part = PartAt(cell.parts, n);
    const QString data = part.iKind == PartKind::kBarcode ? BarDataText(part)
                         : part.iKind == PartKind::kBar2D ? Bar2DDataText(part)
                                                          : QString();
    if (data.isEmpty()) continue;
    asked += symbols_.pictureCost(n, part, data, snapshot_.printerDpi, *resolution);
    if (!WithinLabelBound(asked)) return n;
  }
  return std::nullopt;
}

void PreviewCellPainter::drawOutline(const LabelCell& cell) {
  const LabelCell full = atFullSize(cell);
  const int left = surface_.dotX(full.x);
  const int top = surface_.dotY(full.y);
  const int right = surface_.dotX(full.x + FullSize(options_.outline->width(), options_.zoom));
  const int bottom = surface_.dotY(full.y + FullSize(options_.outline->height(), options_.zoom));
  surface_.drawOnDevice([&](const DeviceContext& picture) {
    QPen pen(QColor(0, 0, 255));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    picture.painter->save();
    picture.painter->setPen(pen);
    picture.painter->setBrush(Qt::NoBrush);
    picture.painter->drawRect(left, top, right - left, bottom - top);
    picture.painter->restore();
  });
  surface_.drawWidth = 1;
  surface_.foreColor = 0;
}

bool PreviewCellPainter::drawPart(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const LabelCell full = atFullSize(cell);
  const bool symbol = part.iKind == PartKind::kBarcode || part.iKind == PartKind::kBar2D;
  if (symbol && symbolsRefused_) {
    ++refusals_;
    return true;
  }
  if (std::optional<QString> cut = LinkedDataCutError(cell.parts, n)) {
    ++refusals_;
    if (error_.isEmpty()) error_ = std::move(*cut);
    return true;
  }
  bool drawn = true;
  switch (part.iKind) {
    case PartKind::kOle: drawOle(n, full); break;
    case PartKind::kBarcode: drawn = drawBarcode(n, full); break;
    case PartKind::kBar2D: drawn = drawTwoD(n, full); break;
    default:
      // A picture that cannot be made costs its part only.
      drawn = part.iKind == PartKind::kText && part.iDotFont != 0 ? drawDotFontText(n, full)
                                                                   : printer_.drawPart(n, full);
      break;
  }
  // A refused picture has the printer's words, which say why.
  if (!drawn) fail(part, n, part.iKind == PartKind::kImage ? printer_.error() : QString());
  return true;
}

void PreviewCellPainter::fail(const PartsRec& part, int16_t n, const QString& why) {
  ++refusals_;
  lastRefusal_ = why.isEmpty() ? PictureErrorText(part, n) : why;
  if (error_.isEmpty()) error_ = lastRefusal_;
}

bool PreviewCellPainter::drawInvertedPart(int16_t n, const LabelCell& cell) {
  if (!printer_.drawInvertedPart(n, atFullSize(cell))) fail(PartAt(cell.parts, n), n);
  return true;
}

QRect PreviewCellPainter::partRect(const PartsRec& part, const LabelCell& cell) const {
  return {WholePixels(surface_.pixelsX(cell.x + part.dPosi_X)), WholePixels(surface_.pixelsY(cell.y + part.dPosi_Y)),
          WholePixels(surface_.pixelsX(part.dSize_W)), WholePixels(surface_.pixelsY(part.dSize_H))};
}

bool PreviewCellPainter::gs1Refused(const PartsRec& part, int16_t n, const LabelCell& cell, const QString& data) {
  std::optional<QString> error = FindLabelGs1Error(part, n, cell.label, data);
  if (!error) return false;
  ++refusals_;
  if (error_.isEmpty()) error_ = std::move(*error);
  return true;
}

bool PreviewCellPainter::drawBarcode(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const QString data = BarDataText(part);
  if (data.isEmpty()) return true;
  // No symbol of GS1 data the GS1 rules refuse: the preview tells why instead.
  if (gs1Refused(part, n, cell, data)) return true;
  const QImage& picture = symbols_.barcodePicture(n, part, data, snapshot_.printerDpi);
  if (picture.isNull()) return false;
  PartsRec made = part;
  SizePartFromPicture(made, PictureHeaderOf(picture), snapshot_.printerDpi);
  surface_.paintPicture(picture, partRect(made, cell), PictureRop::kAnd, SymbolExtent(picture, made));
  return true;
}

bool PreviewCellPainter::drawDotFontText(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const auto face = snapshot_.dotFonts.find(part.sFontName);
  const int dpi = snapshot_.printerDpi;
  if (dpi <= 0) return false;
  if (face == snapshot_.dotFonts.end()) return true;
  PartsRec made = part;
  // On a page of more than one cell every cell may show other numbers.
  const PageInfo& page = snapshot_.page;
  const bool cellsDiffer = options_.outline.has_value() && (page.iLaNum_P > 1 || page.iLaNum_L > 1);
  const float twipsPerDot = snapshot_.printerTwipsPerDot();
  if (cellsDiffer && part.iNumbering == 1) {
    const QString text = DotFontText(cell.parts, n, PartsTextPurpose::kPrint);
    SizeDotFontPart(made, text.size(), twipsPerDot, face->second);
  }
  // The dots as the printer prints them, one printer dot each, brought to the preview's scale.
  const auto dots = [&](double twips) {
    return std::clamp(ToInt32(twips / static_cast<double>(twipsPerDot)), 1, kPrintedTextLimit);
  };
  const int width = dots(made.dSize_W);
  const int height = dots(made.dSize_H);
  if (!PictureSizeAllowed(width, height)) return false;  // a part larger than any picture
  QImage printed(width, height, QImage::Format_RGB32);
  if (printed.isNull()) return false;
  printed.fill(Qt::white);
  {
    QPainter painter(&printed);
    PrintDotFontText(cell.parts, n, 0, 0, PrinterContext(&painter, dpi, dpi), face->second);
  }
  surface_.paintPicture(printed, partRect(made, cell), PictureRop::kAnd);
  return true;
}

bool PreviewCellPainter::drawTwoD(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const QString data = Bar2DDataText(part);
  if (data.isEmpty() || FindBar2DKind(part.iBar2DKind) == nullptr) return true;
  if (gs1Refused(part, n, cell, data)) return true;
  const std::optional<PictureResolution> resolution = snapshot_.pictureResolution();
  if (!resolution) return false;
  const std::optional<TwoDScreenPicture>& picture = symbols_.screenPicture(n, part, data, *resolution);
  if (!picture) return false;
  PartsRec made = part;
  SizePartFromPicture(made, picture->printer, snapshot_.printerDpi);
  surface_.paintPicture(picture->screen, partRect(made, cell), PictureRop::kAnd);
  return true;
}

void PreviewCellPainter::drawOle(int16_t n, const LabelCell& cell) {
  const PartsRec& part = PartAt(cell.parts, n);
  const auto picture = snapshot_.olePictures.find(part.iOleNo);
  if (picture == snapshot_.olePictures.end() || picture->second.isNull()) return;
  surface_.paintPicture(picture->second, partRect(part, cell), PictureRop::kCopy);
}

void PreviewCellPainter::endCell(const LabelCell& cell) { printer_.endCell(atFullSize(cell)); }

}  // namespace qlt
