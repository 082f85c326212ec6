#include "core/document_version.h"

#include "core/vb_number.h"

namespace qlt {

QString ProgramVersionText() {
  return QStringLiteral("%1.%2").arg(kProgramMajorVersion).arg(kProgramMinorVersion, 2, 10, QLatin1Char('0'));
}

QString DocumentVersionText() {
  const QString text = QStringLiteral("%1.%2")
                           .arg(kProgramMajorVersion, 2, 10, QLatin1Char('0'))
                           .arg(kProgramMinorVersion, 2, 10, QLatin1Char('0'));
  return text.leftJustified(kVersionTextBytes, u' ', true);
}

float DocumentVersion(QStringView versionText) { return static_cast<float>(Val(versionText)); }

}  // namespace qlt
