#pragma once
// What the page set-up dialog needs of the editor around it: the printer new documents start
// with, and for OK the active document window (its document, canvas, label outline, size,
// orientation markers) and the font list of the tool bar. The editor installs its own; without
// one new documents start with the print system's default printer, no document window is active
// and nothing is drawn.

#include <cstdint>

#include "core/printer_setup.h"

namespace qlt {

class Document;

// Colours of the label outline on the canvas (red + 256 * green + 65536 * blue).
inline constexpr int32_t kPageFrameErase = 0xFFFFFF;  // white
inline constexpr int32_t kPageFrameDraw = 0xFF0000;   // blue

class PageSetupHost {
 public:
  virtual ~PageSetupHost() = default;

  // The printer a page record that was never set up starts with, and the one the dialog works
  // with when the record's printer is not installed: the program's printer for new documents.
  virtual PrinterSetup newDocumentPrinter() = 0;
  // A page set-up left by OK chose `printer`: new documents start with it.
  virtual void newDocumentPrinterChosen(const PrinterSetup& printer) = 0;

  // Whether one of the editor's document windows holds the document, open or closed.
  virtual bool showsDocument(const Document& doc) = 0;
  // Whether any of them holds an open document.
  virtual bool hasOpenDocument() = 0;
  // The document of the main window's active document window; null when no document window is
  // active. The calls below address that window.
  virtual const Document* activeDocument() = 0;
  // DrawPageFrame(piclayout, colour): the outline of the current document's label.
  virtual void drawPageFrame(int32_t colour) = 0;
  // piclayout.Cls: the canvas cleared before a full repaint.
  virtual void clearCanvas() = 0;
  // SetPicSize: the canvas sized to the document's label at its zoom.
  virtual void setPicSize() = 0;
  // RedrawLayout: the whole canvas with all parts.
  virtual void redrawLayout() = 0;
  // Hides the orientation markers picOrient(0) to picOrient(3), then shows marker `index`;
  // -1 shows none.
  virtual void showOrientationMarker(int index) = 0;

  // SetFontList on the tool miFont of the band bndFormText: the fonts text can be printed in.
  virtual void refillFontList() = 0;
};

// New documents start with the print system's default printer; no document window and no tool
// bar.
class NullPageSetupHost : public PageSetupHost {
 public:
  PrinterSetup newDocumentPrinter() override;
  void newDocumentPrinterChosen(const PrinterSetup&) override {}
  bool showsDocument(const Document&) override { return false; }
  bool hasOpenDocument() override { return false; }
  const Document* activeDocument() override { return nullptr; }
  void drawPageFrame(int32_t) override {}
  void clearCanvas() override {}
  void setPicSize() override {}
  void redrawLayout() override {}
  void showOrientationMarker(int) override {}
  void refillFontList() override {}
};

// The host in force; never null.
PageSetupHost& CurrentPageSetupHost();

// Installs a host (nullptr restores the one without windows) and returns the one it replaces.
// The caller keeps ownership.
PageSetupHost* SetPageSetupHost(PageSetupHost* host);

}  // namespace qlt
