#pragma once
// What the print object's AdjustedSettings answers: the printer-model settings that the printer
// of the last job took at other values than the client set, as data a client reads line by line.

#include <QList>
#include <QString>

#include "platform/driver_setting_options.h"
#include "platform/print_system.h"

namespace qlt::server {

// One line a setting, four fields separated by tabs: the form object's member that sets it
// ("Q450Speed", "Q450Density", "Q450PeelPosition", "Q450LabelPitch"), the value the job asked in
// that member's unit (speed step, percent, tenths of a millimetre), the driver's option and the
// value the printer took. Empty when the printer took every setting as set.
//
// Where the job's resolution `dpi` did not come from the printer's own driver, a last line says
// where it came from: "Resolution", the source ("FarPrinter", "Setting", "ClassMember" or
// "Assumed"), where it was learnt (the address of the printer the queue forwards to, the
// setting's name under [PrintServer], the member of the class the job went to; empty when
// assumed) and the resolution in dots per inch.
//
// Where media of the printer's paper list or of the paper numbers the settings keep were left out
// for their sizes (`mediaLeftOut`, MediaLeftOut: a line for each list), a line for each says so:
// "MediaLeftOut", two empty fields and the words that name the first medium left out and tell
// how many others were.
QString AdjustedSettingsData(const QList<AdjustedSetting>& adjusted, int dpi = 0,
                             const ResolutionOrigin& origin = ResolutionOrigin(), const QString& mediaLeftOut = {});

}  // namespace qlt::server
