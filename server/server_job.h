#pragma once
// The print job the server keeps open between its clients' calls: from the first output of Start
// or Start2 to PrintEnd, the end of a Start, or the release of the server's last object (a run
// that one Start opens and ends is printed on its own: whole_run.h). The pages are drawn on the
// client's thread by the print engine's printer of such jobs (print/job_page_printer.h), each
// handed to the job as it ends; the printer they go to is the document's printer of the print
// system, or a fake that tests install.
//
// A job is printed whole or not at all, however long: a page the printer refuses, a label that
// cannot be drawn or a job the printer does not take drops the whole job, and the numbered parts
// of the document go back to where they stood when the job was opened, since none of its labels
// was printed.

#include <QList>
#include <QString>
#include <optional>

#include "content/numbering.h"
#include "platform/driver_setting_options.h"
#include "platform/page_printer.h"
#include "print/job_page_printer.h"
#include "print/job_printer.h"

namespace qlt {
class Document;
}

namespace qlt::server {

class ServerJob {
 public:
  ServerJob() = default;
  // A job still open when the process ends is dropped, and said so on the standard error.
  ~ServerJob();
  ServerJob(const ServerJob&) = delete;
  ServerJob& operator=(const ServerJob&) = delete;

  bool isOpen() const { return pages_.has_value(); }
  // Opens a job of `doc` titled `title` on `printer`, set up as `setup`, when none is open, and
  // marks where the document's numbered parts stand; `doc` outlives the job. A job that takes vector pages gets
  // them when `vectorDrawable` (VectorDrawable of the labels that open it): the kind of pages
  // holds for the whole job. Why no job could be opened; nothing when one is open.
  std::optional<QString> open(Document& doc, JobPrinter& printer, const PrinterSetup& setup, const QString& title,
                              bool vectorDrawable);
  // The page printer of the open job; null when none is open.
  PagePrinter* pagePrinter() { return pages_ ? &pages_->printer() : nullptr; }
  // Why the printer refused a page of the open job; empty while it takes them.
  QString pageError() const { return pages_ ? pages_->error() : QString(); }
  // The printer-model settings the printer of the open job takes at other values than set.
  const QList<AdjustedSetting>& adjustedSettings() const { return job_.adjustedSettings; }
  // The open job's resolution and where it was learnt.
  int dpi() const { return job_.dpi; }
  const ResolutionOrigin& dpiOrigin() const { return job_.dpiOrigin; }
  // Why media of the open job's printer or the kept paper numbers were left out.
  const QString& mediaLeftOut() const { return job_.mediaLeftOut; }

  // NewPage of the open job; nothing without one. False when the printer refused the page
  // ended (the job can then only be dropped).
  bool newPage();
  // EndDoc: the pages go to the printer as one job; nothing without one. Why the printer did not
  // take them, when it did not: the job is then dropped.
  std::optional<QString> end();
  // Drops the open job: nothing of it reaches the printer and the numbered parts go back to
  // where they stood when it was opened.
  void drop();

 private:
  void close();

  OpenedJob job_;
  Document* doc_ = nullptr;
  std::optional<JobPagePrinter> pages_;
  NumberingMarks numbering_;
};

// The one job of the process, which every object prints into.
ServerJob& CurrentServerJob();

// A job left open as the last object is released is finished: what became of it goes to the
// standard error, with no client left to answer.
void EndJobLeftOpen();

// The printers jobs open on: the installed print system's unless a test has installed another
// (nullptr puts it back). Returns the one replaced.
JobPrinter& ServerJobPrinter();
JobPrinter* SetServerJobPrinter(JobPrinter* printer);

}  // namespace qlt::server
