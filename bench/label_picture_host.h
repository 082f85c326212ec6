#pragma once
// What the editor's document window gives the printer of a run: the picture arrays that hold
// the pictures of image parts. Nothing else is shown. Installs itself as the document file
// host for its lifetime.

#include <QImage>
#include <array>
#include <vector>

#include "core/document_file_host.h"
#include "core/part_control_arrays.h"

namespace qlt::bench {

class PictureArrays : public PartControlArrays {
 public:
  int imageControlCount() const override { return static_cast<int>(pictures_[0].size()); }
  void loadImageControl(int index) override;
  QImage imagePicture(ImageArray array, int index) const override;
  void setImagePicture(ImageArray array, int index, const QImage& picture) override;
  int oleControlCount() const override { return oleControls_; }
  void loadOleControl(int index) override;
  // The label holds no OLE objects.
  QImage olePicture(int) const override { return {}; }

 private:
  std::array<std::vector<QImage>, 2> pictures_{std::vector<QImage>(1), std::vector<QImage>(1)};
  int oleControls_ = 1;
};

class LabelPictureHost : public NullDocumentFileHost {
 public:
  LabelPictureHost();
  ~LabelPictureHost() override;
  LabelPictureHost(const LabelPictureHost&) = delete;
  LabelPictureHost& operator=(const LabelPictureHost&) = delete;

  PartControlArrays* activeWindowControls() override { return &window_; }
  void loadImagePart(int16_t partNo) override;
  void rebuildImageBitmap(int16_t partNo) override;

 private:
  PictureArrays window_;
  DocumentFileHost* previous_;
};

}  // namespace qlt::bench
