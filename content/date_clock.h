#pragma once
// The clock that date texts read. The programs read the system's local time; tests install a
// fixed or scripted clock so that no result depends on the moment a test runs.

#include <QDateTime>
#include <functional>

namespace qlt {

using DateClock = std::function<QDateTime()>;

// The current local date and time of the clock in force.
QDateTime CurrentDateTime();

// Installs a clock (an empty one restores the system clock) and returns the one it replaces.
DateClock SetDateClock(DateClock clock);

}  // namespace qlt
