#pragma once
// The print job the server keeps open between its clients' calls: from the first output of Start
// or Start2 to PrintEnd, the end of a Start, or the release of the server's last object. The
// pages are drawn by the print engine's page printer; the printer they go to is the current
// printer of the print system, or a fake that tests install.

#include <QString>
#include <memory>
#include <optional>

#include "platform/page_printer.h"
#include "print/job_printer.h"

namespace qlt::server {

class ServerJob {
 public:
  bool isOpen() const { return pagePrinter_.has_value(); }
  // Opens a job titled `title` on the current printer when none is open; false when none is open
  // afterwards. A job that takes vector pages gets them when `vectorDrawable` (VectorDrawable
  // of the labels that open it): the kind of pages holds for the whole job.
  bool open(JobPrinter& printer, const QString& title, bool vectorDrawable);
  // The page printer of the open job; null when none is open.
  PagePrinter* pagePrinter() { return pagePrinter_ ? &*pagePrinter_ : nullptr; }
  // NewPage of the open job; nothing without one.
  void newPage();
  // EndDoc: the pages go to the printer as one job; nothing without one.
  void end();

 private:
  OpenedJob job_;
  std::optional<PagePrinter> pagePrinter_;
  QString pageError_;
};

// The one job of the server.
ServerJob& CurrentServerJob();

// The printer jobs open on: the installed print system's current printer unless a test has
// installed another (nullptr puts it back). Returns the one replaced.
JobPrinter& ServerJobPrinter();
JobPrinter* SetServerJobPrinter(JobPrinter* printer);

}  // namespace qlt::server
