#include "content/barcode_print_data.h"

#include "symbology/bar_type_descriptor.h"

namespace qlt {

QString PrepareBarcodeData(const PartsRec& part, const QString& data) {
  const BarTypeDescriptor* descriptor = FindBarType(part.iBarType);
  if (descriptor == nullptr || descriptor->prepareData == nullptr) return data;
  return descriptor->prepareData(part, data);
}

}  // namespace qlt
