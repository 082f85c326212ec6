#pragma once
// A job on the built-in PDF printer: its pages become one PDF file in the printer's folder.
// The pages go to a hidden file of the job's own, which takes its name (the first free one)
// only complete, when the job ends: jobs running at the same time, in any program, never write
// to the same file, a job abandoned leaves nothing, and one whose process was killed leaves no
// file under a name (partial_file.h).

#include <QSizeF>
#include <QString>

#include "platform/pdf_document_writer.h"
#include "platform/print_job_output.h"
#include "platform/partial_file.h"

namespace qlt {

// The name, without ".pdf", of the file of a job titled `title`: characters that do not belong
// in a file name replaced, and never a hidden or empty name.
QString PdfJobFileStem(const QString& title);

class PdfPrintJob : public PrintJobOutput {
 public:
  // A job titled `title` of pages of `pagePoints` (width and height in points) at `dpi`, whose
  // file goes into `folder` (made when missing) under the first free name of "title.pdf",
  // "title (2).pdf", ... when it ends; its failures are told in `language` (0 Japanese, 1
  // English).
  PdfPrintJob(const QString& folder, const QString& title, QSizeF pagePoints, int dpi, int language);

  // Whether the job's hidden file is open and the job takes pages; errorString() says why not.
  bool isOpen() const { return file_.isOpen(); }
  // The job's file once it has ended; before, the first name it will try.
  QString path() const { return file_.path(); }

  std::unique_ptr<pdf::PdfPageRecorder> pageRecorder() override;
  bool addRecordedPage(const pdf::PdfPage& page) override;
  bool finish() override;
  void abandon() override;
  // "Cannot write <path>: <cause>" in the job's language; empty while nothing failed.
  QString errorString() const override;
  // The job's file.
  QString destination() const override { return path(); }

 private:
  int language_;
  PartialFile file_;
  PdfDocumentWriter document_;
};

}  // namespace qlt
