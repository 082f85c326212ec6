#pragma once
// The settings the maker's label printers take from a print job (label pitch, print speed,
// print density, peel position) as the page set-up dialog edits them: the one printer model,
// the slider ranges, what the value boxes beside the sliders show, and which drivers take them.

#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>

#include "platform/driver_setting_options.h"

namespace qlt {

// The single entry of the printer-model list, index 0.
inline constexpr QStringView kPrinterModelName = u"QV,Q450(ORVANE Ver.)";
// The caption of the frame of that model's items.
inline constexpr QStringView kPrinterModelFrameCaption = u"VEXA QV,Q450(ORVANE Ver.)";

struct SliderRange {
  int minimum;
  int maximum;
  int smallStep;     // arrow keys
  int largeStep;     // page keys
  int tickInterval;  // a tick mark every so many positions
};

inline constexpr SliderRange kSpeedSlider{1, 6, 1, 1, 1};
inline constexpr SliderRange kDensitySlider{10, 105, 1, 5, 5};
inline constexpr SliderRange kPeelSlider{-200, 200, 1, 5, 20};

// The value boxes, in the shortest general form: speed in mm/s (position x 25), density in
// percent (the position), peel position in millimetres (position x 0.1).
QString SpeedValueText(int position);
QString DensityValueText(int position);
QString PeelValueText(int position);

// A density above 100 % is shown in red.
bool DensityShownRed(int position);

// Whether a printer whose driver reports `driverName` takes the settings: one of the maker's
// drivers (its name holds "QV" or "Q-450", case as written) or one with a row in the
// label-driver table, which maps the settings onto the driver's own options.
bool TakesPrinterModelSettings(const QString& driverName);

// What a run shows when the printer takes printer-model settings at other values than set: a
// line for each, with its value as set and the driver's option and value sent in its place.
// langFlag 0 Japanese, any other value English.
QString AdjustedSettingsText(const QList<AdjustedSetting>& adjusted, int16_t langFlag);

}  // namespace qlt
