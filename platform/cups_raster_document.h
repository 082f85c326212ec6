#pragma once
// A print job's pages as the CUPS raster that a queue's raster driver reads (a label printer's,
// for one): each page raster turned onto the driver's page when it is printed across the
// medium, converted to the driver's colour space, dots and margins, as its PPD describes the
// page for the job's options, and written to a device of the caller's. A queue whose driver
// takes raster would otherwise rasterise a PDF page by page first.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;

#include "platform/control_text_job_options.h"

namespace qlt {

// The document format of CUPS raster.
inline constexpr char kCupsRasterFormat[] = "application/vnd.cups-raster";

// Whether the driver of this PPD reads CUPS raster: a filter of the PPD takes it.
bool PpdTakesCupsRaster(const QByteArray& ppd);

// How a page printed across its medium (landscape) is turned onto the medium, in degrees
// clockwise as the page is seen: -90 (its top to the medium's left edge) unless the PPD says
// its driver turns landscape pages the other way (`*LandscapeOrientation: Minus90`), 90.
int LandscapeTurn(const QByteArray& ppd);

// No label medium is longer than this on either side: a driver's page beyond it is refused.
inline constexpr double kLongestMediumMillimetres = 2000;

class CupsRasterDocument {
 public:
  // Pages at `dpi` for the driver of queue `queue` (its PPD `ppd`) with the job's options,
  // written to `output` (the caller's, open for writing, watched by the caller for failed
  // writes), each turned by `turn` degrees (0, 90 or -90, see LandscapeTurn) onto the driver's
  // page. isUsable() says whether the driver's page can be written so: a colour space and depth
  // this writer makes (black dots, grey or RGB of 8 bits, or 1-bit black) at `dpi`. A driver
  // page larger than any medium is refused with errorString().
  CupsRasterDocument(QIODevice* output, const QByteArray& ppd, const QList<JobOption>& options, int dpi, int turn,
                     const QString& queue);
  ~CupsRasterDocument();
  CupsRasterDocument(const CupsRasterDocument&) = delete;
  CupsRasterDocument& operator=(const CupsRasterDocument&) = delete;

  bool isUsable() const;
  // The driver's page (its printable area) in dots; empty when it is not usable.
  QSize driverPage() const;

  // Adds a page raster drawn over the whole paper at the document's resolution: what lies in
  // the driver's printable area goes to it, grey and colour halftoned where the driver prints
  // dots only. False when it could not be written (errorString() says why).
  bool addPage(const QImage& page);
  int pageCount() const { return pages_; }

  // Completes the raster on the output. False when it could not be written.
  bool commit();
  // Drops the raster; what was written to the output stays the caller's to drop.
  void discard();

  QString errorString() const { return error_; }

 private:
  struct Stream;

  std::unique_ptr<Stream> stream_;
  int turn_ = 0;
  int pages_ = 0;
  QString error_;
};

}  // namespace qlt
