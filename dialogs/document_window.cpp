/*
 * Keeps the active window in a named service slot and returns an empty NoDocumentWindow when none
 * is installed.
 */
#include "dialogs/document_window.h"

#include "platform/service_slot.h"

namespace qlt {

namespace {

NoDocumentWindow noWindow;
ServiceSlot<DocumentWindow> activeWindow("activeDocumentWindow");

}  // namespace

DocumentWindow& ActiveDocumentWindow() { return activeWindow.orFallback(noWindow); }

DocumentWindow* SetActiveDocumentWindow(DocumentWindow* window) { return activeWindow.replace(window); }

}  // namespace qlt
