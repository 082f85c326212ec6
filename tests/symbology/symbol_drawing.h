#pragma once
// Helpers of the two-dimensional drawing tests: printer pages at a resolution, symbols from the
// symbol libraries (symbology/), and pictures turned and compared.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cstring>
#include <initializer_list>

#include "platform/device_context.h"
#include "symbology/datamatrix/datamatrix_library.h"
#include "symbology/pdf417/pdf417_library.h"

namespace qlt::test {

// A printer page of width x height dots at dpi dots per inch, filled with the background, after
// draw(printer) has drawn on it.
template <typename Draw>
QImage PrinterPage(int width, int height, int dpi, const QColor& background, Draw draw) {
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(background);
  {
    QPainter painter(&page);
    draw(PrinterContext(&painter, dpi, dpi));
  }
  return page;
}

// The symbol of the data; an empty matrix when the data cannot be encoded so.
inline ModuleMatrix DataMatrixModules(const QByteArray& data, int32_t rows, int32_t columns,
                                      MatrixData kind = MatrixData::kPlain) {
  return DataMatrixSymbol(data, rows, columns, kind).value_or(ModuleMatrix());
}

inline ModuleMatrix Pdf417Modules(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                                  int16_t level) {
  return Pdf417Symbol(data, columns, rows, truncated, level).value_or(ModuleMatrix());
}

// A matrix of rows of "1" (dark) and "0" (light).
inline ModuleMatrix MatrixOf(std::initializer_list<const char*> rows) {
  const int columns = rows.size() == 0 ? 0 : static_cast<int>(std::strlen(*rows.begin()));
  ModuleMatrix matrix(static_cast<int>(rows.size()), columns);
  int r = 0;
  for (const char* row : rows) {
    for (int k = 0; k < columns; ++k) matrix.setDark(r, k, row[k] == '1');
    ++r;
  }
  return matrix;
}

inline QImage Turned(const QImage& picture, int degrees) {
  return picture.transformed(QTransform().rotate(degrees));
}

// The image as plain RGB, for comparing pictures read from files with pictures drawn.
inline QImage Rgb(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

}  // namespace qlt::test
