#include "platform/pdf_document_writer.h"

#include <QIODevice>

#include "platform/pdf/pdf_file_writer.h"

namespace qlt {

namespace {

constexpr double kPointsPerInch = 72;

// The drawing's dots onto the medium's points: turned by a quarter when the medium takes the
// page across, the drawing's top edge along the medium's left edge (-90) or right edge (90).
QTransform PageMatrix(QSizeF points, int dpi, int turn) {
  const double point = kPointsPerInch / dpi;
  const double width = points.width() / point;   // the medium, in dots
  const double height = points.height() / point;
  QTransform turned;
  if (turn == -90) {
    turned = QTransform(0, -1, 1, 0, 0, height);
  } else if (turn == 90) {
    turned = QTransform(0, 1, -1, 0, width, 0);
  }
  return turned * QTransform(point, 0, 0, -point, 0, points.height());
}

}  // namespace

PdfDocumentWriter::PdfDocumentWriter(QIODevice* device, QSizeF pagePoints, int dpi, int turn)
    : device_(device), points_(pagePoints), dpi_(dpi) {
  dots_ = points_ * (dpi / kPointsPerInch);
  if (turn == 90 || turn == -90) dots_.transpose();
  pageMatrix_ = PageMatrix(points_, dpi, turn);
}

PdfDocumentWriter::~PdfDocumentWriter() {
  if (!done_) discard();
}

bool PdfDocumentWriter::open() {
  if (file_) return true;
  if (done_ || !error_.isEmpty()) return false;
  if (device_ == nullptr || dpi_ <= 0) {
    error_ = QStringLiteral("The PDF document has nowhere to go.");
    return false;
  }
  file_ = std::make_unique<pdf::PdfFileWriter>(device_, points_, QByteArrayLiteral("Quillet"), resources_.deflater());
  return true;
}

bool PdfDocumentWriter::write(const pdf::PdfPage& page) {
  if (!open()) return false;
  if (!file_->addPage(page)) {
    error_ = QStringLiteral("A new PDF page could not be started.");
    return false;
  }
  ++pages_;
  return true;
}

std::unique_ptr<pdf::PdfPageRecorder> PdfDocumentWriter::makeRecorder() {
  return std::make_unique<pdf::PdfPageRecorder>(resources_, dots_, dpi_, pageMatrix_);
}

bool PdfDocumentWriter::addRecordedPage(const pdf::PdfPage& page) {
  if (done_) return false;
  return write(page);
}

bool PdfDocumentWriter::commit() {
  if (done_) return false;
  if (pages_ == 0 || !error_.isEmpty()) {
    if (error_.isEmpty()) error_ = QStringLiteral("The document has no pages.");
    discard();
    return false;
  }
  const bool finished = file_->finish();
  if (!finished) error_ = QStringLiteral("The PDF document could not be completed.");
  file_.reset();
  done_ = true;
  return finished;
}

void PdfDocumentWriter::discard() {
  file_.reset();
  done_ = true;
}

}  // namespace qlt
