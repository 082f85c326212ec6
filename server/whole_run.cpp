/*
 * Prints a run as one printer job that succeeds or fails whole. The job is opened and the settings
 * the printer adjusted are stored on the document. The pages are then drawn on every core and sent
 * as they are drawn, and the job is finished. Any failure abandons the job and is thrown as an
 * AutomationError, and the document's numbering moves on through AdvanceNumbers only after the job
 * was finished.
 */
#include "server/whole_run.h"

#include <utility>

#include "print/job_printer.h"
#include "print/run_numbering.h"
#include "print/run_pages.h"
#include "render/vector_drawing.h"
#include "server/adjusted_settings.h"
#include "server/job_errors.h"

namespace qlt::server {

namespace {

// Draws the pages on one thread for each processor.
constexpr int kEveryCore = 0;

// The pages on the job, drawn ahead; the label the numbered parts go on from, or the error the
// call fails with.
std::optional<AutomationError> PrintPagesAhead(const OpenedJob& job, const LabelSnapshot& snapshot, int32_t pages,
                                               std::optional<int32_t> labelCount, std::optional<int32_t>& nextLabel) {
  PageDrawing drawing;
  drawing.labelCount = labelCount;
  drawing.startX = drawing.startY = QStringLiteral("0");
  RunPages run(job, snapshot, VectorDrawable(snapshot), std::move(drawing), pages, kEveryCore);
  const PagesPrinted printed = run.printPages();
  // A drawing failure returns before endDoc, leaving nextLabel unset.
  if (std::optional<AutomationError> failure = PagesError(printed, run)) return failure;
  nextLabel = printed.nextLabel;
  run.endDoc();
  if (!run.error().isEmpty()) return AutomationError{kErrorPrinter, run.error()};
  return std::nullopt;
}

}  // namespace

void PrintWholeRun(ServerDocument& doc, JobPrinter& printer, const LabelSnapshot& snapshot, int32_t pages,
                   std::optional<int32_t> labelCount) {
  OpenedJob job = printer.openJob(doc.document, doc.document.title());
  if (!job.output) {
    ThrowJobError(kErrorPrinter, job.error.isEmpty() ? QStringLiteral("The print job could not be opened.") : job.error);
  }
  // Stored before any page is drawn, so a job that fails later still leaves these settings on the
  // document.
  doc.adjustedSettings = AdjustedSettingsData(job.adjustedSettings, job.dpi, job.dpiOrigin, job.mediaLeftOut);
  job.output->sendAsDrawn();
  std::optional<int32_t> nextLabel;
  std::optional<AutomationError> failure = PrintPagesAhead(job, snapshot, pages, labelCount, nextLabel);
  if (!failure && !job.output->finish()) {
    const QString why = job.output->errorString();
    failure = AutomationError{kErrorPrinter, why.isEmpty() ? QStringLiteral("The printer did not take the print job.") : why};
  }
  if (failure) {
    // Abandoned before the throw on every failure after the job opened.
    job.output->abandon();
    throw *failure;
  }
  AdvanceNumbers(doc.document, nextLabel);
}

}  // namespace qlt::server
