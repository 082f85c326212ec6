#pragma once
// The CUPS destinations of a server as printers: their media as papers (a class's those of its
// first member that lists any), their state, their queue, their make and model as the driver
// name and their device address as the port. Queries go on the thread's kept connection
// (cups_connection.h); what a printer offers (media, resolution) is kept a few seconds, as a
// print asks it many times, while its state and its queue are asked anew each time.

#include <QString>
#include <memory>

#include <cups/cups.h>

#include "platform/print_system.h"

namespace qlt {

class CupsPrintSystem : public PrintSystem {
 public:
  // `server`: a host name or the path of a local socket; empty means the server that the
  // environment and the CUPS client settings name.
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

 private:
  struct Connection;
  // The connection for a query that asks the server `asked`; null when the server cannot be
  // asked.
  http_t* open(const QString& asked);
  // Whether the last request failed because the server did not answer (and remembers why).
  bool failed(const QString& asked);
  std::optional<PrinterCapabilities> askCapabilities(const QString& name);
  static PrinterCapabilities destCapabilities(http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

  QString server_;
  std::unique_ptr<Connection> connection_;
};

// A device address with any user name and password taken out ("ipp://u:p@host/x" gives
// "ipp://host/x"); other addresses come back unchanged.
QString StripUriCredentials(const QString& uri);

}  // namespace qlt
