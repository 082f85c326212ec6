#include "platform/scanner/scanner.h"

#include "platform/scanner/sane_scanner.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

SaneScanner sane;
ServiceSlot<Scanner> installed;

}  // namespace

Scanner& CurrentScanner() { return installed.orFallback(sane); }

Scanner* SetScanner(Scanner* scanner) { return installed.replace(scanner); }

}  // namespace qlt
