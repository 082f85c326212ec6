#include "symbology/barcode_settings.h"

#include "core/bar_types.h"
#include "core/globals.h"
#include "core/printer_query.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "platform/device_context.h"
#include "symbology/bar_type_names.h"

namespace qlt {

namespace {

// Height of each GS1 DataBar type in modules, in type order from the first.
constexpr int kRssModules[] = {33, 13, 13, 69, 10, 34};

// The check-character choices of Code 128, in Japanese and in English.
constexpr const char16_t* kCheckOptionTexts[][2] = {
    {u"MOD103", u"MOD103"},
    {u"MOD10 ｳｴｲﾄ2(偶数時、最後をCodeA)+MOD103", u"MOD10 Weight2 (CodeA last if even)+MOD103"},
    {u"MOD10 ｳｴｲﾄ2(偶数時、最後をCodeB)+MOD103", u"MOD10 Weight2 (CodeB last if even)+MOD103"},
    {u"ﾙｰﾝｽﾞ(偶数時、最後をCodeA)+MOD103", u"Luhn (CodeA last if even)+MOD103"},
    {u"ﾙｰﾝｽﾞ(偶数時、最後をCodeB)+MOD103", u"Luhn (CodeB last if even)+MOD103"},
    {u"MOD10 ｳｴｲﾄ3(偶数時、最後をCodeA)+MOD103", u"MOD10 Weight3 (CodeA last if even)+MOD103"},
    {u"MOD10 ｳｴｲﾄ3(偶数時、最後をCodeB)+MOD103", u"MOD10 Weight3 (CodeB last if even)+MOD103"},
};

}  // namespace

int16_t GetBarTypeNo(const QString& name) {
  for (int type = 0; type < BarType::kCount; ++type) {
    if (BarTypeNames[type] == name) return static_cast<int16_t>(type);
  }
  return 0;
}

double GetRssHeight(const QString& name, double moduleWidth) {
  int modules = 0;
  for (int i = 0; i < static_cast<int>(std::size(kRssModules)); ++i) {
    if (BarTypeNames[BarType::kDataBarOmni + i] == name) {
      modules = kRssModules[i];
      break;
    }
  }
  const int dpi = PrinterDpi();
  if (modules == 0 || dpi <= 0) return 0;
  // The printer's own scale conversion, in single precision.
  const DeviceContext printer = PrinterContext(nullptr, dpi, dpi);
  const float dots = static_cast<float>(modules * moduleWidth);
  const float height = TwipsToUnit(dots * printer.twipsPerPixelX, UnitFlag);
  return Val(FormatZeros(height, 1, 3));
}

void SetCheckOptionList(ItemList& list) {
  for (const auto& texts : kCheckOptionTexts) list.addItem(QString::fromUtf16(texts[LangFlag == 0 ? 0 : 1]));
}

}  // namespace qlt
