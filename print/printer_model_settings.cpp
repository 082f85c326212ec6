/*
 * Turns the printer-model sliders' positions into the texts of their value boxes, decides which
 * drivers take the settings, and words the settings a printer takes at other values, reusing the
 * value texts in each line.
 */
#include "print/printer_model_settings.h"

#include "core/vb_number.h"
#include "platform/label_driver_table.h"

namespace qlt {

namespace {

constexpr int kSpeedPerPosition = 25;  // mm/s
constexpr double kPeelPositionsPerMillimetre = 10;
constexpr int kFullDensity = 100;

}  // namespace

// Speed position 3 shows 75, in mm/s.
QString SpeedValueText(int position) { return FormatGeneral(position * kSpeedPerPosition); }

QString DensityValueText(int position) { return FormatGeneral(position); }

// Divided rather than multiplied by 0.1, so that 3 shows "0.3" and not a binary remainder.
QString PeelValueText(int position) { return FormatGeneral(position / kPeelPositionsPerMillimetre); }

// The density slider reaches 105, so only positions 101 to 105 are red.
bool DensityShownRed(int position) { return position > kFullDensity; }

bool TakesPrinterModelSettings(const QString& driverName) {
  // The name match is case-sensitive and is tried before the label-driver table is looked up.
  return driverName.contains(u"QV") || driverName.contains(u"Q-450") || DriverSettingsFor(driverName).has_value();
}

QString AdjustedSettingsText(const QList<AdjustedSetting>& adjusted, int16_t langFlag) {
  const bool english = langFlag != 0;
  QStringList lines{english ? QStringLiteral("The printer does not take these settings as set; the nearest values it "
                                             "offers are sent:")
                            : QStringLiteral("プリンタにない設定値は、最も近い値で送ります:")};
  for (const AdjustedSetting& setting : adjusted) {
    // A control text that is not a whole number reads as 0.
    const int value = setting.controlText.toInt();
    QString shown;
    // The control font tells which setting a line is; any font other than speed, density or peel
    // is taken as the pitch.
    if (setting.controlFont == kSpeedControlFont) {
      shown = (english ? QStringLiteral("Print speed ") : QStringLiteral("印字速度 ")) + SpeedValueText(value) +
              QStringLiteral(" mm/s");
    } else if (setting.controlFont == kDensityControlFont) {
      shown = (english ? QStringLiteral("Print density ") : QStringLiteral("印字濃度 ")) + DensityValueText(value) +
              QStringLiteral(" %");
    } else if (setting.controlFont == kPeelControlFont) {
      shown = (english ? QStringLiteral("Peeling position ") : QStringLiteral("剥離位置 ")) + PeelValueText(value) +
              QStringLiteral(" mm");
    } else {
      // The pitch travels in tenths of a millimetre, like the peel position's slider.
      shown = (english ? QStringLiteral("Label pitch ") : QStringLiteral("ラベルピッチ ")) + PeelValueText(value) +
              QStringLiteral(" mm");
    }
    // With control text 4 on the speed font the line begins Print speed 100 mm/s, followed by
    // option, sent and asked, the last in brackets.
    lines << QStringLiteral("%1: %2 %3 (%4)").arg(shown, setting.option, setting.sent, setting.asked);
  }
  return lines.join(u'\n');
}

}  // namespace qlt
