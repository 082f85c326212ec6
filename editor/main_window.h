#pragma once
// frmMain: the main window of the editor, a workspace of document windows (one per open
// document, slots 0 to 9) under the menus and tool bars of barMain, with the status bar
// stsMain along the bottom.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/printer_setup.h"
#include "editor/commands/parts_clipboard.h"
#include "editor/commands/undo_history.h"
#include "editor/document_form.h"
#include "platform/window_search.h"

class QMdiArea;
class QMdiSubWindow;

namespace qlt {

class MainBar;
class StatusPanels;

// "ORVANE KASTEL  Quillet Version 1.289"
QString MainWindowCaption();

class MainWindow : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  MainBar& bar() { return *bar_; }
  StatusPanels& status() { return *status_; }
  // The clipboard of parts every document window copies to and pastes from.
  PartsClipboard& clipboard() { return clipboard_; }
  QMdiArea* workspace() const { return workspace_; }
  // The printer new documents start with: the one the program started with, then the one the
  // last page set-up left by OK chose; the print system's default before the start-up chose one.
  PrinterSetup newDocumentPrinter() const;
  void setNewDocumentPrinter(const PrinterSetup& printer) { newDocumentPrinter_ = printer; }

  // MDIForm_Load, before the window is first shown: placement, caption, tool bar boxes, the
  // document tools disabled, the document named on the command line opened, the texts of the
  // tools in the user's language.
  void Load(const QString& commandLine);

  // A document the desktop opened while the editor runs (editor/desktop_documents.h): the
  // window raised and the document opened as one named on the command line is, in a window of
  // its own beside the documents already open.
  void OpenDesktopDocument(const QString& path);

  // NewDocument: a new, empty document window with the lowest free number (ten at most); with
  // `bNewData` the page set-up runs first and its Cancel shows no window. The window shown;
  // null when none is.
  DocumentForm* NewDocument(bool bNewData);

  // DocForms(slot): the document window of number `slot`, made on first use and kept, with its
  // document, for the later documents of that number.
  DocumentForm* documentWindow(int16_t slot);
  // The windows whose documents are open, by number.
  std::vector<DocumentForm*> openDocuments() const;
  // Their documents, in the same order.
  std::vector<Document*> openDocumentList() const;
  // The active document window; null when none is open.
  DocumentForm* activeDocument() const;
  // The document the tools act on: the active window's, or before the workspace has activated
  // it, that of the window NewDocument showed last while it is open. Null when there is none.
  DocumentForm* currentDocument() const;
  // The document of currentDocument(); null when there is none.
  Document* openCurrentDocument() const;
  // The lowest number no open document's window has (the "form<n>" of a new document); -1 when
  // all ten are open.
  int16_t freeDocumentNumber() const;
  // Shows the document window maximised and makes it the active one.
  void bringToFront(DocumentForm& window);
  // Makes the document window the active one as it stands: maximised, or at its own size and
  // place (a minimised one is restored).
  void bringForward(DocumentForm& window);
  // The window that owns the document; null for a document no window of this one owns.
  DocumentForm* windowOf(const Document& doc) const;
  // bringForward for the window of the document; nothing for a document no window owns.
  void bringForward(const Document& doc);
  // The undo history of every document window's document.
  UndoHistory& undoHistory() { return undoHistory_; }
  // Unless an open document's window is active, the open one used last becomes active.
  void activateNextDocument();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitBarCombos();
  void Activate();
  // The caption, followed by the active document's name in brackets while one is open.
  void showDocumentInCaption();
  QMdiSubWindow* frameOf(DocumentForm* window) const;
  // The windows and tools the undo history follows.
  UndoHistory::Windows undoWindows();

  MainBar* bar_;
  StatusPanels* status_;
  QMdiArea* workspace_;
  std::array<DocumentForm*, 10> docForms_{};
  QPointer<DocumentForm> active_;  // the document window activated last
  QPointer<DocumentForm> shown_;   // the document window NewDocument showed last
  PartsClipboard clipboard_;
  UndoHistory undoHistory_{undoWindows()};
  PrinterSetup newDocumentPrinter_;
  PublishedCaption published_;
  bool painted_ = false;
};

}  // namespace qlt
