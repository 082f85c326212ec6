#pragma once
// A job sent to a CUPS queue as one Print-Job request on a connection of its own (the thread's
// kept connection stays free for the queries made meanwhile), its document written through this
// device and handed to the scheduler in chunks as the scheduler takes them: while the document is
// made, or from the file it was gathered in. The scheduler makes the job only when the request is
// complete: a request given up (abandoned, failed, its process killed) before its end leaves no
// job and prints nothing. Its end goes only once the scheduler has read all the rest
// (CupsConnection::receive), so that a request given up while the scheduler is slow to take it
// is still dropped. A request whose end went but whose answer was not had (late, given up, not
// an answer, a success that names no job) may be a job all the same: it fails as handed over
// (handedOver()), saying that whether it prints cannot be known.
// Its beginning, each piece of the document (of at most a chunk's size) and the scheduler's answer
// are each an exchange with the scheduler (cups_connection.h), bounded by one print-server timeout
// for the whole request (kWholeRequest), however slowly the scheduler takes the document, or by
// one each (kEachExchange: a document gathered whole may be far larger than what one timeout
// hands over). A request that waits on the scheduler longer, or that the wait hook gives up,
// fails, saying so. The time spent making the document between them is not counted.

#include <cups/cups.h>

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/gathering_device.h"

namespace qlt {

class CupsConnection;

class CupsJobRequest : public GatheringDevice {
 public:
  enum class Deadline { kWholeRequest, kEachExchange };

  // A request to the scheduler `server` (empty: the one the environment names), not yet begun:
  // what is written before begin() waits for it.
  explicit CupsJobRequest(QString server, Deadline deadline = Deadline::kWholeRequest);
  // A request not finished is given up.
  ~CupsJobRequest() override;

  // Begins the request for a job on the queue at `printerUri`, titled `title`, of `format`, with
  // the job options; `asked` names it in a message ("to print on ..."). False when the scheduler
  // did not take it: failed() then holds and errorString() says why.
  bool begin(const QByteArray& printerUri, const QByteArray& title, const char* format, int optionCount,
             cups_option_t* options, const QString& asked);
  // Ends the document and waits for the scheduler's answer: the id of the job it made; 0 when
  // it made none or its answer was not had (errorString() says why, handedOver() which).
  int finish();
  // Gives the request up: nothing of it becomes a job, unless its end had gone.
  void abandon();
  // Whether a request that failed went whole to the scheduler, which may have made the job.
  bool handedOver() const { return handedOver_; }

 protected:
  bool deliver(QByteArrayView chunk) override;
  bool delivering() const override { return begun_; }

 private:
  // Fails the request (failed(): a write, its beginning or its end), keeping why the scheduler
  // did not take it (`why`, else as the connection or the scheduler tells); the scheduler drops
  // it.
  void refuse(QString why = {});

  QString server_;
  Deadline deadline_;
  QString asked_;
  QByteArray resource_;
  std::unique_ptr<CupsConnection> connection_;
  bool begun_ = false;
  bool handedOver_ = false;
};

}  // namespace qlt
