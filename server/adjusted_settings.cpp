#include "server/adjusted_settings.h"

#include <QStringList>

#include "platform/printer_model_sink.h"

namespace qlt::server {

namespace {

QString MemberOf(const QString& controlFont) {
  if (controlFont == kSpeedControlFont) return QStringLiteral("Q450Speed");
  if (controlFont == kDensityControlFont) return QStringLiteral("Q450Density");
  if (controlFont == kPeelControlFont) return QStringLiteral("Q450PeelPosition");
  return QStringLiteral("Q450LabelPitch");
}

}  // namespace

QString AdjustedSettingsData(const QList<AdjustedSetting>& adjusted) {
  QStringList lines;
  for (const AdjustedSetting& setting : adjusted) {
    lines << QStringList{MemberOf(setting.controlFont), setting.controlText, setting.option, setting.sent}.join(u'\t');
  }
  return lines.join(u'\n');
}

}  // namespace qlt::server
