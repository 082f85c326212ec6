#pragma once
// Where the pages of one print job go: each finished page is added in order, and the job is
// either finished (the pages form one document on the printer) or abandoned (the printer
// receives nothing). A job that is neither finished nor abandoned when it is destroyed is
// abandoned. A job takes its pages one way: recorded (drawn as vectors, or a raster drawn over
// the whole page), or, where its printer reads nothing but rasters, as page rasters.

#include <QImage>
#include <QString>
#include <memory>

#include "platform/pdf/pdf_page.h"
#include "platform/pdf/pdf_page_recorder.h"

namespace qlt {

class PrintJobOutput {
 public:
  virtual ~PrintJobOutput() = default;

  // A job that takes recorded pages: a recorder for each thread that draws them (the thread
  // that writes the job included), whose pages the job takes in order with addRecordedPage;
  // null when the job takes page rasters. False when the page could not be taken;
  // errorString() then says why and the job can only be abandoned.
  virtual std::unique_ptr<pdf::PdfPageRecorder> pageRecorder() { return nullptr; }
  virtual bool addRecordedPage(const pdf::PdfPage& /*page*/) { return false; }

  // A job that takes page rasters (it has no recorder): adds one at the job's resolution, drawn
  // over the whole page. False as addRecordedPage is.
  virtual bool addPage(const QImage& /*page*/) { return false; }

  // Called before the first page of a job that ends in the call that opens it: its pages may go
  // to the printer as they are added instead of when the job is finished, so that the printer
  // has them sooner. It stays one job, printed whole or not at all: an abandoned job leaves
  // nothing at the printer. Jobs that wait for their client between pages keep them until they
  // are finished.
  virtual void sendAsDrawn() {}

  // Hands the pages added so far to the printer as one job. False when that failed; nothing
  // was then submitted, unless handedOver().
  virtual bool finish() = 0;

  // After a finish() that failed: whether the printer was handed the whole job all the same (its
  // answer was not had), so that the job may print; errorString() then says that whether it
  // prints cannot be known.
  virtual bool handedOver() const { return false; }

  // Drops the job: nothing reaches the printer.
  virtual void abandon() = 0;

  virtual QString errorString() const = 0;

  // Where a finished job's pages can be found by the user (a file); empty when they went to a
  // printer.
  virtual QString destination() const { return QString(); }
};

}  // namespace qlt
