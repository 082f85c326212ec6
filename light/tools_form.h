#pragma once
// frmTools of the print-only edition: the hidden form whose picture and OLE arrays stand in for
// the document windows the edition does not have. The image parts' pictures live in the
// document's picture store; the OLE pictures are never given one, so OLE parts draw nothing.

#include "core/part_control_arrays.h"

namespace qlt::light {

class ToolsForm : public PartControlArrays {
 public:
  int imageControlCount() const override { return imageControls_; }
  void loadImageControl(int index) override;
  int oleControlCount() const override { return oleControls_; }
  void loadOleControl(int index) override;
  QImage olePicture(int) const override { return {}; }

 private:
  int imageControls_ = 1;
  int oleControls_ = 1;
};

}  // namespace qlt::light
