#pragma once
// What the document file routines need of the windows around them: the busy pointer, the
// selection and captions of document windows, a new document window when none is open, the
// file-information tool, the status bar, the canvas size, the picture and OLE control arrays
// of the active document window and of the hidden tools form, and the pictures of the open
// dialog's preview. The editor and the print-only edition install their own; without one
// nothing is shown and a new document only takes a free slot.

#include <QString>
#include <cstdint>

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
  // NewDocument(0): takes a free slot, makes it current (DocNo) and shows its window.
  virtual void newDocument() = 0;
  // The same, giving the new document; null when none could be made. By default that of the
  // slot newDocument made current.
  virtual Document* openNewDocument();
  // The caption of the slot's document window.
  virtual void setDocumentCaption(int16_t slot, const QString& title) = 0;
  // The caption of the document's window; by default that of the slot that holds it, if any.
  virtual void setCaptionOf(Document& doc, const QString& title);
  // The slot's document now holds changes its file does not, or no longer does.
  virtual void showDocumentChanged(int16_t /*slot*/, bool /*changed*/) {}
  // The same for the document; by default told of the slot that holds it, if any.
  virtual void showChangedOf(Document& doc, bool changed);
  // Enables the file-information tool (miFileInfo).
  virtual void enableFileInfo() = 0;
  // SetPrinterStatus: the slot's printer, port and resolution in the status bar.
  virtual void setPrinterStatus(int16_t slot) = 0;
  // SetPicSize of the active document window: its canvas sized to the slot's label and zoom.
  virtual void setPicSize(int16_t slot) = 0;
  // The same for the document; by default for the slot that holds it, if any.
  virtual void setPrinterStatusOf(Document& doc);
  virtual void setPicSizeOf(Document& doc);
  // The picture and OLE control arrays of the active document window, and of the hidden tools
  // form; null when there is none.
  virtual PartControlArrays* activeWindowControls() = 0;
  virtual PartControlArrays* toolsFormControls() = 0;
  // LoadImageParts(n, 0) and RebuildImageBitmap(n) for image part n of the current slot.
  virtual void loadImagePart(int16_t partNo) = 0;
  virtual void rebuildImageBitmap(int16_t partNo) = 0;
};

// Shows nothing; a new document takes the lowest free slot and makes it current.
class NullDocumentFileHost : public DocumentFileHost {
 public:
  void setBusy(bool) override {}
  void clearSelection() override {}
  void newDocument() override;
  void setDocumentCaption(int16_t, const QString&) override {}
  void enableFileInfo() override {}
  void setPrinterStatus(int16_t) override {}
  void setPicSize(int16_t) override {}
  PartControlArrays* activeWindowControls() override { return nullptr; }
  PartControlArrays* toolsFormControls() override { return nullptr; }
  void loadImagePart(int16_t) override {}
  void rebuildImageBitmap(int16_t) override {}
};

// The host in force; never null.
DocumentFileHost& CurrentDocumentFileHost();

// The window whose picture arrays hold the slot's image and OLE pictures: the tools form for
// the open dialog's preview slot, else the active document window. May be null.
PartControlArrays* SlotPictureWindow(int16_t slot);

// Installs a host (nullptr restores the one that shows nothing) and returns the one it
// replaces. The caller keeps ownership.
DocumentFileHost* SetDocumentFileHost(DocumentFileHost* host);

}  // namespace qlt
