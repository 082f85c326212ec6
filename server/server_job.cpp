#include "server/server_job.h"

#include <utility>

#include "print/job_page_printer.h"

namespace qlt::server {

namespace {

JobPrinter* installedPrinter = nullptr;

}  // namespace

bool ServerJob::open(JobPrinter& printer, const QString& title, bool vectorDrawable) {
  if (isOpen()) return true;
  job_ = printer.openJob(title);
  if (!job_.output) return false;
  pageError_.clear();
  StartPagePrinter(pagePrinter_, job_, vectorDrawable, pageError_);
  return true;
}

void ServerJob::newPage() {
  if (pagePrinter_) pagePrinter_->newPage();
}

void ServerJob::end() {
  if (!pagePrinter_) return;
  pagePrinter_->endDoc();
  // A page the printer could not take spoils the job: nothing of it is sent.
  if (!pageError_.isEmpty() || !job_.output->finish()) job_.output->abandon();
  pagePrinter_.reset();
  job_ = OpenedJob{};
}

ServerJob& CurrentServerJob() {
  static ServerJob job;
  return job;
}

JobPrinter& ServerJobPrinter() {
  static InstalledJobPrinter installed;
  return installedPrinter != nullptr ? *installedPrinter : installed;
}

JobPrinter* SetServerJobPrinter(JobPrinter* printer) { return std::exchange(installedPrinter, printer); }

}  // namespace qlt::server
