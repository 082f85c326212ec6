#pragma once
// A job on a CUPS queue: its pages are gathered into one document in a file without a name
// (anonymous_file.h: nothing of it is left on disk however the process ends) and handed to the
// scheduler when the job is finished, with the paper's media and, where the queue takes them,
// the printer-model settings as job options; a job sent as drawn (sendAsDrawn) hands its
// document to the scheduler while it is made instead, its job options those of its first page.
// Either way the document goes in one request that becomes the job only when it is complete
// (cups_job_request.h); one whose answer was not had once it went whole fails as handed over. A
// queue whose driver reads CUPS raster at the job's resolution (a label printer's) gets the page
// rasters as that raster, which its driver takes as it is; any other queue gets a PDF document,
// of vector pages when the labels allow. The queue never scales or fits the pages: they are of
// the paper's size already. A page printed across its medium (landscape) is turned onto the
// medium's shape, in which the media is named, as the queue's own filters would turn it. An
// abandoned job never reaches the queue. The scheduler is asked on the thread's kept connection,
// and the job goes on a connection of its own; their requests time out (cups_connection.h), and a
// job whose scheduler stops answering fails saying so. What the queue answers about itself is
// kept a few seconds, for the jobs that follow.

#include <QList>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/anonymous_file.h"
#include "platform/control_text_job_options.h"
#include "platform/cups_job_request.h"
#include "platform/cups_raster_document.h"
#include "platform/driver_setting_options.h"
#include "platform/pdf_document_writer.h"
#include "platform/print_job_output.h"
#include "platform/printer_model_sink.h"

namespace qlt {

class CupsConnection;
class DescriptorDevice;

// What a job asks of its queue once: the options it offers with their values, the make and
// model of its driver, and its PPD driver (empty when it has none).
struct QueueDriver {
  QList<QueueOption> offered;
  QString makeAndModel;
  QByteArray ppd;
};

class CupsPrintJob : public PrintJobOutput, public PrinterModelSink {
 public:
  // A job for `queue` on `server` (empty: the server the environment names), pages of
  // `pagePoints` (width and height in points) at `dpi` (as they are drawn), on the media
  // `mediaName` (empty: the queue's default media; named in the medium's own shape), titled
  // `title`; `acrossMedium` when the pages are printed across the medium (landscape).
  CupsPrintJob(QString server, QString queue, QString mediaName, QSizeF pagePoints, int dpi, QString title,
               bool acrossMedium = false);
  ~CupsPrintJob() override;

  // Null for a queue that gets raster: the job then takes page rasters, which its driver reads
  // as they are.
  std::unique_ptr<pdf::PdfPageRecorder> pageRecorder() override;
  bool addRecordedPage(const pdf::PdfPage& page) override;
  // The pages of a queue that gets raster.
  bool addPage(const QImage& page) override;
  void sendAsDrawn() override { sendsAsDrawn_ = true; }
  bool finish() override;
  void abandon() override;
  QString errorString() const override;
  bool handedOver() const override { return handedOver_; }

  // Collects the printer-model settings of the job's pages.
  void controlText(const ControlText& text) override;
  // The printer-model settings of the whole job: job options hold for every page, so a job
  // carries them from its first page, even when no page of it was complete. Answers the
  // settings that the queue takes at another value than set.
  QList<AdjustedSetting> carrySettings(const QList<ControlText>& settings);

 private:
  // How the pages reach the queue, chosen at the first page.
  enum class PageFormat { kUnchosen, kPdf, kRaster };
  void choosePageFormat();
  // Where the document is written: the request of a job sent as drawn, else the data file.
  QIODevice* output() const;
  // The job options as the scheduler takes them: the media, no scaling, the printer-model
  // settings; the caller frees them.
  int jobOptions(cups_option_t** options);
  // The scheduler's address of the queue; empty (the job's error set) when it cannot be asked.
  QByteArray queueUri(const QString& asked);
  // Sends the document gathered in the data file as the job's one request, each exchange of it
  // waiting at most the timeout.
  bool sendDataFile(const char* format);
  // Begins the job's request.
  bool beginRequest(const char* format);
  // The job options of printer-model settings: through the queue driver's row of the
  // label-driver table when it has one, else under options named after the control fonts.
  DriverJobOptions settingOptions(const QList<ControlText>& texts);
  const QueueDriver& driver();
  // Takes the document's error when `done` failed, or the data file's when a write to it failed.
  bool checked(bool done);
  // The data file's error, when a write to it failed: the job's error then says so.
  bool dataFailed();
  CupsConnection& connection();
  // Whether the scheduler failed to answer (not running, timed out, given up) when asked
  // `asked`; the job's error then says so.
  bool serverFailed(const QString& asked);

  QString server_;
  QString queue_;
  QString mediaName_;
  QString title_;
  QSizeF pagePoints_;
  int dpi_;
  bool acrossMedium_;
  std::shared_ptr<CupsConnection> connection_;
  AnonymousFile data_;
  std::unique_ptr<DescriptorDevice> dataDevice_;
  bool sendsAsDrawn_ = false;
  std::unique_ptr<CupsJobRequest> request_;
  std::unique_ptr<PdfDocumentWriter> document_;
  PageFormat format_ = PageFormat::kUnchosen;
  std::optional<QueueDriver> driver_;
  std::unique_ptr<CupsRasterDocument> raster_;
  QList<ControlText> controlTexts_;
  QString error_;
  bool handedOver_ = false;
};

// The options that `queue` offers for its jobs, with the values they take: those the scheduler
// lists as job creation attributes and those of the queue's PPD driver; empty when the queue
// cannot be asked.
QList<QueueOption> OfferedQueueOptions(const QString& server, const QString& queue);

}  // namespace qlt
