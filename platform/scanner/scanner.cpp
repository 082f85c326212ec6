/*
 * Returns the scanner installed through a service slot, else a SANE scanner made on first use and
 * kept for the process's life.
 */
#include "platform/scanner/scanner.h"

#include "platform/scanner/sane_scanner.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

ServiceSlot<Scanner> installed("scanner");

}  // namespace

Scanner& CurrentScanner() {
  if (Scanner* scanner = installed.get()) return *scanner;
  static SaneScanner sane;
  return sane;
}

Scanner* SetScanner(Scanner* scanner) { return installed.replace(scanner); }

}  // namespace qlt
