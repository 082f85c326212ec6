#pragma once
// What the editing commands need of the document window they act on, beyond what the part
// dialogs use: its document (through which they say what they erase and redraw), the whole
// canvas painted again, the point of the last right click on empty canvas, the tools that follow the selection and the clipboards, and the
// pictures of a part made again at once (which sizes the part). The editor's document window
// implements it; tests give a window of their own.

#include <QPointF>
#include <cstdint>

#include "dialogs/document_window.h"

namespace qlt {

class Document;
class PartsClipboard;

class CommandWindow : public DocumentWindow {
 public:
  // The document the window shows, which the commands change.
  Document& document() override = 0;
  // The canvas cleared and every part of the document drawn again (Cls, RedrawLayout).
  virtual void RepaintLayout() = 0;
  // The canvas point (twips) of the last right click on empty canvas.
  virtual QPointF RightClickPoint() const = 0;
  // StartMenuEnabled: the selection and paste tools brought up to date.
  virtual void SelectionToolsChanged() = 0;
  // The out-of-date pictures of part n of the document made again, which sizes the
  // part: a barcode or 2D code whose picture data was emptied, a dot-font text marked for it.
  virtual void PreparePartPicture(int16_t n) = 0;
  // The clipboard of parts the window copies to and pastes from: its main window's; by default
  // one that the windows without a main window share.
  virtual PartsClipboard& clipboard();
};

}  // namespace qlt
