#pragma once
// What the core and the print windows ask of the editor's windows, answered by the main window
// and its document windows: the busy pointer, new document windows and their captions, the
// file-information tools, the status bar, the font list of the tool bar, the active
// document, and the canvas of the current document's window: its size, its redraw and
// its selection marks.

#include "print/page_setup_host.h"
#include "print/print_window_host.h"
#include "render/document_file_host.h"

namespace qlt {

class DocumentForm;
class MainWindow;

// The document window the tools act on (MainWindow::currentDocument); null when there is none.
DocumentForm* CurrentDocumentForm(MainWindow& main);

// The windows around opening and saving a document, and the mark of its changes in its caption.
class EditorDocumentFileHost : public DocumentFileHost {
 public:
  explicit EditorDocumentFileHost(MainWindow& main) : main_(main) {}
  void setBusy(bool busy) override;
  void clearSelection() override;
  Document* openNewDocument() override;
  bool isOpenInWindow(const Document& doc) override;
  // A document no window shows has no caption or canvas to change.
  void setCaptionOf(Document& doc, const QString& title) override;
  void enableFileInfo() override;
  void setPrinterStatusOf(Document& doc) override;
  void setPicSizeOf(Document& doc) override;
  PartControlArrays* activeWindowControls() override { return nullptr; }
  PartControlArrays* toolsFormControls() override { return nullptr; }
  PrinterSetup newDocumentPrinter() override;

 private:
  MainWindow& main_;
};

class EditorPageSetupHost : public PageSetupHost {
 public:
  explicit EditorPageSetupHost(MainWindow& main) : main_(main) {}
  PrinterSetup newDocumentPrinter() override;
  void newDocumentPrinterChosen(const PrinterSetup& printer) override;
  bool showsDocument(const Document& doc) override;
  bool hasOpenDocument() override;
  const Document* activeDocument() override;
  void drawPageFrame(int32_t colour) override;
  void clearCanvas() override;
  void setPicSize() override;
  void redrawLayout() override;
  void showOrientationMarker(int index) override;
  void refillFontList() override;

 private:
  MainWindow& main_;
};

class EditorPrintWindowHost : public PrintWindowHost {
 public:
  explicit EditorPrintWindowHost(MainWindow& main) : main_(main) {}
  // In the main window's status bar.
  void showPrintedFile(const QString& path) override;
  // As a recovery copy, offered at the next start should the editor not end normally.
  bool keepMovedNumbers(const Document& doc) override;
  void takeBackMovedNumbers(const Document& doc) override;

 private:
  MainWindow& main_;
};

}  // namespace qlt
