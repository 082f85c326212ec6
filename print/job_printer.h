#pragma once
// The printers a print run prints on, as the run sees them: the font read-back of the
// printer-model control fonts and the opening of a job with its page raster size and resolution,
// each on the printer set up for the document (`PrinterSetup`, core/document_printer.h). The
// programs use the installed print system; tests use a fake.

#include <QList>
#include <QSize>
#include <QString>
#include <memory>

#include "core/printer_setup.h"
#include "platform/driver_setting_options.h"
#include "platform/print_job_output.h"
#include "platform/print_system.h"
#include "platform/printer_model_sink.h"

namespace qlt {

class Document;

struct OpenedJob {
  std::unique_ptr<PrintJobOutput> output;  // null when the job could not be opened
  PrinterModelSink* modelSink = nullptr;   // where the printer-model settings go; may be null
  QSize pixels;                            // the page raster
  int dpi = 0;
  QString error;                           // why the job could not be opened
  ResolutionOrigin dpiOrigin;              // where the printer's resolution was learnt
  // The printer-model settings that the printer takes at other values than set.
  QList<AdjustedSetting> adjustedSettings;
  // Why media were left out of the printer's paper list or the kept paper numbers for their
  // sizes (MediaLeftOut); empty when none was.
  QString mediaLeftOut;
};

class JobPrinter {
 public:
  virtual ~JobPrinter() = default;
  // Sets the font of `printer` and answers the name the printer reads back: the name itself when
  // the printer has the font.
  virtual QString setFontName(const PrinterSetup& printer, const QString& fontName) = 0;
  // Opens a job of `doc` titled `title` on `printer` with its paper and orientation; a printer
  // that sends the document's printer-model settings takes them from it.
  virtual OpenedJob openJob(const Document& doc, const PrinterSetup& printer, const QString& title) = 0;
  // The job of `doc` on `printer`, titled as the document is.
  OpenedJob openJobFor(const Document& doc, const PrinterSetup& printer);
  // A job of `doc` titled `title` on the printer the document prints on (DocumentPrinter).
  OpenedJob openJob(const Document& doc, const QString& title);
};

// A printer of the installed print system: the built-in PDF printer writes a PDF into its
// folder, any other printer is a CUPS queue. A queue has a control font when it
// offers a job option of that name, or every control font when its driver has a row in the
// label-driver table; the PDF printer has none. A queue gets the paper's media, named in the
// medium's own shape (a landscape page is printed across it); for the user size, the queue's
// own size of the same width and length to a dot, else the custom size in points; a queue
// without media of its own (a raw queue, one forwarding to another server) the document's paper.
// The page is the whole paper, exactly of the document's size, the labels placed from its corner
// whatever the driver's margins. A job whose printer does not print the document's paper
// (PrintsDocumentPaper) is refused naming the paper and the printer. A job is drawn at the
// resolution of the printer that prints it: a class of unlike printers sends it to the member it
// is drawn for, and a job whose printer's resolution cannot be known is refused, saying why
// (resolution_texts.h).
class InstalledJobPrinter : public JobPrinter {
 public:
  // A printer whose jobs send the printer-model settings of the page record of the document
  // each job is opened for.
  InstalledJobPrinter() = default;
  // A printer whose jobs send those of `doc`, whichever document they are opened for; `doc`
  // outlives the printer.
  explicit InstalledJobPrinter(const Document& doc) : doc_(&doc) {}

  QString setFontName(const PrinterSetup& printer, const QString& fontName) override;
  OpenedJob openJob(const Document& doc, const PrinterSetup& printer, const QString& title) override;

 private:
  OpenedJob open(const Document& doc, const PrinterSetup& printer, const QString& title);

  const Document* doc_ = nullptr;
  QString fontName_;
};

}  // namespace qlt
