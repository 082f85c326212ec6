#pragma once
// Helpers of the two-dimensional drawing tests: printer pages at a resolution, module bytes from
// the symbol libraries (platform/symbols2d), and the module area of a drawing cut out for comparison.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <vector>

#include "platform/device_context.h"
#include "platform/symbols2d/datamatrix_library.h"
#include "platform/symbols2d/pdf417_library.h"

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

struct MatrixModules {
  MatrixSize size;
  std::vector<char> bytes;  // empty when the data cannot be encoded so
};

inline MatrixModules DataMatrixModules(const QByteArray& data, int32_t rows, int32_t columns) {
  MatrixModules m{GetMatrixSize(data, rows, columns), {}};
  m.bytes.resize(static_cast<size_t>(m.size.columns) * static_cast<size_t>(m.size.rows));
  if (m.bytes.empty() || GetMatrixImage(data, rows, columns, m.bytes) != 0) m.bytes.clear();
  return m;
}

struct PdfModules {
  PdfSize size;
  std::vector<char> bytes;
};

inline PdfModules Pdf417Modules(const QByteArray& data, int16_t columns, int16_t rows, int16_t truncated,
                                int16_t level) {
  PdfModules m{GetPdfSize(data, columns, rows, truncated, level), {}};
  m.bytes.resize(static_cast<size_t>(m.size.columns) * static_cast<size_t>(m.size.rows) * 16);
  if (m.bytes.empty() || GetPdfImage(data, columns, rows, truncated, level, m.bytes) != 0) m.bytes.clear();
  return m;
}

inline QImage Turned(const QImage& picture, int degrees) {
  return picture.transformed(QTransform().rotate(degrees));
}

// The image as plain RGB, for comparing pictures read from files with pictures drawn.
inline QImage Rgb(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

}  // namespace qlt::test
