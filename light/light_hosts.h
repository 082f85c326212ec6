#pragma once
// What the document routines ask of the windows around them, answered by the print-only
// edition, which has one document in slot 0 and no document window: no selection, captions or
// canvas to keep; the pictures of image and OLE parts on the tools form.

#include "core/document_file_host.h"
#include "light/tools_form.h"

namespace qlt::light {

class LightDocumentFileHost : public DocumentFileHost {
 public:
  void setBusy(bool busy) override;
  void clearSelection() override {}
  // The document always goes into slot 0.
  void newDocument() override;
  void setDocumentCaption(int16_t, const QString&) override {}
  void enableFileInfo() override {}
  void setPrinterStatus(int16_t) override {}
  void setPicSize(int16_t) override {}
  PartControlArrays* activeWindowControls() override { return &tools_; }
  PartControlArrays* toolsFormControls() override { return &tools_; }
  void loadImagePart(int16_t partNo) override;
  void rebuildImageBitmap(int16_t partNo) override;

 private:
  ToolsForm tools_;
};

}  // namespace qlt::light
