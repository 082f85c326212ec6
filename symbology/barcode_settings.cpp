#include "symbology/barcode_settings.h"

#include "core/bar_types.h"
#include "core/globals.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "platform/device_context.h"
#include "symbology/bar_type_descriptor.h"
#include "symbology/bar_type_names.h"

namespace qlt {

int16_t GetBarTypeNo(const QString& name) {
  for (int type = 0; type < BarType::kCount; ++type) {
    if (BarTypeNames[type] == name) return static_cast<int16_t>(type);
  }
  return 0;
}

double GetRssHeight(const QString& name, double moduleWidth, int dpi) {
  const BarTypeDescriptor* type = nullptr;
  for (int t = 0; t < BarType::kCount && type == nullptr; ++t) {
    if (BarTypeNames[t] == name) type = FindBarType(t);
  }
  const int modules = type != nullptr ? type->heightModules : 0;
  if (modules == 0 || dpi <= 0) return 0;
  // The printer's own scale conversion, in single precision.
  const DeviceContext printer = PrinterContext(nullptr, dpi, dpi);
  const float dots = static_cast<float>(modules * moduleWidth);
  const float height = TwipsToUnit(dots * printer.twipsPerPixelX, UnitFlag);
  return Val(FormatZeros(height, 1, 3));
}

void SetCheckOptionList(ItemList& list) {
  for (const CheckOptionText& texts : CodeSetCheckOptions()) {
    list.addItem(QString::fromUtf16(LangFlag == 0 ? texts.japanese : texts.english));
  }
}

}  // namespace qlt
