#pragma once
// Small helpers of the 2D symbol tests: matrices drawn for the readers, texts printed in
// failure messages.

#include <QImage>
#include <QPainter>
#include <QString>
#include <ostream>

#include "symbology/matrix/matrix_picture.h"
#include "symbology/matrix/module_matrix.h"

namespace qlt::test {

// Square modules of 4 dots with a white margin of the given modules.
inline QImage Picture(const ModuleMatrix& matrix, int quietZone = 4) {
  return DrawModuleMatrix(matrix, 4, quietZone);
}

// A picture with a white margin of the given dots around it.
inline QImage WithMargin(const QImage& picture, int margin) {
  QImage framed(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_RGB32);
  framed.fill(Qt::white);
  QPainter(&framed).drawImage(margin, margin, picture);
  return framed;
}

}  // namespace qlt::test

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
