#include "content/barcode_drawing.h"

#include <QImage>
#include <QPainter>
#include <optional>

#include "content/bar_drawing_values.h"
#include "content/barcode_data_faults.h"
#include "content/code128_auto_sets.h"
#include "content/ean_upc_data_faults.h"
#include "content/escape_notation.h"
#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/vb_number.h"
#include "platform/barcode/bar_entry_points.h"
#include "symbology/barcode_data.h"

namespace qlt {

namespace {

constexpr int kSsccStartSet = 3;
constexpr double kPictureMarginTwips = 74;  // what the part's measuring takes off
constexpr double kTwipsPerInch = 1440;

// Where a symbol goes: a printer's page at a dot position, or a picture in memory.
class BarTarget {
 public:
  static BarTarget onPage(QPainter& painter, int x, int y) { return BarTarget(&painter, x, y, 0, nullptr); }
  static BarTarget toPicture(int dpi, QImage* picture) { return BarTarget(nullptr, 0, 0, dpi, picture); }

  // Calls the GDI form with the page and position, or the META form with the resolution and
  // picture, in front of the arguments both forms share.
  template <typename Gdi, typename Meta, typename... Args>
  int draw(Gdi gdi, Meta meta, const Args&... args) const {
    return painter_ != nullptr ? gdi(*painter_, x_, y_, args...) : meta(dpi_, BarPicture(picture_), args...);
  }

 private:
  BarTarget(QPainter* painter, int x, int y, int dpi, QImage* picture)
      : painter_(painter), x_(x), y_(y), dpi_(dpi), picture_(picture) {}
  QPainter* painter_;
  int x_;
  int y_;
  int dpi_;
  QImage* picture_;
};

// The kind of JAN, EAN and UPC the bar entry point takes: 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E.
int JanKind(const EanUpcForm& form) {
  constexpr int kEan8Digits = 7;
  constexpr int kEan13Digits = 12;
  if (form.upcE) return 6;
  if (form.mainDigits == kEan8Digits) return 8;
  return form.mainDigits == kEan13Digits ? 12 : 13;
}

// A start or stop character as the byte of its code.
int CharacterByte(const QString& text) {
  if (text.isEmpty()) return 0;
  return static_cast<uint8_t>(AnsiCode(text.front().unicode()).value_or(0));
}

int DrawByType(const PartsRec& part, const BarDrawingValues& v, const BarTarget& target) {
  // Data the symbol would not carry as written is no symbol, however it reached the part.
  if (FindPreparedBarDataFault(part, v.data)) return kBarNotEncodable;
  const QString& font = v.font;
  const QColor& ink = v.bar;
  const QColor& white = v.white;
  const int rotation = part.iRotation;

  if (const std::optional<EanUpcForm> jan = EanUpcFormOf(part.iBarType)) {
    const QString addOn = v.data.right(jan->addOnDigits);
    const bool numberSystemLeftOut = jan->upcE && v.data.size() - addOn.size() == jan->mainDigits;
    const QString data = numberSystemLeftOut ? QStringLiteral("0") + v.data : v.data;
    return target.draw(JanGDI, JanMETA, JanKind(*jan), jan->addOnDigits, v.h, v.n, data, static_cast<int>(data.size()),
                       addOn, static_cast<int>(addOn.size()), static_cast<int>(part.iJanBarH), v.c, rotation, v.m,
                       v.k, font, v.fw, v.fh, ink, white, white, ink);
  }

  switch (part.iBarType) {
    case BarType::kCodabar:
      return target.draw(Nw7GDI, Nw7META, CharacterByte(part.sStartCode), CharacterByte(part.sStopCode), v.data, v.n,
                         v.w, v.g, v.h, v.c, rotation, v.m, v.k, static_cast<int>(part.iHumanStartStop), font, v.fw,
                         v.fh, ink, white, white, ink);
    case BarType::kItf:
      return target.draw(ItfGDI, ItfMETA, -1, -1, v.data, v.n, v.w, v.h, static_cast<int>(part.iBearer), v.c,
                         rotation, v.m, v.k, font, v.fw, v.fh, ink, white, white, ink);
    case BarType::kCode39:
    case BarType::kCode39FullAscii: {
      const QString data = part.iBarType == BarType::kCode39 ? v.data : ToCode39FullAscii(ResolveEscapes(v.data));
      return target.draw(Code39GDI, Code39META, data, v.n, v.w, v.g, v.h, v.c, rotation, v.m, v.k,
                         static_cast<int>(part.iHumanStartStop), font, v.fw, v.fh, ink, white, white, ink);
    }
    case BarType::kCode128:
    case BarType::kEan128:
    case BarType::kSscc18: {
      int startSet = kSsccStartSet;
      QString data = v.data;
      int m = v.m;
      if (BarTypeHas(part.iBarType, BarCap::kCodeSets)) {
        startSet = part.iCode128Set;
        if (part.iCode128Set == CodeSet::kAuto) {
          const Code128Choice choice = SelectCode128Sets(v.data, part.iBarType);
          startSet = choice.startSet - 1;
          data = choice.text;
        }
      }
      if (part.iBarType == BarType::kEan128) {
        data = QStringLiteral("@<FNC1>") + data;
        if (part.iHumanRead == 1 && part.bHumanAiBracket == 1) {
          Code128ExHum(part.sEanHumData, static_cast<int>(part.sEanHumData.size()));
          m = part.iHumanPosi == 1 ? 4 : 2;
        }
      }
      return target.draw(Code128GDI, Code128META, startSet, data, v.n, v.h, v.c, rotation, m, v.k, font, v.fw, v.fh,
                         ink, white, white, ink);
    }
    case BarType::kIndustrial2of5:
      return target.draw(Ind2of5GDI, Ind2of5META, v.data, v.n, v.w, v.g, v.h, rotation, v.m, font, v.fw, v.fh, ink,
                         white, white, ink);
    case BarType::kCode93:
      return target.draw(Code93GDI, Code93META, v.data, v.n, v.h, rotation, v.m, font, v.fw, v.fh, ink, white, white,
                         ink);
    default:  // the postal customer code and the GS1 DataBar types
      return kBarNotEncodable;
  }
}

// The picture with white added on the right and at the bottom.
QImage WithPictureMargin(const QImage& symbol, int dpi) {
  const int margin = ToInt32(kPictureMarginTwips * dpi / kTwipsPerInch);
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
  const BarDrawingValues values = BarDrawingValuesOf(part, printer, data);
  const int x = ToInt32(static_cast<float>(part.dPosi_X + xOffset) / printer.twipsPerPixelX);
  const int y = ToInt32(static_cast<float>(part.dPosi_Y + yOffset) / printer.twipsPerPixelY);
  return DrawByType(part, values, BarTarget::onPage(*printer.painter, x, y));
}

QImage BarcodePicture(const PartsRec& part, const QString& data, int dpi) {
  if (dpi <= 0) return {};
  const BarDrawingValues values = BarDrawingValuesOf(part, PrinterContext(nullptr, dpi, dpi), data);
  QImage symbol;
  if (DrawByType(part, values, BarTarget::toPicture(dpi, &symbol)) != kBarDrawn || symbol.isNull()) return {};
  return WithPictureMargin(symbol, dpi);
}

bool BarcodeDataEncodes(const PartsRec& part, const QString& data) {
  if (!BarTypeHas(part.iBarType, BarCap::kLinear) || part.iBarType == BarType::kPostalCustomer) return true;
  // The smallest symbol of the data: one dot a module, one dot high, no line of text.
  PartsRec trial = part;
  trial.dNarrow = 1;
  trial.dGap = 1;
  trial.dRatio = 3;
  constexpr int kTrialDpi = 72;
  trial.dBarHeight = kTwipsPerInch / kTrialDpi;
  trial.iHumanRead = 0;
  trial.iRotation = 0;
  const BarDrawingValues values = BarDrawingValuesOf(trial, PrinterContext(nullptr, kTrialDpi, kTrialDpi), data);
  QImage symbol;
  return DrawByType(trial, values, BarTarget::toPicture(kTrialDpi, &symbol)) != kBarNotEncodable;
}

}  // namespace qlt
