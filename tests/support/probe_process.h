#pragma once
// Runs the work-folder probe: a second process that holds a work folder of its own until
// it is released.

#include <QProcess>
#include <QString>

namespace qlt::test {

class ProbeProcess {
 public:
  explicit ProbeProcess(const QString& program);
  ~ProbeProcess();

  // The probe's slot-3 folder, which holds its file "x.bmp"; empty when it did not start.
  QString slotFolder() const { return slotFolder_; }

  // Lets the probe end and waits for it.
  void release();
  // Ends the probe with SIGKILL, as a crash or kill -9 ends a process: nothing of its own runs.
  void kill();

 private:
  QProcess process_;
  QString slotFolder_;
};

}  // namespace qlt::test
