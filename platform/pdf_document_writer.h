#pragma once
// A PDF document of page rasters or of pages drawn as vectors, written to a file of the caller's
// choice through a temporary file beside it (the file appears, complete, only when the
// document is committed, and an older file of that name stays untouched until then), or to a
// device the caller opened and completes itself. Its pages are exactly of the size asked for
// (a PDF writer of its own would round them to whole points), and may be drawn turned by a
// quarter onto a page of the medium's shape, as a label printed across its medium is.

#include <QImage>
#include <QPageSize>
#include <QString>
#include <memory>

class QIODevice;
class QPainter;
class QPdfWriter;
class QSaveFile;

namespace qlt {

class PdfDocumentWriter {
 public:
  // Pages of `pageSize` at `dpi` dots per inch, bound for `path`. With a `turn` of 90 or -90
  // degrees (clockwise, see LandscapeTurn) what is drawn is laid out on the page turned back:
  // pages and painter have `pageSize`'s width and height exchanged.
  PdfDocumentWriter(const QString& path, const QPageSize& pageSize, int dpi, int turn = 0);
  // Pages written to `device`, which stays the caller's: commit() only ends the document on
  // it, and the caller watches the device for failed writes.
  PdfDocumentWriter(QIODevice* device, const QPageSize& pageSize, int dpi);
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

  // Completes the document and moves it into place. False (and no file) on failure.
  bool commit();
  // Drops the document; the temporary file goes, the target is not touched.
  void discard();

  QString errorString() const { return error_; }

 private:
  bool open();
  // The painter's drawing as the caller sees it: its unit a dot, its page the one drawn, turned
  // and placed on the exact page.
  void placeDrawing();
  // Starts the next page: the first opens the document. False on failure.
  bool startPage();
  bool checkFile();
  void close();

  QString path_;
  QPageSize pageSize_;
  int dpi_;
  int turn_ = 0;
  std::unique_ptr<QIODevice> exactPages_;  // what the writer writes to, its page sizes made exact
  std::unique_ptr<QSaveFile> file_;  // the file of `path_`; none for a caller's device
  QIODevice* device_ = nullptr;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  int pages_ = 0;
  bool done_ = false;
  QString error_;
};

}  // namespace qlt
