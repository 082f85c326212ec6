#pragma once
// A print run, as the print window's start button (cmdStart) makes it and as any program
// makes it without a window: the printer checks of the document's page record, the per-print
// data checked and stored, the page count, a snapshot of the document at 100 % (turned when it
// prints turned) from which every page is drawn, one job of pages on the document's printer
// with a stop taking effect between pages, and the numbering and the per-print data brought up
// to date once the printer has accepted the job, or was handed it whole without answering (it may
// print); a job that fails or is dropped leaves them as they were before the run. The numbers a
// job uses up are offered for keeping before the job is handed over, never after. The run reports
// to an observer; it needs no widget, and the document's geometry is never touched.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/printer_setup.h"
#include "print/job_printer.h"

namespace qlt {

class Document;
class PrintDataSet;
class PrintJobRun;

// What a run is asked to print: the count (txtCount) in pages or in labels (optPage), and the
// start offsets chosen in the two lists, in the unit of UnitFlag.
struct PrintRunRequest {
  QString countText;
  bool countsPages = true;
  QString startX = QStringLiteral("0.0 mm");
  QString startY = QStringLiteral("0.0 mm");
  // How many threads draw the pages: 0, one for each processor.
  int threads = 0;
};

// What a run tells the program around it. Each report has a default that does nothing.
class PrintRunObserver {
 public:
  virtual ~PrintRunObserver() = default;
  // The run as it begins (its first check), which the window that owns it and the program's
  // ends from outside reach to stop it; null once it has reported its end.
  virtual void runUnderWay(PrintJobRun* /*run*/) {}
  // The job is open and its pages are about to be drawn (the print window's printing state).
  virtual void runStarted(int32_t /*pageCount*/) {}
  // A page is begun.
  virtual void pageBegun(int32_t /*page*/) {}
  // The run is over, normally or not (the print window's idle state again).
  virtual void runEnded() {}
  // Asked before every page: true ends the run after its page (the print window was closed).
  virtual bool stopRequested() const { return false; }
  // The run was refused before its job opened: a printer check or a check of the per-print
  // data failed with this message of the message table, which was shown as well.
  virtual void runRefused(int16_t /*message*/) {}
  // The job failed (the printer, the drawing of a part, the page count): its description, which
  // was shown as well. The pages already sent are dropped with the job.
  virtual void runFailed(const QString& /*description*/) {}
  // The printer accepted the job; `destination` is the file that holds it (the PDF printer's),
  // empty for a printer's queue.
  virtual void runPrinted(const QString& /*destination*/) {}
  // The job is about to be handed over (its file put at its name, its queue's job closed), and
  // once accepted it moves the document's serial numbers on past its labels. For this call only
  // the document holds them as they will be, so that they can be kept where a crash cannot lose
  // them before the printer has a label that uses them. Whether something was kept, which
  // numbersNotMoved takes back.
  virtual bool numbersAboutToMove(const Document& /*doc*/) { return false; }
  // The job whose numbers were kept was not accepted (its hand-over failed or was given up before
  // the printer had it whole): its labels used no numbers, and what was kept of them goes.
  virtual void numbersNotMoved(const Document& /*doc*/) {}
  // The printer takes some printer-model settings at other values than set: what is sent in
  // their place, which was shown as well.
  virtual void settingsAdjusted(const QString& /*description*/) {}
};

class PrintJobRun {
 public:
  // A run of the document of `data`. The data, the printer and the observer stay the caller's.
  PrintJobRun(const PrintRunRequest& request, PrintDataSet& data, JobPrinter& printer, PrintRunObserver& observer);

  // The whole run. Refusals and failures are shown through the message sink.
  void start();
  // cmdStop: the run ends after the page under way; one that has not begun its first page
  // begins none.
  void stop() { stopAsked_ = true; }
  // Whether the labels of the run may still move the document's numbers: from its first page
  // until the numbers are settled (moved on for an accepted job, left for a dropped one).
  bool numbersUnsettled() const { return numbersUnsettled_; }

 private:
  bool refused(int16_t message);
  void failed(const QString& description);
  bool printerChecksPass(const PrinterSetup& printer);
  // The end of a run, normal or not: the numbered parts go on from the run's next label (when
  // a label was begun), the linked parts show their sources again (SettleNumbersAfterRun) and
  // the per-print data is filled from the parts again.
  void finishDocument(std::optional<int32_t> nextLabel);
  // Before the hand-over: the document with its numbers moved on to `nextLabel` told to the
  // observer, and put back as it was. Whether the observer kept something.
  bool offerMovedNumbers(std::optional<int32_t> nextLabel);
  // Whether the run is to end after its page: stopped, or its window closed.
  bool stopped() const { return stopAsked_ || observer_.stopRequested(); }

  PrintRunRequest request_;
  PrintDataSet& data_;
  JobPrinter& printer_;
  PrintRunObserver& observer_;
  bool stopAsked_ = false;
  bool numbersUnsettled_ = false;
  // The run stored per-print data other than the parts held.
  bool dataStored_ = false;
};

// Stops `run`, the run under way (null: none), after its page; whether its numbers are still to
// be settled, which whatever ends the program waits for.
bool StopRunUnderWay(PrintJobRun* run);

}  // namespace qlt
