#pragma once
// The CUPS destinations of a server as printers: their media as papers, their state, their
// queue, their make and model as the driver name and their device address as the port. Queries
// go on the thread's kept connection (cups_connection.h); what a printer offers (media,
// resolution) is kept a few seconds, as a print asks it many times, while its state and its
// queue are asked anew each time.
//
// A queue prints at the resolution of the printer that prints its jobs, taken only within
// kLowestPrintDpi to kHighestPrintDpi. A queue without a driver of its own that forwards to a
// printer over IPP takes that printer's resolution and media, as the printer answers when asked
// (cups_far_printer.h). When it cannot be asked or names no resolution to take, when a raw queue
// prints to a device that cannot be asked (socket, lpd, usb...) or a driver names a resolution
// out of bounds, the queue's own setting `Resolution.<queue>` under [PrintServer] holds; without
// one its jobs are refused. A driver that names none is taken at 300 dpi, which it rasters what
// it is given at. A queue without media of its own (a raw queue) offers the label media of this
// machine's paper table and the user size. A class whose
// members share their driver and resolution is its first member; one of unlike members prints
// on the member that takes jobs now, whose job it is drawn for, and on none when none does.

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include <cups/cups.h>

#include "platform/cups_connection.h"
#include "platform/cups_far_printer.h"
#include "platform/print_system.h"

namespace qlt {

class QueueAttributes;

class CupsPrintSystem : public PrintSystem {
 public:
  // `server`: a host name or the path of a local socket; empty means the server that the
  // environment and the CUPS client settings name. Where none is set up (print_server_setup.h)
  // and none can be reached, there are no printers and no failure.
  explicit CupsPrintSystem(QString server = QString());
  ~CupsPrintSystem() override;
  CupsPrintSystem(const CupsPrintSystem&) = delete;
  CupsPrintSystem& operator=(const CupsPrintSystem&) = delete;

  QStringList printerNames() override;
  QString defaultPrinterName() override;
  std::optional<PrinterState> printerState(const QString& name) override;
  std::optional<PrinterCapabilities> capabilities(const QString& name) override;
  std::optional<QList<PrintJob>> jobs(const QString& name) override;
  // Why the last query answered nothing when the server itself failed: not running, or not
  // answering within the print-server timeout (cups_connection.h). A server that kept a query
  // waiting until the timeout is not asked again for a few seconds, so that one print waits for
  // it once; one that is not running is asked again at the next query.
  QString failure() const override;
  QString failureIn(int language) const override;

 private:
  struct Connection;
  // The connection for a query that asks the server `asked`; null when the server cannot be
  // asked.
  http_t* open(const WordedText& asked);
  // Whether the last request failed because the server did not answer (and remembers why).
  bool failed(const WordedText& asked);
  std::optional<PrinterCapabilities> askCapabilities(const QString& name);
  // The destination's own media and resolution (0 when it names none or one out of bounds, and
  // then `dpiProblem` says which).
  static PrinterCapabilities destCapabilities(const cups_dest_t* dest, const QueueAttributes& info,
                                              QString* dpiProblem = nullptr);
  PrinterCapabilities queueCapabilities(const CupsConnection::QueueAnswer& queue, const QString& name);
  std::optional<PrinterCapabilities> classCapabilities(const QString& name, const QStringList& members);
  const FarPrinterAnswer& farPrinter(const FarPrinterAddress& address);

  struct FarAnswer {
    FarPrinterAnswer answer;
    QElapsedTimer askedAt;
  };

  QString server_;
  std::unique_ptr<Connection> connection_;
  QHash<QString, FarAnswer> farAnswers_;  // by the far printer's address
  QHash<QString, QString> chosenMembers_;  // the member each class of unlike printers last chose
};

// The name under [PrintServer] of the resolution set for `queue`, for when the printer it
// forwards to cannot be asked or it prints on a device that cannot be.
QString QueueResolutionSetting(const QString& queue);

// A device address with any user name and password taken out ("ipp://u:p@host/x" gives
// "ipp://host/x"); other addresses come back unchanged.
QString StripUriCredentials(const QString& uri);

}  // namespace qlt
