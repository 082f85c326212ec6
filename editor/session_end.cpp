#include "editor/session_end.h"

#include "core/recovery_copies.h"
#include "core/unsaved_changes.h"
#include "editor/main_window.h"
#include "editor/shut_down.h"

namespace qlt {

bool CommitSessionData(bool userMayBeAsked) {
  if (userMayBeAsked) return AskToSaveAllChanges();
  WriteRecoveryCopies();
  return true;
}

ProgramEndSteps EditorEndSteps(const MainWindow& main) {
  return {.commitSession = CommitSessionData,
          .end = [&main] {
            if (!ShutDownStepsHaveRun()) RunShutDownSteps(main.openCurrentDocument());
          }};
}

}  // namespace qlt
