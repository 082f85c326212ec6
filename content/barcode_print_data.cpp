#include "content/barcode_print_data.h"

#include "symbology/bar_type_descriptor.h"
#include "symbology/removed_separators.h"

namespace qlt {

QString PrepareBarcodeData(const PartsRec& part, const QString& data) {
  const BarTypeDescriptor* descriptor = FindBarType(part.iBarType);
  if (descriptor == nullptr || descriptor->prepareData == nullptr) return data;
  return descriptor->prepareData(part, data);
}

QString BarcodeSymbolData(const PartsRec& part, const QString& data) {
  return RemovePartSeparators(part, PrepareBarcodeData(part, data));
}

}  // namespace qlt
