/*
 * Binds the editor's main window into the three callbacks that ProgramEnd runs: committing the
 * session, ending, and stopping a print run. Each callback captures the window by reference, so
 * the steps must not outlive it.
 */
#include "editor/session_end.h"

#include "core/recovery_copies.h"
#include "services/unsaved_changes.h"
#include "editor/main_window.h"
#include "editor/shut_down.h"
#include "print/widgets/print_window.h"

namespace qlt {

bool CommitSessionData(MainWindow& main, bool userMayBeAsked) {
  const std::vector<Document*> open = main.openDocumentList();
  // When asking is allowed, each document is brought forward before its question. Otherwise copies
  // are written and the session is always allowed to end.
  if (userMayBeAsked) return AskToSaveAllChanges(open, [&main](const Document& doc) { main.bringForward(doc); });
  WriteRecoveryCopies(open);
  return true;
}

ProgramEndSteps EditorEndSteps(MainWindow& main) {
  return {.commitSession = [&main](bool userMayBeAsked) { return CommitSessionData(main, userMayBeAsked); },
          .end =
              [&main] {
                if (!ShutDownStepsHaveRun()) RunShutDownSteps(main.openCurrentDocument());
              },
          // The print window is the main window's while it is open.
          .stopPrintRun = [&main] {
            bool unsettled = false;
            // Every print window is stopped, even after one has answered true; the result is true
            // if any of them did.
            for (PrintWindow* window : main.findChildren<PrintWindow*>()) unsettled = window->stopRun() || unsettled;
            return unsettled;
          }};
}

}  // namespace qlt
