#include "editor/session_end.h"

#include "core/recovery_copies.h"
#include "core/unsaved_changes.h"
#include "editor/shut_down.h"

namespace qlt {

bool CommitSessionData(bool userMayBeAsked) {
  if (userMayBeAsked) return AskToSaveAllChanges();
  WriteRecoveryCopies();
  return true;
}

ProgramEndSteps EditorEndSteps() {
  return {.commitSession = CommitSessionData,
          .end = [] {
            if (!ShutDownStepsHaveRun()) RunShutDownSteps();
          }};
}

}  // namespace qlt
