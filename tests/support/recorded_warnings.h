#pragma once
// Records the warnings Qt's message handler receives (qWarning) for the life of the object,
// instead of printing them.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace qlt::test {

class RecordedWarnings {
 public:
  RecordedWarnings();
  ~RecordedWarnings();
  RecordedWarnings(const RecordedWarnings&) = delete;
  RecordedWarnings& operator=(const RecordedWarnings&) = delete;

  // The warnings so far whose text contains `part`.
  QStringList containing(const QString& part) const;

 private:
  QtMessageHandler previous_;
};

}  // namespace qlt::test
