#include "print/print_job.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "content/parts_text.h"
#include "core/document_printer.h"
#include "core/document.h"
#include "core/document_print_edit.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/printer_query.h"
#include "platform/cups_connection.h"
#include "platform/message_box.h"
#include "platform/page_printer.h"
#include "platform/printer_model_sink.h"
#include "print/label_run_pages.h"
#include "print/load_findings_boxes.h"
#include "print/print_data_set.h"
#include "print/printer_model_settings.h"
#include "print/printer_refusal.h"
#include "print/run_numbering.h"
#include "print/run_pages.h"
#include "render/label_snapshot.h"
#include "render/print_error_texts.h"
#include "render/vector_drawing.h"

namespace qlt {

namespace {

// A flag set for the life of the object, cleared on every way out; `clear` clears it earlier.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { clear(); }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;
  void clear() { flag_ = false; }

 private:
  bool& flag_;
};

// The run told to its observer for the life of the object, and its end told on every way out.
class UnderWayScope {
 public:
  UnderWayScope(PrintRunObserver& observer, PrintJobRun& run) : observer_(observer) { observer_.runUnderWay(&run); }
  ~UnderWayScope() { observer_.runUnderWay(nullptr); }
  UnderWayScope(const UnderWayScope&) = delete;
  UnderWayScope& operator=(const UnderWayScope&) = delete;

 private:
  PrintRunObserver& observer_;
};

// The hourglass for the life of a handler, the default pointer again on every way out.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// While a job is handed over, a wait for the print server lets the window's events through, so
// that its stop button can give the wait up; the hook before comes back at the end.
class StoppableServerWaits {
 public:
  explicit StoppableServerWaits(std::function<bool()> goOn)
      : previous_(SetPrintServerWaitHook([goOn = std::move(goOn)] {
          QCoreApplication::processEvents();
          return goOn();
        })) {}
  ~StoppableServerWaits() { SetPrintServerWaitHook(std::move(previous_)); }
  StoppableServerWaits(const StoppableServerWaits&) = delete;
  StoppableServerWaits& operator=(const StoppableServerWaits&) = delete;

 private:
  PrintServerWaitHook previous_;
};

// The document's part records as they are now, put back (where they are, so that no record
// moves) when the object goes, on every way out. Both edits are a print's that leave the changed
// mark as it was: the document's views show the numbers for that moment as they are.
class PartsPutBack {
 public:
  explicit PartsPutBack(Document& doc) : doc_(doc), kept_(Records(doc).begin(), Records(doc).end()) {}
  ~PartsPutBack() {
    EditPartsForPrint(doc_, [this](PartsCopy parts) {
      std::copy(kept_.begin(), kept_.end(), parts.begin());
      return false;
    });
  }
  PartsPutBack(const PartsPutBack&) = delete;
  PartsPutBack& operator=(const PartsPutBack&) = delete;

 private:
  static PartList Records(const Document& doc) { return doc.partList(); }

  Document& doc_;
  std::vector<PartsRec> kept_;
};

void ShowRunMessage(const QString& description, const QString& caption, MessageIcon icon) {
  MessageRequest request;
  request.text = description;
  request.caption = caption;
  request.icon = icon;
  request.buttons = kButtonsOk;
  CurrentMessageSink().show(request);
}

}  // namespace

PrintJobRun::PrintJobRun(const PrintRunRequest& request, PrintDataSet& data, JobPrinter& printer,
                         PrintRunObserver& observer)
    : request_(request), data_(data), printer_(printer), observer_(observer) {}

bool StopRunUnderWay(PrintJobRun* run) {
  if (run == nullptr) return false;
  run->stop();
  return run->numbersUnsettled();
}

bool PrintJobRun::refused(int16_t message) {
  ShowMessage(message, kButtonsOk);
  observer_.runRefused(message);
  return false;
}

void PrintJobRun::failed(const QString& description) {
  ShowErrorBox(description);
  observer_.runFailed(description);
}

bool PrintJobRun::printerChecksPass(const PrinterSetup& printer) {
  switch (RefusalOfPrinter(data_.document().pageInfo(), printer, printer_)) {
    case PrinterRefusal::kNone: return true;
    case PrinterRefusal::kOffline: return refused(139);
    case PrinterRefusal::kTooManyJobs: return refused(140);
    case PrinterRefusal::kNoModelSettings: return refused(141);
    case PrinterRefusal::kNoControlFont: return refused(142);
  }
  return true;
}

void PrintJobRun::finishDocument(std::optional<int32_t> nextLabel) {
  SettleNumbersAfterRun(data_.document(), nextLabel, dataStored_);
  data_.FillPrintDataGrid(0);
}

bool PrintJobRun::offerMovedNumbers(std::optional<int32_t> nextLabel) {
  if (!nextLabel) return false;
  Document& doc = data_.document();
  const PartsPutBack putBack(doc);
  bool moved = false;
  EditPartsForPrint(doc, [&moved, nextLabel](PartsCopy parts) {
    moved = MoveNumbersOn(parts, nextLabel);
    return false;
  });
  return moved && observer_.numbersAboutToMove(doc);
}

void PrintJobRun::start() {
  const UnderWayScope underWay(observer_, *this);
  Document& doc = data_.document();
  WaitCursor wait;
  // What the run has changed so far, so that its error path restores exactly that.
  bool begun = false;
  bool printing = false;
  // The label the document's numbered parts go on from; nothing until a label was begun.
  std::optional<int32_t> nextLabel;
  // The observer kept the numbers the job would use up, and nothing has settled them yet.
  bool numbersKept = false;
  OpenedJob job;
  QString error;

  try {
    // The checks of the document's printer and paper that its read left for the print server
    // come first: the labels never print by the paper number the document was stored with alone.
    if (const QString refusal = DuePrinterRefusal(CheckDuePrinterAndTell(doc), doc); !refusal.isEmpty()) {
      failed(refusal);
      return;
    }
    // The printer the document prints on, set up for its page: the checks ask it, and the job
    // prints on it.
    const PrinterSetup printer = DocumentPrinter(doc);
    if (!printerChecksPass(printer)) return;
    if (data_.CheckPrintData(1) != 0) {
      observer_.runRefused(data_.refusedMessage());
      return;
    }
    dataStored_ = data_.StorePrintData(request_.countsPages);

    const PageInfo& page = doc.pageInfo();
    const bool countPages = request_.countsPages;
    const int32_t count = request_.countText.toInt();
    int32_t pageCount = count;
    std::optional<int32_t> labelCount;
    if (!countPages) {
      const LabelRunPages shared = PagesOfLabels(page, count);
      if (shared.fault == LabelRunPages::Fault::kOverflow) throw std::overflow_error(OverflowErrorText().toStdString());
      if (shared.fault == LabelRunPages::Fault::kDivisionByZero) {
        throw std::domain_error(DivisionByZeroErrorText().toStdString());
      }
      labelCount = count;
      pageCount = shared.pages;
    }

    RefreshPartsText(doc);
    begun = true;
    // The symbols are sized and made at the resolution of the printer that prints them.
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc, SnapshotUse::kPrint);

    job = printer_.openJobFor(doc, printer);
    if (!job.output) throw std::runtime_error(job.error.toStdString());
    if (!job.adjustedSettings.isEmpty()) {
      const QString adjusted = AdjustedSettingsText(job.adjustedSettings, LangFlag);
      ShowRunMessage(adjusted, QStringLiteral("Print"), MessageIcon::Information);
      observer_.settingsAdjusted(adjusted);
    }
    // A job that takes vector pages gets them whenever its labels look the same drawn so. The
    // pages are drawn ahead on the run's threads and handed over in order.
    PageDrawing drawing;
    drawing.labelCount = labelCount;
    drawing.startX = request_.startX;
    drawing.startY = request_.startY;
    RunPages pages(job, snapshot, VectorDrawable(snapshot), std::move(drawing), pageCount, request_.threads);

    observer_.runStarted(pageCount);
    FlagScope unsettled(numbersUnsettled_);
    printing = true;
    const PagesPrinted printed = pages.printPages(
        [this](int32_t next) {
          if (stopped()) return false;
          observer_.pageBegun(next);
          return true;
        },
        [] { QCoreApplication::processEvents(); });
    nextLabel = printed.nextLabel;
    if (printed.labelError) throw std::runtime_error(printed.labelError->toStdString());
    if (!pages.error().isEmpty()) throw std::runtime_error(pages.error().toStdString());

    // A run of no pages sends no blank sheet: its job is dropped.
    bool accepted = false;
    // The printer was handed the whole job without answering: its labels may print.
    bool handedOver = false;
    if (printed.begun == 0) {
      job.output->abandon();
    } else {
      pages.endDoc();
      const QString pageError = pages.error();
      // The numbers are kept before the printer has the job: a crash once it has must not
      // leave them to be printed again.
      numbersKept = pageError.isEmpty() && offerMovedNumbers(nextLabel);
      // A stop pressed while the job waits for its print server gives the job up; one pressed
      // before, between pages, has already ended the pages it hands over.
      const StoppableServerWaits stoppable([this, before = stopped()] { return before || !stopped(); });
      accepted = pageError.isEmpty() && job.output->finish();
      if (!accepted) {
        error = pageError.isEmpty() ? job.output->errorString() : pageError;
        handedOver = pageError.isEmpty() && job.output->handedOver();
        job.output->abandon();
      }
    }
    // Only labels the printer took, or may print, use up their numbers.
    const bool numbersMove = accepted || handedOver;
    if (numbersKept && !numbersMove) observer_.numbersNotMoved(doc);
    numbersKept = false;
    finishDocument(numbersMove ? nextLabel : std::nullopt);
    unsettled.clear();
    begun = false;
    observer_.runEnded();
    printing = false;
    // Its numbers moved on as for a printed run: it is told, not failed.
    if (handedOver) {
      ShowErrorBox(error);
    } else if (!error.isEmpty()) {
      failed(error);
    }
    if (accepted) observer_.runPrinted(job.output->destination());
    return;
  } catch (const std::exception& failure) {
    error = QString::fromStdString(failure.what());
  }

  // The error path: the job is dropped, so no label of it was printed and the numbering stays
  // where the run found it; whatever else the run changed is put back as a normal end puts it
  // back. All of it before the box: the program may be ended while the box waits for the user,
  // and what it then keeps of the document, and leaves in the job's folder, is the settled state.
  if (job.output) job.output->abandon();
  if (numbersKept) observer_.numbersNotMoved(doc);
  if (begun) finishDocument(std::nullopt);
  if (printing) observer_.runEnded();
  failed(error);
}

}  // namespace qlt
