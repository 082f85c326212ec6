#pragma once
// What the print object's AdjustedSettings answers: the printer-model settings that the printer
// of the last job took at other values than the client set, as data a client reads line by line.

#include <QList>
#include <QString>

#include "platform/driver_setting_options.h"

namespace qlt::server {

// One line a setting, four fields separated by tabs: the form object's member that sets it
// ("Q450Speed", "Q450Density", "Q450PeelPosition", "Q450LabelPitch"), the value the job asked in
// that member's unit (speed step, percent, tenths of a millimetre), the driver's option and the
// value the printer took. Empty when the printer took every setting as set.
QString AdjustedSettingsData(const QList<AdjustedSetting>& adjusted);

}  // namespace qlt::server
