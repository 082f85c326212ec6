/*
 * Implements the file, page set-up and print hosts, through which that code reaches the main
 * window and its document windows. Calls aimed at the active document go through OnCurrentWindow
 * and do nothing when no document window is current. Calls about a given document find its window
 * with windowOf and skip documents that have none. Printer set-up for new documents is kept on the
 * main window, so both hosts read and write the same value.
 */
#include "editor/editor_hosts.h"

#include <QAction>
#include <algorithm>

#include "core/document_changes.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/recovery_copies.h"
#include "editor/document_form.h"
#include "core/widgets/font_lists.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/redraw_lists.h"
#include "platform/mouse_pointer.h"
#include "print/print_run_texts.h"
#include "editor/status_panels.h"
#include "editor/status_texts.h"

namespace qlt {

namespace {

// Runs `act` on the current document's window, when there is one.
template <typename Act>
void OnCurrentWindow(MainWindow& main, Act act) {
  if (DocumentForm* window = CurrentDocumentForm(main)) act(*window);
}

void EnableTool(MainWindow& main, const char* band, const char* name, bool enabled) {
  main.bar().tool(QLatin1String(band), QLatin1String(name))->setEnabled(enabled);
}

}  // namespace

// The result may be null; every caller here tests it.
DocumentForm* CurrentDocumentForm(MainWindow& main) { return main.currentDocument(); }

void EditorDocumentFileHost::setBusy(bool busy) { ShowBusy(busy); }

// The document is read anew: its canvas is cleared and repainted after it.
void EditorDocumentFileHost::clearSelection() {
  // The erase flag passed is 0.
  OnCurrentWindow(main_, [](DocumentForm& window) { window.ClearSelection(0); });
}

void EditorDocumentFileHost::setPicSizeOf(Document& doc) {
  // Passing the zoom the canvas was last sized at tells SetPicSize that the present scroll offsets
  // were taken at that zoom.
  if (DocumentForm* window = main_.windowOf(doc)) window->SetPicSize(window->canvasZoom());
}

Document* EditorDocumentFileHost::openNewDocument() {
  // Null is returned when the main window gives no new window.
  DocumentForm* window = main_.NewDocument(false);
  return window != nullptr ? &window->document() : nullptr;
}

bool EditorDocumentFileHost::isOpenInWindow(const Document& doc) {
  const DocumentForm* window = main_.windowOf(doc);
  // A window that is free for a new document does not count.
  return window != nullptr && window->showsOpenDocument();
}

void EditorDocumentFileHost::setCaptionOf(Document& doc, const QString& title) {
  // DocumentChanged decides whether " *" follows the title.
  if (DocumentForm* window = main_.windowOf(doc)) window->setWindowTitle(DocumentCaption(title, DocumentChanged(doc)));
}

void EditorDocumentFileHost::enableFileInfo() { EnableTool(main_, "mnuFile", "miFileInfo", true); }

PrinterSetup EditorDocumentFileHost::newDocumentPrinter() { return main_.newDocumentPrinter(); }

void EditorDocumentFileHost::setPrinterStatusOf(Document& doc) { SetPrinterStatus(main_.status(), doc); }

PrinterSetup EditorPageSetupHost::newDocumentPrinter() { return main_.newDocumentPrinter(); }

// The next newDocumentPrinter call of either host returns this printer.
void EditorPageSetupHost::newDocumentPrinterChosen(const PrinterSetup& printer) { main_.setNewDocumentPrinter(printer); }

// This differs from isOpenInWindow: any window of the document counts, open or not.
bool EditorPageSetupHost::showsDocument(const Document& doc) { return main_.windowOf(doc) != nullptr; }

bool EditorPageSetupHost::hasOpenDocument() { return !main_.openDocuments().empty(); }

const Document* EditorPageSetupHost::activeDocument() {
  const DocumentForm* window = CurrentDocumentForm(main_);
  // A window whose tag is still empty (slot -1) counts as no active document.
  if (window == nullptr || window->slot() < 0) return nullptr;
  return &window->document();
}

void EditorPageSetupHost::drawPageFrame(int32_t colour) {
  OnCurrentWindow(main_, [colour](DocumentForm& window) { window.DrawPageFrame(colour); });
}

void EditorPageSetupHost::clearCanvas() {
  OnCurrentWindow(main_, [](DocumentForm& window) { window.Cls(); });
}

// The page set-up changed the page of the active document.
void EditorPageSetupHost::setPicSize() {
  OnCurrentWindow(main_, [](DocumentForm& window) { window.SetPicSize(window.canvasZoom()); });
}

void EditorPageSetupHost::redrawLayout() {
  OnCurrentWindow(main_, [](DocumentForm& window) { window.RedrawLayout(); });
}

void EditorPageSetupHost::showOrientationMarker(int index) {
  // Index 0 to 3 picks one arrow alone; -1 hides them all.
  OnCurrentWindow(main_, [index](DocumentForm& window) { window.showArrow(index); });
}

void EditorPrintWindowHost::showPrintedFile(const QString& path) {
  // However long the run and the print window took, the file stays named until the next run.
  main_.status().showNotice(path.isEmpty() ? QString() : PrintedFileText(path, LangFlag));
}

bool EditorPrintWindowHost::keepMovedNumbers(const Document& doc) {
  // The decision is left to KeepPrintedDocument, asked for the editor's recovery copies.
  return KeepPrintedDocument(doc, RecoveryProgram::kEditor);
}

void EditorPrintWindowHost::takeBackMovedNumbers(const Document& doc) { TakeBackPrintedDocument(doc); }

// The combo named "miFont" on the main bar is filled again by SetFontList.
void EditorPageSetupHost::refillFontList() { SetFontList(main_.bar().combo(QStringLiteral("miFont"))); }

}  // namespace qlt
