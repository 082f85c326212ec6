#include "tests/support/recorded_warnings.h"

namespace qlt::test {

namespace {

QStringList& Recorded() {
  static QStringList recorded;
  return recorded;
}

void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) Recorded().append(text);
}

}  // namespace

RecordedWarnings::RecordedWarnings() : previous_(qInstallMessageHandler(&Record)) { Recorded().clear(); }

RecordedWarnings::~RecordedWarnings() {
  qInstallMessageHandler(previous_);
  Recorded().clear();
}

QStringList RecordedWarnings::containing(const QString& part) const { return Recorded().filter(part); }

}  // namespace qlt::test
