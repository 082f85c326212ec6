#pragma once
// The checks of the page record before a job, on the printer the document prints on, in their
// order: the printer off line, too many jobs in its queue, and for printer-model settings a driver
// that takes them and the four control fonts. The print window's run and the library's Start ask
// the same checks and each tell the refusal in their own way (a message, a result code).

#include <cstdint>

#include "core/printer_setup.h"

namespace qlt {

struct PageInfo;
class JobPrinter;

enum class PrinterRefusal { kNone, kOffline, kTooManyJobs, kNoModelSettings, kNoControlFont };

// The first check `printer` fails for `page`, its fonts set through `jobPrinter`; kNone when it
// passes them all.
PrinterRefusal RefusalOfPrinter(const PageInfo& page, const PrinterSetup& printer, JobPrinter& jobPrinter);

}  // namespace qlt
