#include "server/whole_run.h"

#include <utility>

#include "content/linked_data.h"
#include "content/numbering.h"
#include "print/job_printer.h"
#include "print/run_pages.h"
#include "render/vector_drawing.h"
#include "server/adjusted_settings.h"
#include "server/job_errors.h"

namespace qlt::server {

namespace {

// Draws the pages on one thread for each processor.
constexpr int kEveryCore = 0;

struct RunFailure {
  int32_t number = 0;  // 0: none
  QString why;
};

// The pages on the job, drawn ahead; the label the numbered parts go on from, or why it failed.
RunFailure PrintPagesAhead(const OpenedJob& job, const LabelSnapshot& snapshot, int32_t pages,
                           std::optional<int32_t> labelCount, std::optional<int32_t>& nextLabel) {
  PageDrawing drawing;
  drawing.labelCount = labelCount;
  drawing.startX = drawing.startY = QStringLiteral("0");
  RunPages run(job, snapshot, VectorDrawable(snapshot), std::move(drawing), pages, kEveryCore);
  const PagesPrinted printed = run.printPages();
  if (printed.labelError) return {kErrorLabelNotDrawn, *printed.labelError};
  if (!run.error().isEmpty()) return {kErrorPrinter, run.error()};
  nextLabel = printed.nextLabel;
  run.endDoc();
  if (!run.error().isEmpty()) return {kErrorPrinter, run.error()};
  return {};
}

}  // namespace

void PrintWholeRun(ServerDocument& doc, JobPrinter& printer, const LabelSnapshot& snapshot, int32_t pages,
                   std::optional<int32_t> labelCount) {
  OpenedJob job = printer.openJob(doc.document, doc.document.title());
  if (!job.output) {
    ThrowJobError(kErrorPrinter, job.error.isEmpty() ? QStringLiteral("The print job could not be opened.") : job.error);
  }
  doc.adjustedSettings = AdjustedSettingsData(job.adjustedSettings, job.dpi, job.dpiOrigin);
  job.output->sendAsDrawn();
  std::optional<int32_t> nextLabel;
  RunFailure failure = PrintPagesAhead(job, snapshot, pages, labelCount, nextLabel);
  if (failure.number == 0 && !job.output->finish()) {
    failure = {kErrorPrinter, job.output->errorString()};
    if (failure.why.isEmpty()) failure.why = QStringLiteral("The printer did not take the print job.");
  }
  if (failure.number != 0) {
    job.output->abandon();
    ThrowJobError(failure.number, failure.why);
  }
  if (!nextLabel) return;
  const EditablePartList parts = doc.document.partList();
  ContinueNumbering(parts, *nextLabel);
  if (HasNumberedParts(parts)) UpdateLinkedParts(parts, LinkMode::kPrinting);
}

}  // namespace qlt::server
