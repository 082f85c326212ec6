#include "content/barcode_drawing.h"

#include <QImage>
#include <QPainter>
#include <optional>
#include <utility>

#include "content/bar_drawing_values.h"
#include "content/barcode_data_faults.h"
#include "content/reachable_dots.h"
#include "symbology/bar_type_descriptor.h"
#include "core/vb_number.h"
#include "platform/picture/picture_limits.h"
#include "symbology/linear/linear_symbol.h"

namespace qlt {

namespace {

constexpr double kPictureMarginTwips = 74;  // what the part's measuring takes off
constexpr double kTwipsPerInch = 1440;

// The part's symbol as Encode takes it.
struct PartSymbol {
  LinearType type;
  QString data;
  LinearStyle style;
};

// Each symbology reads only the settings it has, so every setting of the part is handed over.
LinearStyle StyleOf(const PartsRec& part, const BarDrawingValues& v) {
  LinearStyle style;
  style.narrow = v.n;
  style.wide = v.w;
  style.gap = v.g;
  style.height = v.h;
  style.rotation = part.iRotation;
  style.check = v.c == 1;
  style.humanMode = v.m;
  style.showCheck = v.k == 1;
  style.showStartStop = part.iHumanStartStop == 1;
  style.bearer = part.iBearer == 1;
  style.evenBars = part.iJanBarH == 1;
  style.face = v.font;
  style.fontWidth = v.fw;
  style.fontHeight = v.fh;
  style.colors = {v.bar, v.white, v.white, v.bar};
  return style;
}

// Nothing for the types not drawn here and for data the symbol would not carry as written,
// however it reached the part.
std::optional<PartSymbol> PartSymbolOf(const PartsRec& part, const BarDrawingValues& v) {
  if (FindPreparedBarDataFault(part, v.data, EscapeJudgement::kStoredData)) return std::nullopt;
  const BarTypeDescriptor* descriptor = FindBarType(part.iBarType);
  if (descriptor == nullptr || descriptor->linearRequest == nullptr) return std::nullopt;
  std::optional<LinearRequest> request = descriptor->linearRequest(part, v.data);
  if (!request) return std::nullopt;
  PartSymbol symbol{request->type, std::move(request->data), StyleOf(part, v)};
  if (request->humanText) {
    symbol.style.humanText = std::move(request->humanText);
    symbol.style.humanMode = request->humanMode;
  }
  return symbol;
}

// The part's symbol made at dpi; the style comes back with it for painting.
LinearSymbol EncodePart(const PartsRec& part, const QString& data, int dpi, LinearStyle* style) {
  std::optional<PartSymbol> symbol = PartSymbolOf(part, BarDrawingValuesOf(part, PrinterContext(nullptr, dpi, dpi), data));
  if (!symbol) return {};
  symbol->style.dpi = dpi;
  if (style != nullptr) *style = symbol->style;
  return Encode(symbol->type, symbol->data, symbol->style);
}

// The white added on the right and at the bottom of the part's picture, in dots.
int PictureMargin(int dpi) { return ToInt32(kPictureMarginTwips * dpi / kTwipsPerInch); }

// Whether the picture of a symbol of `size` fits with its margin, judged before anything is drawn.
bool PictureFits(QSize size, int dpi) {
  const int margin = PictureMargin(dpi);
  return PictureSizeAllowed(int64_t{size.width()} + margin, int64_t{size.height()} + margin);
}

// The picture with white added on the right and at the bottom.
QImage WithPictureMargin(const QImage& symbol, int dpi) {
  const int margin = PictureMargin(dpi);
  QImage framed(symbol.size() + QSize(margin, margin), QImage::Format_RGB32);
  if (framed.isNull()) return {};
  framed.setDotsPerMeterX(symbol.dotsPerMeterX());
  framed.setDotsPerMeterY(symbol.dotsPerMeterY());
  framed.fill(Qt::white);
  QPainter(&framed).drawImage(0, 0, symbol);
  return framed;
}

}  // namespace

int PrintBarcode(const DeviceContext& printer, const PartsRec& part, const QString& data, double xOffset,
                 double yOffset) {
  if (printer.painter == nullptr) return kBarDrawn;
  const std::optional<PartSymbol> symbol = PartSymbolOf(part, BarDrawingValuesOf(part, printer, data));
  if (!symbol) return kBarNotEncodable;
  const double left = static_cast<float>(part.dPosi_X + xOffset) / printer.twipsPerPixelX;
  const double top = static_cast<float>(part.dPosi_Y + yOffset) / printer.twipsPerPixelY;
  // A symbol placed where no surface reaches is not drawn there: its bars' dots would not fit
  // an int.
  if (!Reachable(left) || !Reachable(top)) return kBarDrawn;
  const int x = ToInt32(left);
  const int y = ToInt32(top);
  // The text is measured on the page it is printed on.
  const LinearSymbol made = Encode(symbol->type, symbol->data, symbol->style, *printer.painter->device());
  // A symbol no picture of it could hold is not printed either, whatever the page.
  if (made.made() && !PictureSizeAllowed(SymbolSize(made, symbol->style))) return kBarTooLarge;
  Paint(*printer.painter, made, symbol->style, QPoint(x, y));
  return made.result;
}

QImage BarcodePicture(const PartsRec& part, const QString& data, int dpi) {
  if (dpi <= 0) return {};
  LinearStyle style;
  const LinearSymbol symbol = EncodePart(part, data, dpi, &style);
  if (!PictureFits(SymbolSize(symbol, style), dpi)) return {};
  const QImage picture = Picture(symbol, style);
  if (picture.isNull()) return {};
  return WithPictureMargin(picture, dpi);
}

int64_t BarcodePicturePixels(const PartsRec& part, const QString& data, int dpi) {
  if (dpi <= 0) return 0;
  LinearStyle style;
  const QSize size = SymbolSize(EncodePart(part, data, dpi, &style), style);
  if (size.isEmpty() || !PictureFits(size, dpi)) return 0;
  const int64_t margin = PictureMargin(dpi);
  return int64_t{size.width()} * size.height() + (size.width() + margin) * (size.height() + margin);
}

bool BarcodeDataEncodes(const PartsRec& part, const QString& data) {
  if (!BarTypeDrawnAsBars(part.iBarType)) return true;
  // The smallest symbol of the data: one dot a module, one dot high, no line of text.
  PartsRec trial = part;
  trial.dNarrow = 1;
  trial.dGap = 1;
  trial.dRatio = 3;
  constexpr int kTrialDpi = 72;
  trial.dBarHeight = kTwipsPerInch / kTrialDpi;
  trial.iHumanRead = 0;
  trial.iRotation = 0;
  return EncodePart(trial, data, kTrialDpi, nullptr).result != kBarNotEncodable;
}

}  // namespace qlt
