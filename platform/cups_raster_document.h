#pragma once
// A print job's pages as the CUPS raster that a queue's raster driver reads (a label printer's,
// for one): each page raster converted to the driver's colour space, dots and margins, as its
// PPD describes the page for the job's options, and written in a file of the caller's choice.
// A queue whose driver takes raster would otherwise rasterise a PDF page by page first.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

#include "platform/control_text_job_options.h"

namespace qlt {

// The document format of CUPS raster.
inline constexpr char kCupsRasterFormat[] = "application/vnd.cups-raster";

// Whether the driver of this PPD reads CUPS raster: a filter of the PPD takes it.
bool PpdTakesCupsRaster(const QByteArray& ppd);

class CupsRasterDocument {
 public:
  // Pages at `dpi` for the driver of the PPD file at `ppdPath` with the job's options, bound
  // for `path`. isUsable() says whether the driver's page can be written so: a colour space and
  // depth this writer makes (black dots, grey or RGB of 8 bits, or 1-bit black) at `dpi`.
  CupsRasterDocument(const QString& path, const QString& ppdPath, const QList<JobOption>& options, int dpi);
  ~CupsRasterDocument();
  CupsRasterDocument(const CupsRasterDocument&) = delete;
  CupsRasterDocument& operator=(const CupsRasterDocument&) = delete;

  bool isUsable() const;

  // Adds a page raster drawn over the whole paper at the document's resolution: what lies in
  // the driver's printable area goes to it, grey and colour halftoned where the driver prints
  // dots only. False when it could not be written (errorString() says why).
  bool addPage(const QImage& page);
  int pageCount() const { return pages_; }

  // Completes the file. False when it could not be written.
  bool commit();
  // Drops the file.
  void discard();

  QString errorString() const { return error_; }

 private:
  struct Stream;

  QString path_;
  std::unique_ptr<Stream> stream_;
  int pages_ = 0;
  QString error_;
};

}  // namespace qlt
