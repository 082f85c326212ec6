/*
 * Builds the tab-separated lines of AdjustedSettingsData. It writes one line per adjusted setting,
 * named by the form member its control font maps to, then an optional resolution line, then one
 * MediaLeftOut line per non-empty line of the left-out text, and joins them all with newlines.
 * With no settings, no named source and no left-out text, the answer is the empty text.
 */
#include "server/adjusted_settings.h"

#include <QStringList>

#include "platform/printer_model_sink.h"

namespace qlt::server {

namespace {

// Any control font other than the speed, density and peel fonts counts as the label pitch, so an
// unknown font also reads Q450LabelPitch.
QString MemberOf(const QString& controlFont) {
  if (controlFont == kSpeedControlFont) return QStringLiteral("Q450Speed");
  if (controlFont == kDensityControlFont) return QStringLiteral("Q450Density");
  if (controlFont == kPeelControlFont) return QStringLiteral("Q450PeelPosition");
  return QStringLiteral("Q450LabelPitch");
}

// The word for where a resolution came from; empty for the printer's own driver (and for a job
// that is refused, which has no line).
QString SourceOf(ResolutionSource source) {
  // The driver, unknown and unlike-member sources fall through to the empty text, which makes the
  // caller leave the resolution line out.
  switch (source) {
    case ResolutionSource::kFarPrinter: return QStringLiteral("FarPrinter");
    case ResolutionSource::kSetting: return QStringLiteral("Setting");
    case ResolutionSource::kMember: return QStringLiteral("ClassMember");
    case ResolutionSource::kAssumed: return QStringLiteral("Assumed");
    case ResolutionSource::kDriver:
    case ResolutionSource::kUnknown:
    case ResolutionSource::kUnlikeMembers:
      break;
  }
  return QString();
}

}  // namespace

QString AdjustedSettingsData(const QList<AdjustedSetting>& adjusted, int dpi, const ResolutionOrigin& origin,
                             const QString& mediaLeftOut) {
  QStringList lines;
  for (const AdjustedSetting& setting : adjusted) {
    lines << QStringList{MemberOf(setting.controlFont), setting.controlText, setting.option, setting.sent}.join(u'\t');
  }
  if (const QString source = SourceOf(origin.source); !source.isEmpty()) {
    lines << QStringList{QStringLiteral("Resolution"), source, origin.from, QString::number(dpi)}.join(u'\t');
  }
  // SkipEmptyParts drops blank lines, so a trailing newline adds no empty MediaLeftOut line; the
  // two empty fields keep every line at four fields.
  for (const QString& told : mediaLeftOut.split(u'\n', Qt::SkipEmptyParts)) {
    lines << QStringList{QStringLiteral("MediaLeftOut"), QString(), QString(), told}.join(u'\t');
  }
  return lines.join(u'\n');
}

}  // namespace qlt::server
