#pragma once
// The printer that a queue without a driver of its own forwards its jobs to over IPP (or IPPS),
// asked what it prints at and on: its resolution and its media. It is asked on a connection of
// its own, whose requests wait at most the print-server timeout (cups_connection.h), since the
// scheduler the queue belongs to knows nothing of it.

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include <cups/ipp.h>

#include "platform/print_system.h"

namespace qlt {

// Where a queue forwards to.
struct FarPrinterAddress {
  QString uri;  // the printer's address without any user name or password
  QString host;
  int port = 0;
  QString resource;
  bool encrypted = false;

  bool operator==(const FarPrinterAddress&) const = default;
};

// The printer that a queue of device address `deviceUri` forwards to; nothing unless the
// address is an IPP one (ipp, ipps).
std::optional<FarPrinterAddress> ForwardsTo(const QString& deviceUri);

struct FarPrinter {
  // Its resolution; 0 when it names none or one outside kLowestPrintDpi to kHighestPrintDpi.
  int dpi = 0;
  // Why a resolution it names is not taken; empty when it names none or one that is.
  QString dpiProblem;
  // Its media, numbered as every printer's (paper_numbers.h), with their margins: at most
  // kMostMediaOfAPrinter, the first it lists; the user size last when it takes sizes of its own.
  QList<PaperDescription> papers;
  int16_t defaultPaper = 0;
  // Why media it lists are left out (a size outside media_size_bounds.h): the first of them and
  // how many; empty when none is.
  QString mediaProblem;
};

struct FarPrinterAnswer {
  std::optional<FarPrinter> printer;
  QString failure;  // why it could not be asked, naming it; empty when it answered
};

// Asks the printer at `address` for its resolution and media. The whole exchange (connecting,
// asking, the answer) takes at most the print-server timeout (cups_connection.h).
FarPrinterAnswer AskFarPrinter(const FarPrinterAddress& address);

// The printer whose Get-Printer-Attributes answer is `response`, at `uri` (as messages name it):
// what it says is taken only within bounds, in time linear in the answer's size.
FarPrinter DescribeFarPrinter(ipp_t* response, const QString& uri);

// The first resolution of an IPP resolution attribute in dots per inch; 0 for none.
int IppResolutionDpi(ipp_attribute_t* attribute);

}  // namespace qlt
