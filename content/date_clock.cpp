#include "content/date_clock.h"

#include <utility>

namespace qlt {

namespace {

DateClock& InstalledClock() {
  static DateClock clock;
  return clock;
}

}  // namespace

QDateTime CurrentDateTime() {
  const DateClock& clock = InstalledClock();
  return clock ? clock() : QDateTime::currentDateTime();
}

DateClock SetDateClock(DateClock clock) {
  return std::exchange(InstalledClock(), std::move(clock));
}

}  // namespace qlt
