#pragma once
// What the document routines ask of the windows around them, answered by the print-only
// edition, which has one document and no document window: no selection, captions or canvas to
// keep; the pictures of image and OLE parts on the tools form.

#include <QPointer>

#include "render/document_file_host.h"
#include "light/tools_form.h"
#include "print/print_window_host.h"

class QLabel;

namespace qlt::light {

class LightWindow;

// The edition's one document has no window, status bar or canvas of its own to change: only
// the busy pointer, the tools form's pictures and the printer a document read takes when its
// own is gone, which is the one the edition's window chose for new documents.
class LightDocumentFileHost : public NullDocumentFileHost {
 public:
  void setBusy(bool busy) override;
  PartControlArrays* activeWindowControls() override { return &tools_; }
  PartControlArrays* toolsFormControls() override { return &tools_; }
  PrinterSetup newDocumentPrinter() override;

  // The window whose printer for new documents the reads take; none, or once it is gone: the print
  // system's default.
  void followWindow(LightWindow* window);

 private:
  ToolsForm tools_;
  QPointer<LightWindow> window_;
};

// Where a print run's file went, on the panel of the status line of the edition's window: the
// file stays named there until the next run begins. Installed for its lifetime.
class LightPrintWindowHost : public PrintWindowHost {
 public:
  explicit LightPrintWindowHost(QLabel& panel);
  ~LightPrintWindowHost() override;
  LightPrintWindowHost(const LightPrintWindowHost&) = delete;
  LightPrintWindowHost& operator=(const LightPrintWindowHost&) = delete;

  void showPrintedFile(const QString& path) override;
  // As a recovery copy of this edition, which its next start offers should it not end normally;
  // its write-back at the end takes it back.
  bool keepMovedNumbers(const Document& doc) override;
  void takeBackMovedNumbers(const Document& doc) override;

 private:
  QLabel& panel_;
  PrintWindowHost* previous_;
};

}  // namespace qlt::light
