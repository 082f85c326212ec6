#include "platform/scanner/sane_scanner.h"

#include "platform/program_module.h"

namespace qlt {

namespace {

// The module's scanner; nullptr when the module cannot be loaded.
Scanner* LoadedScanner() {
  static Scanner* const scanner =
      CallProgramModuleEntry<Scanner* (*)()>(QStringLiteral("quillet_sane"), "QuilletSaneScanner");
  return scanner;
}

}  // namespace

std::vector<ScannerDevice> SaneScanner::devices() {
  Scanner* scanner = LoadedScanner();
  return scanner != nullptr ? scanner->devices() : std::vector<ScannerDevice>{};
}

QImage SaneScanner::capture(const QString& name) {
  Scanner* scanner = LoadedScanner();
  return scanner != nullptr ? scanner->capture(name) : QImage();
}

}  // namespace qlt
