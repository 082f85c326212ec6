#include "print/job_printer.h"

#include <QPageSize>
#include <cmath>

#include "core/globals.h"
#include "core/page_info.h"
#include "core/printer_object.h"
#include "core/printer_query.h"
#include "platform/cups_print_job.h"
#include "platform/label_driver_table.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_print_job.h"
#include "platform/pdf_printer.h"
#include "platform/print_system.h"
#include "print/preview_geometry.h"
#include "render/printer_model_texts.h"

namespace qlt {

namespace {

constexpr double kTwipsPerInch = 1440.0;

QString MediaName(const QString& printer, int16_t paperNumber) {
  const std::optional<PrinterCapabilities> capabilities = CurrentPrintSystem().capabilities(printer);
  if (!capabilities) return {};
  for (const PaperDescription& paper : capabilities->papers) {
    if (paper.number == paperNumber) return paper.mediaName;
  }
  return {};
}

// The user size (`twips`, as printed) as the media of a queue: the queue's own size of that
// width and length, else the custom size.
QString UserSizeMedia(const QString& printer, QSizeF twips) {
  if (const std::optional<int16_t> same = PaperNumberOfSize(twips)) return MediaName(printer, *same);
  constexpr double kHundredthsMmPerTwip = 2540.0 / kTwipsPerInch;
  const double width = std::round(twips.width() * kHundredthsMmPerTwip) / 100;
  const double length = std::round(twips.height() * kHundredthsMmPerTwip) / 100;
  return QStringLiteral("Custom.%1x%2mm").arg(width).arg(length);
}

}  // namespace

QString InstalledJobPrinter::setFontName(const QString& fontName) {
  fontName_.clear();
  if (Printer.deviceName != PdfPrinter::name()) {
    // A driver of the label-driver table takes each setting under an option of its own.
    if (DriverSettingsFor(GetPrinterDriverName(Printer.deviceName))) fontName_ = fontName;
    for (const QueueOption& option : OfferedQueueOptions(QString(), Printer.deviceName)) {
      if (option.name == fontName) fontName_ = fontName;
    }
  }
  return fontName_;
}

OpenedJob InstalledJobPrinter::openJob(const QString& title) {
  OpenedJob job;
  const QSizeF twips = PrinterPageSize();
  job.dpi = PrinterDpi();
  if (twips.width() <= 0 || twips.height() <= 0 || job.dpi <= 0) {
    job.error = QStringLiteral("The printer \"%1\" cannot be asked for its paper.").arg(Printer.deviceName);
    return job;
  }
  job.pixels = QSize(static_cast<int>(std::lround(twips.width() * job.dpi / kTwipsPerInch)),
                     static_cast<int>(std::lround(twips.height() * job.dpi / kTwipsPerInch)));
  constexpr double kMillimetresPerInch = 25.4;
  const QPageSize pageSize(QSizeF(twips.width() / kTwipsPerInch * kMillimetresPerInch,
                                  twips.height() / kTwipsPerInch * kMillimetresPerInch),
                           QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  job.origin = PreviewZoomGeometry(100, twips, PrinterScaleSize()).layoutAt;
  if (Printer.deviceName == PdfPrinter::name()) {
    auto pdf = std::make_unique<PdfPrintJob>(PdfPrinter::folder(), title, pageSize, job.dpi, LangFlag);
    if (pdf->isOpen()) {
      job.output = std::move(pdf);
    } else {
      job.error = pdf->errorString();
    }
    return job;
  }
  const QString media = Printer.paperSize == kUserPaperNumber ? UserSizeMedia(Printer.deviceName, twips)
                                                               : MediaName(Printer.deviceName, Printer.paperSize);
  auto cups = std::make_unique<CupsPrintJob>(QString(), Printer.deviceName, media, pageSize, job.dpi, title);
  QList<ControlText> settings;
  for (const PrinterModelText& setting : PrinterModelTexts(PageInfos[DocNo])) {
    settings.append({1, setting.controlFont.toString(), setting.text});
  }
  job.adjustedSettings = cups->carrySettings(settings);
  job.modelSink = cups.get();
  job.output = std::move(cups);
  return job;
}

}  // namespace qlt
