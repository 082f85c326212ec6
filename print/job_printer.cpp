#include "print/job_printer.h"

#include <cmath>

#include "core/document.h"
#include "core/globals.h"
#include "core/document_printer.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "core/printer_query.h"
#include "platform/cups_print_job.h"
#include "platform/label_driver_table.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_print_job.h"
#include "platform/pdf_printer.h"
#include "platform/print_system.h"
#include "print/paper_texts.h"
#include "print/resolution_texts.h"
#include "render/printer_model_texts.h"

namespace qlt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

// The media of paper `paperNumber` as the printer names it; for a paper it does not list (a
// queue without media of its own), the standard size's own name; empty when neither is known.
QString MediaName(const PrinterCapabilities& capabilities, int16_t paperNumber) {
  for (const PaperDescription& paper : capabilities.papers) {
    if (paper.number == paperNumber) return paper.mediaName;
  }
  const StandardPaper* standard = FindStandardPaper(paperNumber);
  return standard != nullptr ? QString::fromLatin1(standard->mediaName) : QString();
}

// The user size as the media of a queue, `twips` in the medium's own shape (its width across
// the feed): the queue's own size of that width and length to a dot, else the custom size in
// points, the unit the print server and a driver's raster take sizes in, so that the page reaches
// them exactly as the document gives it.
QString UserSizeMedia(const QString& printerName, const PrinterCapabilities& capabilities, QSizeF twips) {
  if (const std::optional<int16_t> same = PaperNumberOfSize(printerName, twips)) return MediaName(capabilities, *same);
  const QSizeF points = twips / kTwipsPerPoint;
  return QStringLiteral("Custom.%1x%2").arg(points.width(), 0, 'g', 12).arg(points.height(), 0, 'g', 12);
}

}  // namespace

QString InstalledJobPrinter::setFontName(const PrinterSetup& printer, const QString& fontName) {
  fontName_.clear();
  if (printer.deviceName != PdfPrinter::name()) {
    // A driver of the label-driver table takes each setting under an option of its own.
    if (DriverSettingsFor(GetPrinterDriverName(printer.deviceName))) fontName_ = fontName;
    for (const QueueOption& option : OfferedQueueOptions(QString(), printer.deviceName)) {
      if (option.name == fontName) fontName_ = fontName;
    }
  }
  return fontName_;
}

OpenedJob JobPrinter::openJobFor(const Document& doc, const PrinterSetup& printer) {
  return openJob(doc, printer, doc.title());
}

OpenedJob JobPrinter::openJob(const Document& doc, const QString& title) {
  return openJob(doc, DocumentPrinter(doc), title);
}

OpenedJob InstalledJobPrinter::openJob(const Document& doc, const PrinterSetup& printer, const QString& title) {
  return open(doc_ != nullptr ? *doc_ : doc, printer, title);
}

OpenedJob InstalledJobPrinter::open(const Document& doc, const PrinterSetup& printer, const QString& title) {
  OpenedJob job;
  const QString& name = printer.deviceName;
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(name);
  // Never the labels on another paper than the document's, without a word.
  if (capabilities && !PrintsDocumentPaper(printer, doc)) {
    job.error = UnofferedPaperText(name, doc.pageInfo(), LangFlag);
    return job;
  }
  // Nor on the member of a class that lacks the document's medium, whose paper a read took in its
  // place and nobody chose.
  if (capabilities && !capabilities->jobQueue.isEmpty()) {
    if (const std::optional<PaperSwap> swap = SwapInForce(doc); swap && !swap->sameMedium && !swap->chosen) {
      job.error = ClassMemberPaperText(*swap, capabilities->jobQueue, LangFlag == 0 ? 0 : 1);
      return job;
    }
  }
  const QSizeF twips = capabilities ? PrinterPageSize(printer) : QSizeF();
  job.dpi = capabilities ? PrinterDpi(name) : 0;
  if (twips.width() <= 0 || twips.height() <= 0 || job.dpi <= 0) {
    job.error = CurrentPrintSystem().failure();
    if (job.error.isEmpty()) {
      job.error = QStringLiteral("The printer \"%1\" cannot be asked for its paper.").arg(name);
    }
    return job;
  }
  // Never a job drawn for another printer than the one that prints it.
  job.dpiOrigin = capabilities->dpiOrigin;
  job.error = ResolutionRefusalText(name, job.dpiOrigin, LangFlag);
  if (!job.error.isEmpty()) return job;
  job.mediaLeftOut = MediaLeftOut(name);
  job.pixels = QSize(static_cast<int>(std::lround(twips.width() * job.dpi / kTwipsPerInch)),
                     static_cast<int>(std::lround(twips.height() * job.dpi / kTwipsPerInch)));
  // The page exactly as the document gives it, in points.
  const QSizeF pagePoints = twips / kTwipsPerPoint;
  if (name == PdfPrinter::name()) {
    // The PDF of "mylabel.qlt" is "mylabel.pdf".
    QString stem = title;
    if (stem.endsWith(QStringLiteral(".qlt"), Qt::CaseInsensitive)) stem.chop(4);
    auto pdf = std::make_unique<PdfPrintJob>(PdfPrinter::folder(), stem, pagePoints, job.dpi, LangFlag);
    if (pdf->isOpen()) {
      job.output = std::move(pdf);
    } else {
      job.error = pdf->errorString();
    }
    return job;
  }
  // A landscape page is printed across its medium: the medium is named in its own shape.
  const bool across = printer.orientation == 2;
  const QString media = printer.paperSize == kUserPaperNumber
                            ? UserSizeMedia(name, *capabilities, across ? twips.transposed() : twips)
                            : MediaName(*capabilities, printer.paperSize);
  // A class of unlike printers prints on the member the job is drawn for.
  const QString queue = capabilities->jobQueue.isEmpty() ? name : capabilities->jobQueue;
  auto cups = std::make_unique<CupsPrintJob>(QString(), queue, media, pagePoints, job.dpi, title, across);
  QList<ControlText> settings;
  for (const PrinterModelText& setting : PrinterModelTexts(doc.pageInfo())) {
    settings.append({1, setting.controlFont.toString(), setting.text});
  }
  job.adjustedSettings = cups->carrySettings(settings);
  job.modelSink = cups.get();
  job.output = std::move(cups);
  return job;
}

}  // namespace qlt
