#pragma once
// A PDF document of page rasters or of pages drawn as vectors, written to a device the caller
// opened and completes itself (a file that takes its name only complete, a print job's unnamed
// file). Its pages are exactly of the size asked for (a PDF writer of its own would round them to
// whole points, and a QPageSize takes a size whose whole points are a standard paper's for that
// paper), and may be drawn turned by a quarter onto a page of the medium's shape, as a label
// printed across its medium is.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

class QIODevice;
class QPainter;
class QPdfWriter;

namespace qlt {

class PdfDocumentWriter {
 public:
  // Pages of `pagePoints` (width and height in points) at `dpi` dots per inch written to
  // `device`, which stays the caller's: commit() only ends the document on it, and the caller
  // watches the device for failed writes. With a `turn` of 90 or -90 degrees (clockwise, see
  // LandscapeTurn) what is drawn is laid out on the page turned back: pages and painter have
  // `pagePoints`' width and height exchanged.
  PdfDocumentWriter(QIODevice* device, QSizeF pagePoints, int dpi, int turn = 0);
  ~PdfDocumentWriter();
  PdfDocumentWriter(const PdfDocumentWriter&) = delete;
  PdfDocumentWriter& operator=(const PdfDocumentWriter&) = delete;

  // Draws the raster over the whole of a new page, without smoothing or lossy compression so
  // that bars keep their dots.
  bool addPage(const QImage& page);
  // Pages drawn by the caller: the painter on the first page, its unit one dot at the
  // document's resolution; null on failure. Text drawn on it stays text and every image is
  // stored once however often it is drawn.
  QPainter* beginVectorPages();
  bool nextVectorPage();
  int pageCount() const { return pages_; }

  // Completes the document. False on failure.
  bool commit();
  // Drops the document; what was written to the device stays the caller's to drop.
  void discard();

  QString errorString() const { return error_; }

 private:
  bool open();
  // The painter's drawing as the caller sees it: its unit a dot, its page the one drawn, turned
  // and placed on the exact page.
  void placeDrawing();
  // Starts the next page: the first opens the document. False on failure.
  bool startPage();
  void close();

  QSizeF points_;
  int dpi_;
  int turn_ = 0;
  std::unique_ptr<QIODevice> exactPages_;  // what the writer writes to, its page sizes made exact
  QIODevice* device_ = nullptr;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
  bool done_ = false;
  QString error_;
};

}  // namespace qlt
