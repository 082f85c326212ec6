#include "render/preview_cell_painter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "content/barcode_image.h"
#include "content/dot_font_drawing.h"
#include "content/parts_text.h"
#include "core/document_file_host.h"
#include "core/document_slots.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/part_control_arrays.h"
#include "core/printer_query.h"
#include "core/vb_number.h"
#include "core/zoom.h"
#include "platform/picture/picture_file.h"
#include "platform/picture/picture_limits.h"
#include "platform/screen_metrics.h"
#include "render/datamatrix_part_pictures.h"
#include "render/measuring_printer.h"
#include "render/part_data_texts.h"
#include "render/pdf417_part_pictures.h"
#include "render/qr_part_picture.h"
#include "render/two_d_picture_files.h"

namespace qlt {

namespace {

double FullSize(double twips, int16_t zoom) { return twips * 100.0 / zoom; }

constexpr double kTwipsPerMetre = 1440.0 / 0.0254;
// Printer dots across or down a dot-font text: far beyond any text a label holds.
constexpr int kPrintedTextLimit = 1 << 14;
// The 2D picture makers take the document at 100 %.
constexpr int16_t kAtFullSize = 1;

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

FullSizeParts::FullSizeParts() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ZoomAllParts(DocNo, kZoomToFull, ZoomRate.at(DocNo));
}

FullSizeParts::~FullSizeParts() {
  QGuiApplication::restoreOverrideCursor();
  ZoomAllParts(DocNo, kZoomFromFull, ZoomRate.at(DocNo));
}

float PrinterTwipsPerDot() {
  const int16_t dpi = PrinterDpi();
  return dpi > 0 ? 1440.0f / static_cast<float>(dpi) : 0.0f;
}

DrawingSurface PreviewSurface(QSize pixels, int16_t zoom) {
  const float scale = 100.0f / static_cast<float>(zoom);
  return DrawingSurface(pixels, TwipsPerPixelX() * scale, TwipsPerPixelY() * scale);
}

PreviewCellPainter::PreviewCellPainter(DrawingSurface& surface, const Options& options)
    : surface_(surface), options_(options), printer_(surface, 0, 0, options.printerTwipsPerDot) {}

LabelCell PreviewCellPainter::atFullSize(const LabelCell& cell) const {
  LabelCell full = cell;
  full.x = FullSize(cell.x, options_.zoom);
  full.y = FullSize(cell.y, options_.zoom);
  return full;
}

void PreviewCellPainter::beginCell(const LabelCell& cell) {
  printer_.beginCell(atFullSize(cell));
  if (options_.outline) drawOutline(cell);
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
  const int16_t kind = Parts(DocNo, n).iKind;
  if (kind == PartKind::kOle) {
    drawOle(n, atFullSize(cell));
    return true;
  }
  if (kind == PartKind::kText && Parts(DocNo, n).iDotFont != 0) {
    if (!drawDotFontText(n, atFullSize(cell))) failed_ = true;
    return true;
  }
  if (kind == PartKind::kBarcode || kind == PartKind::kBar2D) {
    const LabelCell full = atFullSize(cell);
    if (!(kind == PartKind::kBarcode ? drawBarcode(n, full) : drawTwoD(n, full))) failed_ = true;
    return true;
  }
  // A picture that cannot be made costs its part only.
  if (!printer_.drawPart(n, atFullSize(cell))) failed_ = true;
  return true;
}

bool PreviewCellPainter::drawInvertedPart(int16_t n, const LabelCell& cell) {
  if (!printer_.drawInvertedPart(n, atFullSize(cell))) failed_ = true;
  return true;
}

QRect PreviewCellPainter::partRect(int16_t n, const LabelCell& cell) const {
  const PartsRec& part = Parts(DocNo, n);
  return {WholePixels(surface_.pixelsX(cell.x + part.dPosi_X)), WholePixels(surface_.pixelsY(cell.y + part.dPosi_Y)),
          WholePixels(surface_.pixelsX(part.dSize_W)), WholePixels(surface_.pixelsY(part.dSize_H))};
}

bool PreviewCellPainter::drawBarcode(int16_t n, const LabelCell& cell) {
  const QString data = BarDataText(Parts(DocNo, n));
  if (data.isEmpty()) return true;
  MakeBarcodeImage(n, data);
  PartsRec& part = Parts(DocNo, n);
  // The document window builds its own picture again when it next draws the part.
  part.sBarPicData.clear();
  const QImage picture = LoadPicture(TrimNull(part.sPicPath));
  if (picture.isNull()) return false;
  surface_.paintPicture(picture, partRect(n, cell), PictureRop::kAnd, SymbolExtent(picture, part));
  return true;
}

bool PreviewCellPainter::drawDotFontText(int16_t n, const LabelCell& cell) {
  // On a page of more than one cell every cell may show other numbers.
  const PageInfo& page = PageInfos.at(DocNo);
  const bool cellsDiffer = options_.outline.has_value() && (page.iLaNum_P > 1 || page.iLaNum_L > 1);
  if (Parts(DocNo, n).iRedraw == 1 || (cellsDiffer && Parts(DocNo, n).iNumbering == 1)) {
    if (const std::optional<DeviceContext> printer = MeasuringPrinter()) {
      MakeDotFontImage(n, PartsTextPurpose::kPrint, *printer);
    }
    Parts(DocNo, n).iRedraw = 0;
  }
  // The dots as the printer prints them, one printer dot each, brought to the preview's scale.
  const int16_t dpi = PrinterDpi();
  if (dpi <= 0) return false;
  const PartsRec& part = Parts(DocNo, n);
  const float twipsPerDot = 1440.0f / static_cast<float>(dpi);
  const auto dots = [&](double twips) {
    return std::clamp(ToInt32(twips / static_cast<double>(twipsPerDot)), 1, kPrintedTextLimit);
  };
  const int width = dots(part.dSize_W);
  const int height = dots(part.dSize_H);
  if (!PictureSizeAllowed(width, height)) return false;  // a part larger than any picture
  QImage printed(width, height, QImage::Format_RGB32);
  if (printed.isNull()) return false;
  printed.fill(Qt::white);
  {
    QPainter painter(&printed);
    PrintDotFontText(n, 0, 0, PrinterContext(&painter, dpi, dpi));
  }
  surface_.paintPicture(printed, partRect(n, cell), PictureRop::kAnd);
  return true;
}

bool PreviewCellPainter::drawTwoD(int16_t n, const LabelCell& cell) {
  const PartsRec& part = Parts(DocNo, n);
  const QString data = Bar2DDataText(part);
  if (data.isEmpty()) return true;
  int16_t made = 0;
  switch (part.iBar2DKind) {
    case 0:
    case 1:
    case 2: made = MakeQrImage(n, data, kAtFullSize); break;
    case 3:
    case 4: made = MakeDataMatrixImage(n, data, kAtFullSize); break;
    case 5:
    case 6: made = MakePdf417Image(n, data, kAtFullSize); break;
    default: return true;  // no symbol of that kind
  }
  if (made != 0) return false;
  const QImage picture = LoadPicture(TrimNull(Parts(DocNo, n).sPicPath) + kScreenPictureExtension);
  if (picture.isNull()) return false;
  surface_.paintPicture(picture, partRect(n, cell), PictureRop::kAnd);
  return true;
}

void PreviewCellPainter::drawOle(int16_t n, const LabelCell& cell) {
  const PartControlArrays* window = SlotPictureWindow(DocNo);
  const QImage picture = window != nullptr ? window->olePicture(Parts(DocNo, n).iOleNo) : QImage();
  if (picture.isNull()) return;
  surface_.paintPicture(picture, partRect(n, cell), PictureRop::kCopy);
}

void PreviewCellPainter::endCell(const LabelCell& cell) { printer_.endCell(atFullSize(cell)); }

}  // namespace qlt
