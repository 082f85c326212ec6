#pragma once
// The scanners of the machine: the devices a picture can be taken from, and one picture taken
// from a device. The programs scan through SANE (sane_scanner.h); a test installs a scanner of
// its own, or points SANE at its test backend. Everything runs on the calling thread: a scan
// returns when the device has delivered the whole picture.

#include <QImage>
#include <QString>
#include <vector>

namespace qlt {

struct ScannerDevice {
  QString name;  // what capture() takes
  QString vendor;
  QString model;
  QString type;  // "flatbed scanner", "virtual device", ...
};

class Scanner {
 public:
  virtual ~Scanner() = default;
  // The devices found; empty when there are none or scanning is not possible here.
  virtual std::vector<ScannerDevice> devices() = 0;
  // One picture from the device `name`, at the device's own settings; a null image when the
  // device cannot be opened or the scan fails.
  virtual QImage capture(const QString& name) = 0;
};

// The scanner in force: SANE's unless another is installed; never null.
Scanner& CurrentScanner();

// Installs a scanner (nullptr restores SANE's) and returns the one it replaces. The caller keeps
// ownership.
Scanner* SetScanner(Scanner* scanner);

}  // namespace qlt
