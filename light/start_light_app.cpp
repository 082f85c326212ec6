#include "light/start_light_app.h"

#include "light/light_window.h"
#include "light/recovered_documents.h"
#include "platform/mouse_pointer.h"
#include "services/program_start.h"

namespace qlt::light {

bool StartLightApp(LightWindow& window, bool previousInstance, const QString& commandLine) {
  if (RefuseStart(QStringLiteral("Quillet Light"), previousInstance)) return false;
  SetBusyPointer();
  PrepareProgramState();
  const std::optional<PrinterSetup> printer = UsableStartPrinter();
  if (!printer) return false;
  window.setNewDocumentPrinter(*printer);
  window.Load(commandLine);
  window.show();
  SetDefaultPointer();
  OfferRecoveredDocuments(window);
  return true;
}

}  // namespace qlt::light
