#pragma once
// A file without a name, for data that lives only as long as the job that writes it (a print
// job's document before it is sent): made in the temporary folder unnamed (O_TMPFILE), or in
// memory where that folder's file system cannot. Nothing of it is left on disk when it is
// closed, nor when its process is killed.

#include <QByteArray>
#include <QtGlobal>

namespace qlt {

class AnonymousFile {
 public:
  AnonymousFile();
  ~AnonymousFile();
  AnonymousFile(const AnonymousFile&) = delete;
  AnonymousFile& operator=(const AnonymousFile&) = delete;

  bool isOpen() const { return descriptor_ >= 0; }
  // Open for reading and writing; -1 when none could be made.
  int descriptor() const { return descriptor_; }
  // Why none could be made (an errno); 0 when open.
  int errorNumber() const { return errorNumber_; }

  // Writes all of `bytes` at the end: false (errorNumber() set) when a write failed.
  bool append(const QByteArray& bytes);
  // Up to `maximum` bytes from `offset`; empty at the end, or when reading failed (errorNumber()
  // then set).
  QByteArray readAt(qint64 offset, qint64 maximum);
  // Everything written, read from the start.
  QByteArray contents();

 private:
  int descriptor_ = -1;
  int errorNumber_ = 0;
};

}  // namespace qlt
