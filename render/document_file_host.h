#pragma once
// What the programs' opening and saving of documents, and the drawings, need of the windows
// around a document: the busy pointer, the selection and captions of document windows, a new
// document window when none is open, the file-information tool, the status bar, the canvas
// size, the picture and OLE control arrays of the active document window and of the hidden
// tools form, and the pictures of the open dialog's preview. The editor and the print-only
// edition install their own; without one nothing is shown and no new document is made.

#include <QString>
#include <cstdint>

#include "core/printer_setup.h"

namespace qlt {

class Document;
class PartControlArrays;

class DocumentFileHost {
 public:
  virtual ~DocumentFileHost() = default;

  // The hourglass pointer (pending events are processed once) or the normal pointer again.
  virtual void setBusy(bool busy) = 0;
  // ClearSelection: removes the selection of the current document.
  virtual void clearSelection() = 0;
  // NewDocument(0): a new, empty document shown in a window of its own; null when no window
  // could take one (the host has told the user why).
  virtual Document* openNewDocument() = 0;
  // Whether the document is open in a window, so that a document read replaces it. A program
  // with one document always open (QuilletLight, the library) says yes; the editor says no for
  // the document of a window that is free.
  virtual bool isOpenInWindow(const Document& doc);
  // The caption of the document's window.
  virtual void setCaptionOf(Document& doc, const QString& title) = 0;
  // Enables the file-information tool (miFileInfo).
  virtual void enableFileInfo() = 0;
  // SetPrinterStatus: the document's printer, port and resolution in the status bar.
  virtual void setPrinterStatusOf(Document& doc) = 0;
  // SetPicSize of the document's window: its canvas sized to the label and zoom.
  virtual void setPicSizeOf(Document& doc) = 0;
  // The picture and OLE control arrays of the active document window, and of the hidden tools
  // form; null when there is none.
  virtual PartControlArrays* activeWindowControls() = 0;
  virtual PartControlArrays* toolsFormControls() = 0;
  // The printer a document read takes when the printer its record names is not installed: the
  // program's printer for new documents; the print system's default printer unless the host
  // keeps one.
  virtual PrinterSetup newDocumentPrinter();
};

// Shows nothing and has no window for a new document.
class NullDocumentFileHost : public DocumentFileHost {
 public:
  void setBusy(bool) override {}
  void clearSelection() override {}
  Document* openNewDocument() override { return nullptr; }
  void setCaptionOf(Document&, const QString&) override {}
  void enableFileInfo() override {}
  void setPrinterStatusOf(Document&) override {}
  void setPicSizeOf(Document&) override {}
  PartControlArrays* activeWindowControls() override { return nullptr; }
  PartControlArrays* toolsFormControls() override { return nullptr; }
};

// The host in force; never null.
DocumentFileHost& CurrentDocumentFileHost();

// Installs a host (nullptr restores the one that shows nothing) and returns the one it
// replaces. The caller keeps ownership.
DocumentFileHost* SetDocumentFileHost(DocumentFileHost* host);

}  // namespace qlt
