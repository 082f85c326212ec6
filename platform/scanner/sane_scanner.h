#pragma once
// The scanner on SANE. SANE and the libraries it brings (USB, network discovery) are loaded on
// the first call, from the module sane_module/ builds, not when the program starts. Without the
// module there are no devices and every scan fails, as on a machine without a scanner.

#include "platform/scanner/scanner.h"

namespace qlt {

class SaneScanner : public Scanner {
 public:
  std::vector<ScannerDevice> devices() override;
  QImage capture(const QString& name) override;
};

}  // namespace qlt
