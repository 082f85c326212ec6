#include "symbology/databar/databar_image.h"

#include <QImage>
#include <cmath>
#include <optional>

#include "symbology/bar_type_descriptor.h"
#include "core/vb_number.h"
#include "platform/device_context.h"
#include "platform/picture/picture_file.h"
#include "symbology/databar/databar_encoder.h"
#include "symbology/databar/make_rss.h"
#include "symbology/bar_type_names.h"
#include "symbology/databar/databar_fnc1.h"
#include "symbology/databar/databar_gs1_data.h"
#include "symbology/symbol_data_bytes.h"

namespace qlt {

namespace {

constexpr int16_t kExpandedKind = 6;

// What the barcode dialog's data test encodes with, whatever the part's settings: bar height
// 10 dots, composite rows 6, separators 4, modules 2 dots wide, black.
constexpr int16_t kTestBarHeight = 10;
constexpr int16_t kTestCompositeHeight = 6;
constexpr int16_t kTestSeparatorHeight = 4;
constexpr int16_t kTestModuleWidth = 2;
constexpr int16_t kTestExpandedSegments = 22;

// The library counts the DataBar types from 1, in type order.
int16_t KindOfType(int barType) { return static_cast<int16_t>(barType - (BarType::kDataBarOmni - 1)); }
int TypeOfKind(int16_t kind) { return kind + (BarType::kDataBarOmni - 1); }

// The library's kind for a type's display name (the same in both languages); 0 for other names.
int16_t KindOfName(const QString& name) {
  for (int type = 0; type < BarType::kCount; ++type) {
    if (BarTypeHas(type, BarCap::kDataBar) && name == BarTypeName(type, 1)) return KindOfType(type);
  }
  return 0;
}

// The data as the library takes it, in the Japanese code page, with the GS character for every
// "@<FNC1>": no GS1 data holds that character, so that no character typed ("#" in (8010), say)
// passes for FNC1. Nothing when the symbol would not carry the element strings exactly as
// written (the library packs them and leaves check digits out), when GS1's rules refuse them, or
// for characters outside the code page.
std::optional<QByteArray> LibraryData(int barType, const QString& data) {
  if (FindDataBarGs1Fault(barType, data)) return std::nullopt;
  return SymbolDataBytes(ReplaceFnc1(data, QString(kDataBarFnc1)));
}

// What the library is asked for a part's symbol at a printer's resolution.
struct RssArguments {
  int16_t kind = 0;
  int16_t barHeight = 0;
  int16_t segments = 0;
  QByteArray data;
};

std::optional<RssArguments> ArgumentsOf(const PartsRec& part, const QString& data, int dpi) {
  if (data.isEmpty() || dpi <= 0) return std::nullopt;
  const std::optional<QByteArray> libraryData = LibraryData(part.iBarType, data);
  if (!libraryData) return std::nullopt;
  const DeviceContext printer = PrinterContext(nullptr, dpi, dpi);
  return RssArguments{KindOfType(part.iBarType), ToInt16(part.dBarHeight / static_cast<double>(printer.twipsPerPixelX)),
                      part.iBarType == BarType::kDataBarExpanded ? part.iRssSegments : int16_t{0}, *libraryData};
}

}  // namespace

QImage RssPicture(const PartsRec& part, const QString& data, int dpi) {
  const std::optional<RssArguments> a = ArgumentsOf(part, data, dpi);
  if (!a) return {};
  QImage symbol = MakeRSSPicture(a->kind, a->barHeight, part.iRssComHeight, part.iRssSepHeight, part.iRssWidth,
                                 a->segments, part.lBarColor, a->data);
  if (symbol.isNull()) return {};
  symbol = symbol.convertToFormat(QImage::Format_RGB32);
  const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
  symbol.setDotsPerMeterX(perMetre);
  symbol.setDotsPerMeterY(perMetre);
  return part.iRotation != 0 ? TurnPicture(symbol, part.iRotation) : symbol;
}

int64_t RssPicturePixels(const PartsRec& part, const QString& data, int dpi) {
  const std::optional<RssArguments> a = ArgumentsOf(part, data, dpi);
  if (!a) return 0;
  const QSize size = RSSPictureSize(a->kind, a->barHeight, part.iRssComHeight, part.iRssSepHeight, part.iRssWidth,
                                    a->segments, a->data);
  return int64_t{size.width()} * size.height() * (part.iRotation != 0 ? 2 : 1);
}

int16_t TestRssData(const QString& typeName, const QString& data) {
  if (data.isEmpty()) return -1;
  const int16_t kind = KindOfName(typeName);
  const std::optional<QByteArray> libraryData = LibraryData(TypeOfKind(kind), data);
  if (!libraryData) return -1;
  const int16_t segments = kind == kExpandedKind ? kTestExpandedSegments : int16_t{0};
  const QImage symbol = MakeRSSPicture(kind, kTestBarHeight, kTestCompositeHeight, kTestSeparatorHeight,
                                       kTestModuleWidth, segments, 0, *libraryData);
  return symbol.isNull() ? int16_t{-1} : int16_t{0};
}

}  // namespace qlt
