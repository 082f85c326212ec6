#pragma once
// The application-wide pointer shape that long operations set.

namespace qlt {

// The hourglass over every window of the program.
void SetBusyPointer();

// The normal pointer again, whatever shapes earlier operations left behind.
void SetDefaultPointer();

// The hourglass, with pending events processed once so that it shows, or the normal pointer.
void ShowBusy(bool busy);

}  // namespace qlt
