#pragma once
// A PDF document of page rasters or of pages drawn as vectors, written to a device the caller
// opened and completes itself (a file that takes its name only complete, a print job's unnamed
// file). Its pages are exactly of the size asked for, and may be drawn turned by a quarter onto
// a page of the medium's shape, as a label printed across its medium is. Pages may be drawn on
// several threads at once, each on a recorder of its own, and are then added in order.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/pdf/pdf_page.h"
#include "platform/pdf/pdf_page_recorder.h"
#include "platform/pdf/pdf_resources.h"

class QIODevice;
class QPainter;

namespace qlt {

namespace pdf {
class PdfFileWriter;
}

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

  // Pages drawn elsewhere: a recorder for each thread that draws them (its painter as
  // beginVectorPages' painter is), whose pages are added in order with addRecordedPage. A
  // document takes pages one way only: from recorders, from beginVectorPages or as rasters.
  std::unique_ptr<pdf::PdfPageRecorder> makeRecorder();
  bool addRecordedPage(const pdf::PdfPage& page);

  int pageCount() const { return pages_; }

  // Completes the document. False on failure.
  bool commit();
  // Drops the document; what was written to the device stays the caller's to drop.
  void discard();

  QString errorString() const { return error_; }

 private:
  // The file, opened at the first page; false on failure.
  bool open();
  bool write(const pdf::PdfPage& page);
  // The page being drawn through beginVectorPages goes to the file.
  bool takeVectorPage();

  QIODevice* device_ = nullptr;
  QSizeF points_;  // the page as the medium has it
  QSizeF dots_;    // the page as it is drawn
  int dpi_;
  QTransform pageMatrix_;
  pdf::PdfResources resources_;
  std::unique_ptr<pdf::PdfFileWriter> file_;
  std::unique_ptr<pdf::PdfPageRecorder> recorder_;  // beginVectorPages' and the rasters'
  bool vectorPageOpen_ = false;
  int pages_ = 0;
  bool done_ = false;
  QString error_;
};

}  // namespace qlt
