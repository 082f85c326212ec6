#include "tests/support/probe_process.h"

namespace qlt::test {

ProbeProcess::ProbeProcess(const QString& program) {
  process_.start(program, {});
  if (process_.waitForStarted(10000) && process_.waitForReadyRead(10000)) {
    slotFolder_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
  }
}

ProbeProcess::~ProbeProcess() { release(); }

void ProbeProcess::release() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.write("\n");
  process_.closeWriteChannel();
  if (!process_.waitForFinished(10000)) process_.kill();
}

void ProbeProcess::kill() {
  process_.kill();
  process_.waitForFinished(10000);
}

}  // namespace qlt::test
