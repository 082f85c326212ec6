#pragma once
// The CUPS destinations of a server as printers: their media as papers, their state, their
// queue, their make and model as the driver name and their device address as the port.

#include <QString>
#include <memory>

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

 private:
  struct Connection;
  QString server_;
  std::unique_ptr<Connection> connection_;
};

// A device address with any user name and password taken out ("ipp://u:p@host/x" gives
// "ipp://host/x"); other addresses come back unchanged.
QString StripUriCredentials(const QString& uri);

}  // namespace qlt
