#pragma once
// The print-only edition's answers to the ends that come from outside it
// (services/program_end.h): the desktop session's commit request and SIGTERM or SIGHUP write the
// document back with the numbers its prints moved on and store the settings, without a box;
// when the program then quits, File > End's end runs unless it ran already: the work folder
// goes, and so do the lock and the published caption as the program ends.

#include "services/program_end.h"

namespace qlt::light {

class LightWindow;

// The steps for ProgramEnd; the window stays the caller's and must outlive them.
ProgramEndSteps LightEndSteps(LightWindow& window);

}  // namespace qlt::light
