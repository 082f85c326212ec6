/*
 * Runs the printer checks in a fixed order and returns the first that fails, so a run reports at
 * most one refusal.
 */
#include "print/printer_refusal.h"

#include <QStringView>

#include "core/page_info.h"
#include "core/printer_query.h"
#include "platform/printer_model_sink.h"
#include "print/job_printer.h"
#include "print/printer_model_settings.h"

namespace qlt {

PrinterRefusal RefusalOfPrinter(const PageInfo& page, const PrinterSetup& printer, JobPrinter& jobPrinter) {
  if (page.bOfflineChk == 1 && IsPrinterOffline(printer.deviceName) == 1) return PrinterRefusal::kOffline;
  if (page.bJobChk == 1 && CountPrintJobs(printer.deviceName) >= page.bJobCnt) return PrinterRefusal::kTooManyJobs;
  // The driver and font checks run only when bFunction is 1 and bFunctionNo is 0.
  if (page.bFunction != 1 || page.bFunctionNo != 0) return PrinterRefusal::kNone;
  if (!TakesPrinterModelSettings(GetPrinterDriverName(page.sPriName.text()))) return PrinterRefusal::kNoModelSettings;
  for (const QStringView font : kControlFonts) {
    // A font that comes back under another name is missing; the first such font refuses.
    if (jobPrinter.setFontName(printer, font.toString()) != font) return PrinterRefusal::kNoControlFont;
  }
  return PrinterRefusal::kNone;
}

}  // namespace qlt
