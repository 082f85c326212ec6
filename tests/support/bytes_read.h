#pragma once
// How many bytes this process has read from files (and pipes) since the object was made, as the
// kernel counts them (/proc/self/io): for the tests that a reader looks at no more of a file than
// it should. Linux only.

#include <QByteArray>
#include <QFile>
#include <cstdint>

namespace qlt::test {

class BytesRead {
 public:
  BytesRead() : start_(total()) {}
  int64_t count() const { return total() - start_; }

 private:
  static int64_t total() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return 0;
    // Files of /proc say they are empty: read to their end.
    for (const QByteArray& line : io.readAll().split('\n')) {
      if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    }
    return 0;
  }

  int64_t start_;
};

}  // namespace qlt::test
