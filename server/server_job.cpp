/*
 * Holds the process' single print job. open asks the printer for an output and page printer and
 * records where the numbered parts stand, newPage and end drive the pages, and drop or a failed
 * end abandons the output and puts the numbering back. isOpen is just whether pages_ holds a page
 * printer, so close, which clears every field, is what marks a job finished. Jobs open on the
 * printer a test installed, else on a static InstalledJobPrinter.
 */
#include "server/server_job.h"

#include <utility>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/document_print_edit.h"
#include "core/globals.h"
#include "platform/standard_descriptors.h"
#include "print/job_page_printer.h"

namespace qlt::server {

namespace {

JobPrinter* installedPrinter = nullptr;

}  // namespace

ServerJob::~ServerJob() {
  if (!isOpen()) return;
  TellStandardError(QStringLiteral("QltServer: a print job was still open when the process ended (PrintEnd was not "
                                   "called); it was dropped and nothing of it was printed.\n"));
  pages_.reset();
  job_.output->abandon();
}

std::optional<QString> ServerJob::open(Document& doc, JobPrinter& printer, const PrinterSetup& setup,
                                       const QString& title, bool vectorDrawable) {
  // A second open leaves the running job as it is and reports nothing.
  if (isOpen()) return std::nullopt;
  job_ = printer.openJob(doc, setup, title);
  if (!job_.output) {
    // The error is copied before job_ is cleared, since the reset drops it.
    QString why = job_.error;
    job_ = OpenedJob{};
    return why.isEmpty() ? QStringLiteral("The print job could not be opened.") : why;
  }
  doc_ = &doc;
  numbering_ = MarkNumbering(std::as_const(doc).partList());
  // Made last: the job counts as open only once doc_ and the marks are set.
  pages_.emplace(job_, vectorDrawable);
  return std::nullopt;
}

bool ServerJob::newPage() {
  if (!pages_) return true;
  pages_->printer().newPage();
  return pages_->error().isEmpty();
}

std::optional<QString> ServerJob::end() {
  if (!pages_) return std::nullopt;
  pages_->printer().endDoc();
  const QString pageError = pages_->error();
  // A page the printer could not take spoils the job: nothing of it is sent.
  if (pageError.isEmpty() && job_.output->finish()) {
    close();
    return std::nullopt;
  }
  QString why = pageError.isEmpty() ? job_.output->errorString() : pageError;
  // Output already handed to the printer is abandoned but the numbering is kept; in every other
  // failure drop restores it.
  if (pageError.isEmpty() && job_.output->handedOver()) {
    // Its labels may print: their numbers stay used.
    job_.output->abandon();
    close();
  } else {
    drop();
  }
  return why.isEmpty() ? QStringLiteral("The printer did not take the print job.") : why;
}

void ServerJob::drop() {
  if (!pages_) return;
  pages_.reset();
  job_.output->abandon();
  // The labels never printed give their numbers back; the changed mark stays as the run left it.
  EditPartsForPrint(*doc_, [this](PartsCopy parts) {
    RestoreNumbering(parts, numbering_);
    if (HasNumberedParts(parts)) UpdateLinkedParts(parts, LinkMode::kPrinting);
    return false;
  });
  close();
}

void ServerJob::close() {
  pages_.reset();
  doc_ = nullptr;
  job_ = OpenedJob{};
  numbering_.clear();
}

void EndJobLeftOpen() {
  ServerJob& job = CurrentServerJob();
  if (!job.isOpen()) return;
  const std::optional<QString> why = job.end();
  TellStandardError(
      why ? QStringLiteral("QltServer: the print job left open (PrintEnd was not called) was ended when the last "
                           "object was released, and failed: %1\n")
                .arg(*why)
          : QStringLiteral("QltServer: the print job left open (PrintEnd was not called) was sent to the printer "
                           "when the last object was released.\n"));
}

ServerJob& CurrentServerJob() {
  static ServerJob job;
  return job;
}

JobPrinter& ServerJobPrinter() {
  static InstalledJobPrinter installed;
  return installedPrinter != nullptr ? *installedPrinter : installed;
}

// Returns the previous printer, so a test can put it back; nullptr restores the static one.
JobPrinter* SetServerJobPrinter(JobPrinter* printer) { return std::exchange(installedPrinter, printer); }

}  // namespace qlt::server
