#include "platform/scanner/sane_scanner.h"

#include <mutex>

#include "platform/program_module.h"

namespace qlt {

namespace {

// The module's scanner; nullptr when the module cannot be loaded.
Scanner* LoadedScanner() {
  static Scanner* scanner = nullptr;
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    using Entry = Scanner* (*)();
    if (const auto entry = reinterpret_cast<Entry>(ProgramModuleEntry(QStringLiteral("quillet_sane"), "QuilletSaneScanner"))) {
      scanner = entry();
    }
  });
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
