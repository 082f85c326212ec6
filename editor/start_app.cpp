#include "editor/start_app.h"

#include <exception>

#include "editor/main_window.h"
#include "editor/recovered_documents.h"
#include "editor/splash_window.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "services/program_start.h"

namespace qlt {

namespace {

const QString kApplicationTitle = QStringLiteral("Quillet");

}  // namespace

bool StartApp(MainWindow& main, bool previousInstance, const QString& commandLine) {
  if (RefuseStart(kApplicationTitle, previousInstance)) return false;
  SetBusyPointer();
  if (qEnvironmentVariableIsEmpty("QUILLET_NO_SPLASH")) ShowSplash();
  PrepareProgramState();
  // The printers are tried before any window is open.
  const std::optional<PrinterSetup> printer = UsableStartPrinter();
  if (!printer) return false;
  main.setNewDocumentPrinter(*printer);
  QString loadError;
  try {
    main.Load(commandLine);
  } catch (const std::exception& error) {
    loadError = QString::fromLocal8Bit(error.what());
  }
  main.show();
  if (!loadError.isEmpty()) {
    MessageRequest request;
    request.caption = kApplicationTitle;
    request.text = loadError;
    request.icon = MessageIcon::Stop;
    CurrentMessageSink().show(request);
  }
  SetDefaultPointer();
  // The copies of the document named first, before the start's own open windows of their own.
  if (!commandLine.isEmpty()) OfferCopiesOfOpenedDocument(main);
  OfferRecoveredDocuments(main);
  return true;
}

}  // namespace qlt
