#pragma once
// A white picture box whose image is drawn on by code and shown as it stands: the layout
// preview of the page set-up dialog.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace qlt {

class PreviewPicture : public QWidget {
 public:
  explicit PreviewPicture(QWidget* parent = nullptr);

  // Resizes the box and its image to `pixels`, clears the image to white and returns it for
  // drawing; the box shows what is drawn once control returns to the event loop. The image
  // has the screen resolution of the dialog's layout (one pixel = 15 twips).
  QImage& reset(const QSize& pixels);

  const QImage& image() const { return image_; }

  // The part of the box that is printed (pixels): what lies outside, the driver's margins, is
  // shown shaded over the image. The whole box when not set.
  void setPrintable(const QRect& pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QRect printable_;
};

}  // namespace qlt
