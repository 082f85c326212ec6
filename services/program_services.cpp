/*
 * Installs a whole set of services by handing each member to its seam's setter and collecting what
 * each setter gives back. The returned set can be installed again to restore the earlier state.
 * WindowlessServices::set builds such a set from the objects it holds.
 */
#include "services/program_services.h"

namespace qlt {

ProgramServices InstallServices(const ProgramServices& services) {
  // Each member of the result takes whatever its setter returns, so installing `replaced` later
  // undoes this call seam by seam.
  ProgramServices replaced;
  replaced.messages = SetMessageSink(services.messages);
  replaced.fileDialogs = SetFileDialogs(services.fileDialogs);
  replaced.printSystem = SetPrintSystem(services.printSystem);
  replaced.textEngine = SetTextEngine(services.textEngine);
  replaced.documentFileHost = SetDocumentFileHost(services.documentFileHost);
  replaced.pageSetupHost = SetPageSetupHost(services.pageSetupHost);
  replaced.printWindowHost = SetPrintWindowHost(services.printWindowHost);
  replaced.modalRunner = SetModalRunner(services.modalRunner);
  replaced.multiLineEditor = SetMultiLineEditor(services.multiLineEditor);
  replaced.controlCodePalette = SetControlCodePalette(services.controlCodePalette);
  replaced.activeDocumentWindow = SetActiveDocumentWindow(services.activeDocumentWindow);
  replaced.scanner = SetScanner(services.scanner);
  return replaced;
}

ProgramServices WindowlessServices::set() {
  // The pointers refer to this object's own members and stay valid only while it lives; copying is
  // deleted so that no set can point into a copy.
  return {.messages = &messages_,
          .fileDialogs = &fileDialogs_,
          .printSystem = &printSystem_,
          .textEngine = &textEngine_,
          .documentFileHost = &documentFileHost_,
          .pageSetupHost = &pageSetupHost_,
          .printWindowHost = &printWindowHost_,
          .modalRunner = &modalRunner_,
          .multiLineEditor = &multiLineEditor_,
          .controlCodePalette = &controlCodePalette_,
          .activeDocumentWindow = &activeDocumentWindow_,
          .scanner = &scanner_};
}

}  // namespace qlt
