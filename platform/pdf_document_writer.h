#pragma once
// A PDF document of pages drawn as vectors (a page raster among them drawn over a page), written to a device the caller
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

  // Pages drawn by the caller: a recorder for each thread that draws them, whose painter's unit
  // is one dot at the document's resolution, and whose pages are added in order with
  // addRecordedPage. Text drawn on it stays text and every image is stored once for the
  // document however often it is drawn.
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

  QIODevice* device_ = nullptr;
  QSizeF points_;  // the page as the medium has it
  QSizeF dots_;    // the page as it is drawn
  int dpi_;
  QTransform pageMatrix_;
  pdf::PdfResources resources_;
  std::unique_ptr<pdf::PdfFileWriter> file_;
  int pages_ = 0;
  bool done_ = false;
  QString error_;
};

}  // namespace qlt
