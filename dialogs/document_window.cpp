#include "dialogs/document_window.h"

#include "core/document.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

NoDocumentWindow noWindow;
ServiceSlot<DocumentWindow> activeWindow("activeDocumentWindow");

}  // namespace

Document& DocumentWindow::document() { return CurrentDocument(); }

DocumentWindow& ActiveDocumentWindow() { return activeWindow.orFallback(noWindow); }

DocumentWindow* SetActiveDocumentWindow(DocumentWindow* window) { return activeWindow.replace(window); }

}  // namespace qlt
