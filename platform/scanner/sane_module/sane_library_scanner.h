#pragma once
// The scanner on SANE (libsane), the module the programs load on their first scan
// (sane_scanner.h): the devices its backends find (SANE_CONFIG_DIR chooses which
// backends and settings, as for every SANE program) and one scan of a device at its current
// settings. Grey, colour and three-pass colour frames of 1, 8 or 16 bits a sample become an RGB
// picture. SANE is set up and shut down around every call, so nothing stays open between them.

#include "platform/scanner/scanner.h"

namespace qlt {

class SaneLibraryScanner : public Scanner {
 public:
  std::vector<ScannerDevice> devices() override;
  QImage capture(const QString& name) override;
};

}  // namespace qlt
