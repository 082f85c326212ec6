#pragma once
// A print run of the print window (cmdStart): the printer checks of the document's page
// record, the grid's data checked and stored, the page count, a snapshot of the document at
// 100 % (turned when it prints turned) from which every page is drawn, one job of pages on the
// document's printer with the stop button working between pages, and the numbering, grid and
// window brought up to date after the last page, a stop or an error. The document's geometry
// is never touched.

#include <QString>
#include <cstdint>
#include <optional>

#include "print/job_printer.h"

namespace qlt {

class PrintDataGrid;

// What the run needs of the print window.
class PrintRunWindow {
 public:
  virtual ~PrintRunWindow() = default;
  virtual QString countText() const = 0;  // txtCount
  virtual bool countsPages() const = 0;   // optPage(0) selected
  virtual QString startX() const = 0;     // the start-offset lists
  virtual QString startY() const = 0;
  // Progress bar and stop button shown, the bar's maximum, "0" sent, focus to the stop
  // button, the window disabled (EnablePrintWindow(0)).
  virtual void enterPrintingState(int32_t pageCount) = 0;
  // The page begun: progress bar value and lblSendCnt.
  virtual void showPageSent(int32_t page) = 0;
  // Progress bar and stop button hidden, EnablePrintWindow(-1), focus to the start button,
  // the control-code and multi-line buttons disabled.
  virtual void leavePrintingState() = 0;
  // Repaints the parts of the document window whose data changed while printing.
  virtual void redrawLayoutForPrint() = 0;
  // True once the window was closed during the run: the run then ends after its page.
  virtual bool closed() const = 0;
};

class PrintJobRun {
 public:
  PrintJobRun(PrintRunWindow& window, PrintDataGrid& grid, JobPrinter& printer);

  // The whole run of a press of cmdStart.
  void start();
  // cmdStop: the run ends after the page under way.
  static void stop();

 private:
  bool refused(int16_t message);
  bool printerChecksPass();
  // The end of a run, normal or not: the numbered parts go on from the run's next label (when
  // a label was begun) and the grid shows the parts' data again.
  void finishDocument(std::optional<int32_t> nextLabel);

  PrintRunWindow& window_;
  PrintDataGrid& grid_;
  JobPrinter& printer_;
};

}  // namespace qlt
