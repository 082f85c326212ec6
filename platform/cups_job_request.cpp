#include "platform/cups_job_request.h"

#include <algorithm>
#include <utility>

#include "platform/cups_connection.h"

namespace qlt {

CupsJobRequest::CupsJobRequest(QString server, Deadline deadline) : server_(std::move(server)), deadline_(deadline) {}

CupsJobRequest::~CupsJobRequest() { abandon(); }

void CupsJobRequest::refuse(QString why) {
  if (why.isEmpty() && connection_) why = connection_->failure(asked_);
  // The library's error is that of the exchange's thread, which the connection kept.
  if (why.isEmpty() && connection_) why = connection_->lastMessage();
  if (why.isEmpty()) why = QStringLiteral("The print job could not be sent.");
  setErrorString(why);
  markFailed();
  // The scheduler drops a request it did not receive whole (CupsConnection::receive).
  begun_ = false;
  connection_.reset();
}

bool CupsJobRequest::begin(const QByteArray& printerUri, const QByteArray& title, const char* format,
                           int optionCount, cups_option_t* options, const QString& asked) {
  if (failed() || begun_) return !failed();
  asked_ = asked;
  char resource[HTTP_MAX_URI];
  char scheme[32];
  char user[256];
  char host[HTTP_MAX_HOST];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, printerUri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                      sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK) {
    setErrorString(QStringLiteral("The printer's address \"%1\" cannot be read.").arg(QString::fromUtf8(printerUri)));
    markFailed();
    return false;
  }
  resource_ = resource;
  connection_ = std::make_unique<CupsConnection>(server_);
  // However slowly the scheduler takes the document, the whole request waits on it at most the
  // timeout.
  if (deadline_ == Deadline::kWholeRequest) connection_->countAgainstOneTimeout();
  if (connection_->http() == nullptr) {
    refuse();
    return false;
  }
  ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
  cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);
  http_status_t status = HTTP_STATUS_ERROR;
  const bool exchanged = connection_->exchange([&] {
    status = cupsSendRequest(connection_->http(), request, resource_.constData(), CUPS_LENGTH_VARIABLE);
  });
  ippDelete(request);
  if (!exchanged || status != HTTP_STATUS_CONTINUE) {
    refuse();
    return false;
  }
  begun_ = true;
  return true;
}

bool CupsJobRequest::deliver(QByteArrayView chunk) {
  // Each piece of at most a chunk's size is an exchange of its own, so that a stop is asked
  // between them; together they wait no longer than the request's one timeout.
  for (qsizetype at = 0; at < chunk.size(); at += kChunkBytes) {
    const QByteArrayView piece = chunk.sliced(at, std::min(kChunkBytes, chunk.size() - at));
    http_status_t status = HTTP_STATUS_ERROR;
    const bool exchanged = connection_->exchange([&] {
      status = cupsWriteRequestData(connection_->http(), piece.data(), static_cast<size_t>(piece.size()));
    });
    if (!exchanged || status != HTTP_STATUS_CONTINUE) {
      refuse();
      return false;
    }
  }
  return true;
}

int CupsJobRequest::finish() {
  if (!begun_ || !flushBuffer()) {
    if (!failed()) {
      setErrorString(QStringLiteral("The print job was never begun."));
      markFailed();
    }
    return 0;
  }
  ipp_t* response = connection_->receive(HTTP_STATUS_CONTINUE);
  const bool answered = response != nullptr;
  const bool accepted = answered && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
  const int id = accepted ? ippGetInteger(ippFindAttribute(response, "job-id", IPP_TAG_INTEGER), 0) : 0;
  ippDelete(response);
  if (id <= 0) {
    // A success that names no job cannot be followed or told apart from a job never made; nor can
    // a whole request whose answer was not had, or was not an answer.
    handedOver_ = accepted || (!answered && connection_->wholeRequestSent() && !connection_->refusedByStatus());
    if (accepted) {
      refuse(QStringLiteral("The print server \"%1\" answered that it took the job but named no job number, so "
                            "whether it prints cannot be known (asked %2).")
                 .arg(connection_->serverName(), asked_));
    } else if (handedOver_) {
      refuse(QStringLiteral("The whole job was handed to the print server \"%1\", but %2, so whether it prints cannot "
                            "be known (asked %3).")
                 .arg(connection_->serverName(), connection_->missingAnswer(), asked_));
    } else {
      refuse();
    }
    return 0;
  }
  begun_ = false;
  connection_.reset();
  return id;
}

void CupsJobRequest::abandon() {
  begun_ = false;
  dropGathered();
  connection_.reset();
}

}  // namespace qlt
