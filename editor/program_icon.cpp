/*
 * Paints the icon at any pixel size by scaling a fixed 64-unit grid. It then collects six such
 * renderings into one QIcon, so each size offered is drawn at that size rather than scaled from a
 * single bitmap.
 */
#include "editor/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qlt {

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 64 x 64 grid.
  painter.scale(size / 64.0, size / 64.0);
  QPainterPath label;
  label.addRoundedRect(QRectF(6, 10, 52, 44), 6, 6);
  painter.fillPath(label, Qt::white);
  // Clipping to the rounded outline keeps the blue band's upper corners rounded like the label.
  painter.setClipPath(label);
  painter.fillRect(QRectF(6, 10, 52, 12), QColor(30, 90, 170));
  painter.setClipping(false);
  painter.setPen(QPen(QColor(60, 60, 60), 2));
  painter.drawPath(label);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 40, 40));
  // These are alternating bar and gap widths, starting with a bar, at 1.4 grid units each; they
  // sum to 28, so the pattern runs 39.2 units, from x 13 to 52.2, inside the label's right edge at
  // 58.
  const double widths[] = {2, 1, 3, 1, 1, 2, 4, 1, 2, 1, 1, 3, 2, 1, 3};
  double x = 13;
  bool bar = true;
  for (const double width : widths) {
    if (bar) painter.drawRect(QRectF(x, 28, width * 1.4, 18));
    x += width * 1.4;
    bar = !bar;
  }
  painter.end();
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace qlt
