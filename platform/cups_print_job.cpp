/*
 * Gathers a print job's pages and hands them to a CUPS queue as CUPS raster or as PDF. The first
 * page chooses the format: a queue whose PPD takes CUPS raster and yields a usable raster document
 * gets raster, any other gets PDF. The pages go straight into a CupsJobRequest while they are
 * drawn when sendsAsDrawn_ holds; otherwise they go to a temporary file that finish() reads back
 * to the scheduler in chunks, with a timeout for each exchange. What a queue offers (its options,
 * make and model, PPD) is kept for each thread, keyed by server and queue. abandon() ends every
 * path, successful or not.
 */
#include "platform/cups_print_job.h"

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/cups_connection.h"
#include "platform/descriptor_device.h"
#include "platform/ppd_options.h"
#include "platform/queue_attributes.h"

namespace qlt {

namespace {

// Bytes read back from the data file for each write in sendDataFile.
constexpr qint64 kChunk = 64 * 1024;

// The PPD driver of `queue`; empty when it has none or it cannot be fetched.
QByteArray QueuePpd(CupsConnection& connection, const QString& queue) {
  // Percent-encoding keeps a queue name with spaces or slashes as one path segment; a failed fetch
  // gives an empty PPD.
  return connection.fetch("/printers/" + QUrl::toPercentEncoding(queue) + ".ppd").value_or(QByteArray());
}

// What a job asks of its queue: the options it offers (job creation attributes and those of its
// PPD driver), its driver's make and model and the driver itself; what cannot be asked stays
// empty.
QueueDriver AskQueue(CupsConnection& connection, const QString& queue) {
  QueueDriver driver;
  QList<QueueOption>& result = driver.offered;
  // With no connection or an unknown queue the driver stays empty, and KeptQueueDriver then keeps
  // nothing, because its make and model is empty.
  if (connection.http() == nullptr) return driver;
  const CupsConnection::QueueAnswer* named = connection.queue(queue);
  if (named == nullptr) return driver;
  driver.makeAndModel = named->named->option("printer-make-and-model");
  // Each attribute named in job-creation-attributes becomes an option whose values come from that
  // attribute's supported values; a name with no supported values is skipped.
  ipp_attribute_t* creation = named->info->supported("job-creation-attributes");
  for (int i = 0; creation != nullptr && i < ippGetCount(creation); ++i) {
    const char* name = ippGetString(creation, i, nullptr);
    if (name == nullptr) continue;
    ipp_attribute_t* supported = named->info->supported(name);
    if (supported == nullptr) continue;
    QueueOption option;
    option.name = QString::fromUtf8(name);
    for (int v = 0; v < ippGetCount(supported); ++v) {
      switch (ippGetValueTag(supported)) {
        case IPP_TAG_RANGE: {
          int upper = 0;
          const int lower = ippGetRange(supported, v, &upper);
          // Several ranges widen into one: 1-10 and 5-20 give minimum 1 and maximum 20.
          option.minimum = option.minimum ? std::min(*option.minimum, lower) : lower;
          option.maximum = option.maximum ? std::max(*option.maximum, upper) : upper;
          break;
        }
        case IPP_TAG_INTEGER:
        case IPP_TAG_ENUM:
          // Integer and enum values are kept as decimal text, so every choice is a string.
          option.choices.append(QString::number(ippGetInteger(supported, v)));
          break;
        default:
          if (const char* text = ippGetString(supported, v, nullptr)) option.choices.append(QString::fromUtf8(text));
          break;
      }
    }
    result.append(option);
  }
  driver.ppd = QueuePpd(connection, queue);
  // PPD options are merged into the IPP ones through AddUnlistedOptions.
  AddUnlistedOptions(result, PpdOptions(driver.ppd));
  return driver;
}

// What `queue` of the connection's server answered AskQueue within the last few seconds, else asked anew: a
// print asks it for the control fonts and for the job, and jobs in quick succession ask it
// again. An answer without a driver's make and model (a queue that could not be asked) is not
// kept.
QueueDriver KeptQueueDriver(CupsConnection& connection, const QString& queue) {
  struct Kept {
    QueueDriver driver;
    QElapsedTimer age;
  };
  // Each thread has its own store, so nothing here is shared between threads; a newline joins
  // server and queue, so the same queue on two servers keeps two entries.
  thread_local QHash<QString, Kept> kept;
  const QString key = connection.serverName() + QLatin1Char('\n') + queue;
  const auto found = kept.constFind(key);
  if (found != kept.cend() && found->age.elapsed() < kQueueAnswersKeptMilliseconds) return found->driver;
  QueueDriver driver = AskQueue(connection, queue);
  // A failed ask also drops any older answer, so the next ask goes to the scheduler again.
  if (driver.makeAndModel.isEmpty()) {
    kept.remove(key);
  } else {
    Kept fresh{driver, {}};
    fresh.age.start();
    kept.insert(key, fresh);
  }
  return driver;
}

}  // namespace

QList<QueueOption> OfferedQueueOptions(const QString& server, const QString& queue) {
  return KeptQueueDriver(*CupsConnection::kept(server), queue).offered;
}

CupsPrintJob::CupsPrintJob(QString server, QString queue, QString mediaName, QSizeF pagePoints, int dpi,
                           QString title, bool acrossMedium)
    : server_(std::move(server)),
      queue_(std::move(queue)),
      mediaName_(std::move(mediaName)),
      title_(std::move(title)),
      pagePoints_(pagePoints),
      dpi_(dpi),
      acrossMedium_(acrossMedium) {
  // Without a temporary file, error_ is set and dataDevice_ stays null; every later call sees
  // error_ and stops.
  if (!data_.isOpen()) {
    error_ = QStringLiteral("No temporary file for the print job: ") +
             QString::fromLocal8Bit(std::strerror(data_.errorNumber()));
    return;
  }
  dataDevice_ = std::make_unique<DescriptorDevice>(data_.descriptor());
}

CupsPrintJob::~CupsPrintJob() = default;

QIODevice* CupsPrintJob::output() const {
  // Pages are written into the request while it streams, else into the temporary file.
  return request_ ? static_cast<QIODevice*>(request_.get()) : static_cast<QIODevice*>(dataDevice_.get());
}

// A failed request gives its own message; for the file, only a nonzero error number counts as a
// failure.
bool CupsPrintJob::dataFailed() {
  if (request_) {
    if (!request_->failed()) return false;
    error_ = request_->errorString();
    return true;
  }
  if (!dataDevice_ || dataDevice_->errorNumber() == 0) return false;
  error_ = QStringLiteral("The print job's data could not be written: ") +
           QString::fromLocal8Bit(std::strerror(dataDevice_->errorNumber()));
  return true;
}

bool CupsPrintJob::checked(bool done) {
  if (dataFailed()) return false;
  // When the step failed but the data did not, the document's own error is the one reported.
  if (!done) error_ = document_->errorString();
  return done;
}

CupsConnection& CupsPrintJob::connection() {
  if (!connection_) connection_ = CupsConnection::kept(server_);
  return *connection_;
}

bool CupsPrintJob::serverFailed(const QString& asked) {
  const QString failure = connection().failure(asked);
  if (failure.isEmpty()) return false;
  error_ = failure;
  return true;
}

void CupsPrintJob::choosePageFormat() {
  // format_ leaves kUnchosen at once, so the choice runs at most once for each job; a failure here
  // is left in error_ for the callers to check.
  if (format_ != PageFormat::kUnchosen) return;
  format_ = PageFormat::kPdf;
  const QByteArray& ppd = driver().ppd;
  if (serverFailed(QStringLiteral("for the driver of the printer \"%1\"").arg(queue_))) return;
  // The request exists before either document is made, so output() hands it the request rather
  // than the file.
  if (sendsAsDrawn_) request_ = std::make_unique<CupsJobRequest>(server_);
  // Across its medium the page is turned onto the medium's shape, in which the media is named.
  const int turn = acrossMedium_ ? LandscapeTurn(ppd) : 0;
  // Raster is chosen only when the PPD takes it and the raster document calls itself usable; any
  // other case falls through to PDF.
  if (PpdTakesCupsRaster(ppd)) {
    QList<JobOption> options = settingOptions(controlTexts_).options;
    if (!mediaName_.isEmpty()) options.prepend({QString::fromLatin1(CUPS_MEDIA), mediaName_});
    auto raster = std::make_unique<CupsRasterDocument>(output(), ppd, options, dpi_, turn, queue_);
    if (!raster->errorString().isEmpty()) {
      error_ = raster->errorString();
      return;
    }
    if (raster->isUsable()) {
      raster_ = std::move(raster);
      format_ = PageFormat::kRaster;
      // A failed begin leaves its message in error_, which addPage and pageRecorder check right
      // after.
      beginRequest(kCupsRasterFormat);
      return;
    }
  }
  // A turned page is described on the medium's shape: 595x842 points becomes 842x595.
  const QSizeF medium = turn == 0 ? pagePoints_ : pagePoints_.transposed();
  document_ = std::make_unique<PdfDocumentWriter>(output(), medium, dpi_, turn);
  beginRequest(CUPS_FORMAT_PDF);
}

bool CupsPrintJob::beginRequest(const char* format) {
  // A job gathered in a file has no request yet; sendDataFile makes one and begins it after the
  // document is complete.
  if (!request_) return true;
  const QString asked = QStringLiteral("to print on \"%1\"").arg(queue_);
  const QByteArray uri = queueUri(asked);
  if (uri.isEmpty()) return false;
  cups_option_t* options = nullptr;
  const int optionCount = jobOptions(&options);
  const bool begun = request_->begin(uri, title_.toUtf8(), format, optionCount, options, asked);
  cupsFreeOptions(optionCount, options);
  if (!begun) {
    error_ = request_->errorString();
    connection().forgetQueue(queue_);
  }
  return begun;
}

bool CupsPrintJob::addPage(const QImage& page) {
  if (!error_.isEmpty()) return false;
  choosePageFormat();
  if (!error_.isEmpty()) return false;
  if (format_ != PageFormat::kRaster) {
    error_ = QStringLiteral("The printer \"%1\" takes recorded pages, not rasters.").arg(queue_);
    return false;
  }
  // Even a page the raster accepts may have failed in the device beneath it, so the data is
  // checked as well.
  if (raster_->addPage(page) && !dataFailed()) return true;
  if (!dataFailed()) error_ = raster_->errorString();
  return false;
}

std::unique_ptr<pdf::PdfPageRecorder> CupsPrintJob::pageRecorder() {
  if (!error_.isEmpty()) return nullptr;
  choosePageFormat();
  if (!error_.isEmpty() || format_ == PageFormat::kRaster) return nullptr;
  return document_->makeRecorder();
}

bool CupsPrintJob::addRecordedPage(const pdf::PdfPage& page) {
  if (!document_ || !error_.isEmpty()) return false;
  return checked(document_->addRecordedPage(page));
}

void CupsPrintJob::controlText(const ControlText& text) { controlTexts_.append(text); }

QList<AdjustedSetting> CupsPrintJob::carrySettings(const QList<ControlText>& settings) {
  // Carried settings go ahead of the texts already collected; adjustments are worked out only when
  // there are some.
  controlTexts_ = settings + controlTexts_;
  return settings.isEmpty() ? QList<AdjustedSetting>() : settingOptions(settings).adjusted;
}

const QueueDriver& CupsPrintJob::driver() {
  // The queue is asked once a job: its options and driver do not change while it prints.
  if (!driver_) driver_ = KeptQueueDriver(connection(), queue_);
  return *driver_;
}

DriverJobOptions CupsPrintJob::settingOptions(const QList<ControlText>& texts) {
  const QueueDriver& queue = driver();
  // A driver with a known settings row has the texts mapped through that row; any other gets the
  // generic mapping with no adjustments.
  if (const std::optional<DriverSettingsRow> row = DriverSettingsFor(queue.makeAndModel)) {
    return DriverSettingOptions(texts, *row, queue.offered);
  }
  return {ControlTextJobOptions(texts, queue.offered), {}};
}

bool CupsPrintJob::finish() {
  handedOver_ = false;
  if (!error_.isEmpty() || (!document_ && !raster_)) {
    if (error_.isEmpty()) error_ = QStringLiteral("The document has no pages.");
    abandon();
    return false;
  }
  if (format_ == PageFormat::kRaster) {
    if (raster_->pageCount() == 0 || !raster_->commit()) {
      error_ = raster_->pageCount() == 0 ? QStringLiteral("The document has no pages.") : raster_->errorString();
      abandon();
      return false;
    }
  } else if (!document_->commit()) {
    error_ = document_->errorString();
    abandon();
    return false;
  }
  // A document that did not reach its file whole is never sent.
  if (!request_ && ((!dataDevice_->flushBuffer() && dataFailed()) ||
                    !sendDataFile(format_ == PageFormat::kRaster ? kCupsRasterFormat : CUPS_FORMAT_PDF))) {
    abandon();
    return false;
  }
  // The scheduler makes the job of the whole document, or none.
  const bool made = !dataFailed() && request_->finish() > 0;
  if (!made) {
    handedOver_ = request_->handedOver();
    if (error_.isEmpty()) error_ = request_->errorString();
    connection().forgetQueue(queue_);
  }
  // After a success the request is already finished, so abandon() only clears the documents.
  abandon();
  return made;
}

int CupsPrintJob::jobOptions(cups_option_t** options) {
  int optionCount = 0;
  // Media comes first and the setting options last; cupsAddOption replaces an option it already
  // holds, so a setting named like an earlier option wins.
  if (!mediaName_.isEmpty()) optionCount = cupsAddOption(CUPS_MEDIA, mediaName_.toUtf8().constData(), optionCount, options);
  // The pages have the paper's size: scaled or fitted, they would no longer match the preview.
  optionCount = cupsAddOption("print-scaling", "none", optionCount, options);
  for (const JobOption& option : settingOptions(controlTexts_).options) {
    optionCount = cupsAddOption(option.name.toUtf8().constData(), option.value.toUtf8().constData(), optionCount, options);
  }
  return optionCount;
}

QByteArray CupsPrintJob::queueUri(const QString& asked) {
  if (serverFailed(asked)) return {};
  // A queue the scheduler has no attributes for is reported as not installed, unless a server
  // failure explains the missing answer.
  const CupsConnection::QueueAnswer* named = connection().http() != nullptr ? connection().queue(queue_) : nullptr;
  if (named == nullptr || named->info == nullptr) {
    if (!serverFailed(asked)) error_ = QStringLiteral("The printer \"%1\" is not installed.").arg(queue_);
    return {};
  }
  return named->named->option("printer-uri-supported").toUtf8();
}

bool CupsPrintJob::sendDataFile(const char* format) {
  // A file gathered whole may take longer than one timeout to hand over, so each exchange gets a
  // timeout of its own.
  request_ = std::make_unique<CupsJobRequest>(server_, CupsJobRequest::Deadline::kEachExchange);
  if (!beginRequest(format)) return false;
  // A 150 KiB file goes as 64, 64 and 22 KiB, and the next read comes back empty; a failed read
  // also comes back empty, which is why the error number is checked after the loop.
  for (qint64 sent = 0;;) {
    const QByteArray chunk = data_.readAt(sent, kChunk);
    if (chunk.isEmpty()) break;
    // A short write means the request failed; dataFailed() copies its message into error_.
    if (request_->write(chunk) != chunk.size()) {
      dataFailed();
      return false;
    }
    sent += chunk.size();
  }
  if (data_.errorNumber() == 0) return true;
  // A document not read back whole is never ended: the scheduler drops what it has of it.
  error_ = QStringLiteral("The print job's data could not be read back: ") +
           QString::fromLocal8Bit(std::strerror(data_.errorNumber()));
  return false;
}

void CupsPrintJob::abandon() {
  // A request given up becomes no job.
  if (request_) request_->abandon();
  if (document_) document_->discard();
  document_.reset();
  raster_.reset();
}

QString CupsPrintJob::errorString() const { return error_; }

}  // namespace qlt
