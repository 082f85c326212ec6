#include "tests/support/required_tools.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace qlt::test {

bool ToolsRequired() { return qEnvironmentVariable("QUILLET_REQUIRE_TOOLS") == QStringLiteral("1"); }

QString MissingPrograms(const QStringList& programs) {
  for (const QString& program : programs) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return program + QStringLiteral(" is not installed");
  }
  return {};
}

QString MissingFile(const QString& path, const QString& what) {
  return QFileInfo::exists(path) ? QString() : what + QStringLiteral(" is not installed (no ") + path + u')';
}

}  // namespace qlt::test
