#include "server/print_members.h"

#include <QImage>
#include <algorithm>
#include <limits>
#include <optional>

#include "content/parts_text.h"
#include "core/document_printer.h"
#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/vb_number.h"
#include "platform/driver_setting_options.h"
#include "platform/standard_descriptors.h"
#include "platform/print_system.h"
#include "print/label_run_pages.h"
#include "print/page_loop.h"
#include "print/printer_refusal.h"
#include "print/run_numbering.h"
#include "render/file_preview.h"
#include "render/label_page_renderer.h"
#include "render/print_error_texts.h"
#include "render/symbol_cache.h"
#include "render/label_snapshot.h"
#include "render/vector_drawing.h"
#include "server/adjusted_settings.h"
#include "server/chosen_paper.h"
#include "server/gs1_pairing_notice.h"
#include "server/job_errors.h"
#include "server/server_job.h"
#include "server/whole_run.h"

namespace qlt::server {

namespace {

constexpr int32_t kLargestOffset = 1000;
constexpr int32_t kMostCopies = 99999;
constexpr int16_t kSmallestZoom = 25;
constexpr int16_t kLargestZoom = 200;
constexpr int32_t kErrorInvalidArgument = 5;
// VB's run-time errors of a count of labels on a page of more cells than 16 bits count, or none.
constexpr int32_t kErrorOverflow = 6;
constexpr int32_t kErrorDivisionByZero = 11;

bool InRange(int32_t offset) { return offset >= -kLargestOffset && offset <= kLargestOffset; }

// The checks of the page record before a job on the printer the document prints on: 0, or the
// code refusing it.
int16_t PrinterChecks(const Document& doc) {
  switch (RefusalOfPrinter(doc.pageInfo(), DocumentPrinter(doc), ServerJobPrinter())) {
    case PrinterRefusal::kNone: return 0;
    case PrinterRefusal::kOffline: return -4;
    case PrinterRefusal::kTooManyJobs: return -5;
    case PrinterRefusal::kNoModelSettings: return -6;
    case PrinterRefusal::kNoControlFont: return -7;
  }
  return 0;
}

// The number a flag argument stands for: the leading number of its text; 0 for a value that
// has no text.
double FlagNumber(const Value& value) {
  try {
    return Val(ToText(value));
  } catch (const AutomationError&) {
    return 0;
  }
}

// EnddocFlg ends the job when it is 0, left out, or not comparable with a number.
bool EndsJob(const Value& value) {
  if (IsMissing(value)) return true;
  try {
    return ToDouble(value) == 0;
  } catch (const AutomationError&) {
    return true;
  }
}

int32_t Shifted(int32_t position, int32_t offset) {
  const int64_t sum = static_cast<int64_t>(position) + offset;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The document at 100 % as the job prints it, turned when it prints turned, its cells moved by
// the offsets of Position. The document itself and its page record are never changed.
LabelSnapshot JobSnapshot(ServerDocument& doc) {
  RefreshPartsText(doc.document);
  LabelSnapshot snapshot = TakeLabelSnapshot(doc.document, SnapshotUse::kPrint);
  snapshot.page.lPosition_L = Shifted(snapshot.page.lPosition_L, doc.posLeft);
  snapshot.page.lPosition_T = Shifted(snapshot.page.lPosition_T, doc.posTop);
  return snapshot;
}

// A count of labels that cannot be shared among the page's cells fails the call before any job
// is opened, as it stops the print window's run, with the same description.
void RefuseUnsharedLabels(LabelRunPages::Fault fault) {
  switch (fault) {
    case LabelRunPages::Fault::kNone: return;
    case LabelRunPages::Fault::kOverflow: throw AutomationError{kErrorOverflow, OverflowErrorText()};
    case LabelRunPages::Fault::kDivisionByZero: throw AutomationError{kErrorDivisionByZero, DivisionByZeroErrorText()};
  }
}

// The labels' snapshot taken at the resolution of the printer the document prints on.
LabelSnapshot PrinterSnapshot(ServerDocument& doc) {
  RefuseUnchosenPaper(doc.document);
  LabelSnapshot snapshot = JobSnapshot(doc);
  // A print server that went away leaves the printer without a resolution: the job, open or
  // not, ends naming the server, not a part that could not be drawn without it.
  if (snapshot.printerDpi <= 0) {
    if (const QString why = CurrentPrintSystem().failure(); !why.isEmpty()) {
      CurrentServerJob().drop();
      ThrowJobError(kErrorPrinter, why);
    }
  }
  return snapshot;
}

// The snapshot of PrinterSnapshot and the job opened on the printer when none is open.
LabelSnapshot OpenJob(ServerDocument& doc) {
  ServerJob& job = CurrentServerJob();
  LabelSnapshot snapshot = PrinterSnapshot(doc);
  if (!job.isOpen()) {
    if (const std::optional<QString> why = job.open(doc.document, ServerJobPrinter(), DocumentPrinter(doc.document),
                                                    doc.document.title(), VectorDrawable(snapshot))) {
      ThrowJobError(kErrorPrinter, *why);
    }
    doc.adjustedSettings = AdjustedSettingsData(job.adjustedSettings(), job.dpi(), job.dpiOrigin(), job.mediaLeftOut());
  }
  return snapshot;
}

// The pages one call prints on the job the client keeps open: drawn on the client's thread onto
// the job's page printer, which hands each to the job as the client's NewPage or PrintEnd ends it.
class OpenJobPages final : public JobPages {
 public:
  OpenJobPages(ServerJob& job, const LabelSnapshot& snapshot, int32_t pages, std::optional<int32_t> labelCount)
      : job_(job), snapshot_(snapshot), pages_(pages), labelCount_(labelCount) {}

  QString error() const override { return job_.pageError(); }

 private:
  int32_t pageCount() const override { return pages_; }
  PrintedPage print(int32_t page) override {
    return Printout(*job_.pagePrinter(), snapshot_, page, labelCount_, u"0", u"0", &symbols_);
  }

  ServerJob& job_;
  const LabelSnapshot& snapshot_;
  int32_t pages_;
  std::optional<int32_t> labelCount_;
  SymbolCache symbols_;
};

// Prints pages 1 to `pages` on the open job; the numbered parts then go on from the label after
// the last one printed. A label that cannot be drawn or a page the printer refuses drops the
// whole job and fails the call.
void PrintPages(Document& doc, const LabelSnapshot& snapshot, int32_t pages, std::optional<int32_t> labelCount) {
  ServerJob& job = CurrentServerJob();
  OpenJobPages open(job, snapshot, pages, labelCount);
  const PagesPrinted printed = open.printPages();
  if (const std::optional<AutomationError> failure = PagesError(printed, open)) {
    job.drop();
    throw *failure;
  }
  AdvanceNumbers(doc, printed.nextLabel);
}

}  // namespace

int16_t Position(ServerDocument& doc, int32_t left, int32_t top) {
  doc.posLeft = left;
  doc.posTop = top;
  return InRange(left) && InRange(top) ? 0 : -1;
}

int16_t Start(ServerDocument& doc, int32_t printCnt, const Value& printFlg, const Value& enddocFlg) {
  if (printCnt < 1 || printCnt > kMostCopies) return -2;
  CheckDuePrinterBeforePrint(doc.document);
  const PageInfo& page = doc.document.pageInfo();
  if (const int16_t refused = PrinterChecks(doc.document); refused != 0) return refused;
  // A count of neither pages nor labels is refused before anything is set up or opened.
  const double flag = FlagNumber(printFlg);
  if (flag != 0 && flag != 1) return -3;

  int32_t pages = printCnt;
  std::optional<int32_t> labelCount;
  if (flag == 1) {
    const LabelRunPages shared = PagesOfLabels(page, printCnt);
    RefuseUnsharedLabels(shared.fault);
    labelCount = printCnt;
    pages = shared.pages;
  }
  if (pages > 0) TellGs1Pairing(doc.document);
  // A run of no page sends no blank sheet, as the print window's.
  if (pages > 0 && EndsJob(enddocFlg) && !CurrentServerJob().isOpen()) {
    PrintWholeRun(doc, ServerJobPrinter(), PrinterSnapshot(doc), pages, labelCount);
  } else if (pages > 0) {
    PrintPages(doc.document, OpenJob(doc), pages, labelCount);
  }
  if (EndsJob(enddocFlg)) PrintEnd();
  return 0;
}

int16_t Start2(ServerDocument& doc) {
  CheckDuePrinterBeforePrint(doc.document);
  TellGs1Pairing(doc.document);
  PrintPages(doc.document, OpenJob(doc), 1, std::nullopt);
  return 0;
}

void PrintEnd() {
  if (const std::optional<QString> why = CurrentServerJob().end()) ThrowJobError(kErrorPrinter, *why);
}

void PrintNewPage() {
  ServerJob& job = CurrentServerJob();
  if (job.newPage()) return;
  const QString why = job.pageError();
  job.drop();
  ThrowJobError(kErrorPrinter, why);
}

int16_t PreviewToForm(ServerDocument& doc, QltRaster* raster, int16_t& zoom) {
  zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  if (raster == nullptr || raster->pixels == nullptr || raster->width <= 0 || raster->height <= 0 ||
      raster->stride < raster->width * 4) {
    throw AutomationError{kErrorInvalidArgument, QStringLiteral("Invalid procedure call or argument")};
  }
  // The client's pixels themselves: the drawing lands in its raster, nothing is copied back.
  QImage target(reinterpret_cast<uchar*>(raster->pixels), raster->width, raster->height, raster->stride,
                QImage::Format_ARGB32);
  CheckDuePrinter(doc.document);
  QString why;
  if (DrawFilePreview(doc.document, target, zoom, &why) == 0) return 0;
  // As the call answers only "-2", why the label was not drawn goes to the standard error stream,
  // as PrintData says why it refuses data.
  TellStandardError(QStringLiteral("QltServer: PreviewToForm drew no label: %1\n")
                        .arg(why.isEmpty() ? QStringLiteral("a part could not be drawn") : QString(why).replace(u'\n', u' ')));
  return -2;
}

}  // namespace qlt::server
