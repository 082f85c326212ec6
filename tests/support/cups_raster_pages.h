#pragma once
// CUPS raster files (what a queue's raster driver reads) read back page by page: the page's
// size and printable area as its header states them, and its dots as a picture.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace qlt::test {

struct CupsRasterPage {
  QSizeF paper;     // points
  QRectF printable; // points from the paper's top left corner
  int dpi = 0;
  QImage dots;      // the printable area, dark dots black; null when the colour space is not read
};

// Every page of the file; empty when it cannot be read as CUPS raster.
std::vector<CupsRasterPage> ReadCupsRaster(const QString& path);

}  // namespace qlt::test
