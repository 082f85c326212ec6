/*
 * Reads a CUPS raster file page by page through libcups. Each page header gives the paper size,
 * printable rectangle and resolution, and for 1-bit black pages the raster lines are turned into
 * an image. A short read discards every page and returns an empty list.
 */
#include "tests/support/cups_raster_pages.h"

#include <cups/raster.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <vector>

namespace qlt::test {

std::vector<CupsRasterPage> ReadCupsRaster(const QString& path) {
  std::vector<CupsRasterPage> pages;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return pages;
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_READ);
  cups_page_header2_t header{};
  while (raster != nullptr && cupsRasterReadHeader2(raster, &header) != 0) {
    CupsRasterPage page;
    page.paper = QSizeF(header.cupsPageSize[0], header.cupsPageSize[1]);
    // The imaging box is given from the bottom left as left, bottom, right, top; subtracting from
    // the page height measures it from the top. On a page 842 high, a box from bottom 20 to top
    // 800 becomes y 42 to 822.
    page.printable = QRectF(QPointF(header.cupsImagingBBox[0], header.cupsPageSize[1] - header.cupsImagingBBox[3]),
                            QPointF(header.cupsImagingBBox[2], header.cupsPageSize[1] - header.cupsImagingBBox[1]));
    page.dpi = static_cast<int>(header.HWResolution[0]);
    const bool dots = header.cupsColorSpace == CUPS_CSPACE_K && header.cupsBitsPerColor == 1;
    const int width = static_cast<int>(header.cupsWidth);
    if (dots) {
      page.dots = QImage(width, static_cast<int>(header.cupsHeight), QImage::Format_RGB32);
      page.dots.fill(Qt::white);
    }
    std::vector<unsigned char> line(header.cupsBytesPerLine);
    for (unsigned y = 0; y < header.cupsHeight; ++y) {
      // Lines are read for every page, drawn or not, so the stream stays positioned at the next
      // header.
      if (cupsRasterReadPixels(raster, line.data(), header.cupsBytesPerLine) != header.cupsBytesPerLine) {
        cupsRasterClose(raster);
        ::close(fd);
        return {};
      }
      for (int x = 0; dots && x < width; ++x) {
        // The leftmost pixel is the top bit of each byte, and a set bit is a black dot.
        if ((line[static_cast<std::size_t>(x >> 3)] & (0x80 >> (x & 7))) != 0) {
          page.dots.setPixel(x, static_cast<int>(y), qRgb(0, 0, 0));
        }
      }
    }
    pages.push_back(page);
  }
  if (raster != nullptr) cupsRasterClose(raster);
  ::close(fd);
  return pages;
}

}  // namespace qlt::test
