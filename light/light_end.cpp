/*
 * Maps the program-end steps onto the window's unasked commit, end and print-run stop; the commit
 * ignores its flag and always succeeds.
 */
#include "light/light_end.h"

#include "light/light_window.h"

namespace qlt::light {

ProgramEndSteps LightEndSteps(LightWindow& window) {
  return {.commitSession =
              [&window](bool) {
                window.commitUnasked();
                return true;
              },
          .end = [&window] { window.endUnasked(); },
          .stopPrintRun = [&window] { return window.stopRun(); }};
}

}  // namespace qlt::light
