#pragma once
// A job on the built-in PDF printer: its pages become one PDF file in the printer's folder.
// The file's name is held from the moment the job opens, so that jobs running at the same time,
// in any program, never write to the same file; the file is complete when it holds pages, and
// gone again when the job is abandoned.

#include <QPageSize>
#include <QString>

#include "platform/pdf_document_writer.h"
#include "platform/print_job_output.h"
#include "platform/reserved_file.h"

namespace qlt {

// The name, without ".pdf", of the file of a job titled `title`: characters that do not belong
// in a file name replaced, and never a hidden or empty name.
QString PdfJobFileStem(const QString& title);

class PdfPrintJob : public PrintJobOutput {
 public:
  // A job titled `title` of pages of `pageSize` at `dpi`, whose file is held at once in
  // `folder` (made when missing) under the first free name of "title.pdf", "title (2).pdf",
  // ...; its failures are told in `language` (0 Japanese, 1 English).
  PdfPrintJob(const QString& folder, const QString& title, const QPageSize& pageSize, int dpi, int language);

  // Whether the job's file is held and the job takes pages; errorString() says why not.
  bool isOpen() const { return file_.isReserved(); }
  // The job's file; when it could not be held, the name it would have had.
  QString path() const { return file_.path(); }

  bool addPage(const QImage& page) override;
  QPainter* beginVectorPages() override;
  bool nextVectorPage() override;
  bool finish() override;
  void abandon() override;
  // "Cannot write <path>: <cause>" in the job's language; empty while nothing failed.
  QString errorString() const override;
  // The job's file.
  QString destination() const override { return path(); }

 private:
  int language_;
  ReservedFile file_;
  PdfDocumentWriter document_;
};

}  // namespace qlt
