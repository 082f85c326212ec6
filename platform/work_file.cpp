/*
 * Writes a work file through the caller's routine and removes the file unless every step
 * succeeded.
 */
#include "platform/work_file.h"

#include <QFile>

namespace qlt {

bool WriteWorkFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QFile file(path);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && write(file) && file.flush();
  file.close();
  // An error the device recorded, even one `write` ignored and returned true past, fails the write
  // too.
  written = written && file.error() == QFileDevice::NoError;
  if (!written) QFile::remove(path);
  return written;
}

}  // namespace qlt
