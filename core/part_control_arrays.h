#pragma once
// What a window that shows a document's parts offers the document model: its arrays of
// picture controls for image parts (picDefImage and picDispImage, one element per iImageNo),
// which show the pictures of the document's picture store, and of OLE containers (OLECtrl and
// picOLEImage, one element per iOleNo). The document window and the hidden tools form
// implement it; element 0 of each array always exists.

#include <QImage>

namespace qlt {

class PartControlArrays {
 public:
  virtual ~PartControlArrays() = default;

  // Elements of picDefImage (picDispImage has as many).
  virtual int imageControlCount() const = 0;
  // Loads element `index` of picDefImage and of picDispImage.
  virtual void loadImageControl(int index) = 0;

  // Elements of OLECtrl (picOLEImage has as many).
  virtual int oleControlCount() const = 0;
  // Loads element `index` of OLECtrl and of picOLEImage.
  virtual void loadOleControl(int index) = 0;
  // The picture of its object that element `index` of picOLEImage holds (the tools form: of
  // OLECtrl); null when it holds none or does not exist.
  virtual QImage olePicture(int index) const = 0;
};

}  // namespace qlt
