#pragma once
// How far this process's resident memory rose above where it stood: for the tests that a
// hostile file costs little memory. Linux only (/proc/self).

#include <QByteArray>
#include <QFile>
#include <cstdint>

namespace qlt::test {

class ResidentGrowth {
 public:
  // Starts from the resident memory now (the peak is set back to it).
  ResidentGrowth() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    resetWorked_ = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    start_ = field("VmRSS:");
  }
  // False when the peak could not be set back (growth() then overstates).
  bool resetWorked() const { return resetWorked_; }
  // The peak since the start, less the resident memory at the start, in bytes.
  int64_t growth() const { return field("VmHWM:") - start_; }

 private:
  static int64_t field(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // Files of /proc say they are empty: read to their end.
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith(name)) return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
  }

  bool resetWorked_ = false;
  int64_t start_ = 0;
};

}  // namespace qlt::test
