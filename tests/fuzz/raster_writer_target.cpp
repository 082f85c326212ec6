// A queue's PPD driver as the CUPS raster writer reads it: whatever page the driver describes,
// the writer takes it within a medium's size or refuses it, and writes a page into it without
// writing past its buffers.

#include <QBuffer>
#include <QImage>

#include "platform/cups_raster_document.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {

namespace {

// Pages are written only up to this many dots: a medium's page at the largest is written well
// enough by the tests, and each run must stay quick.
constexpr qint64 kMostDotsWritten = qint64{1} << 22;

}  // namespace

void RasterWriterTarget(QByteArrayView bytes) {
  const FuzzRun run;
  const QByteArray ppd(bytes.data(), bytes.size());
  QImage page(160, 90, QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setPixel(3, 4, qRgb(0, 0, 0));
  page.setPixel(100, 50, qRgb(128, 128, 128));
  for (const int dpi : {203, 300}) {
    for (const int turn : {0, -90}) {
      QBuffer raster;
      raster.open(QIODevice::WriteOnly);
      CupsRasterDocument document(&raster, ppd, {}, dpi, turn, QStringLiteral("Fuzz"));
      const QSize driverPage = document.driverPage();
      if (!document.isUsable() || qint64{driverPage.width()} * driverPage.height() > kMostDotsWritten) continue;
      if (document.addPage(page)) document.commit();
    }
  }
}

}  // namespace qlt::fuzz
