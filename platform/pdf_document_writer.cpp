#include "platform/pdf_document_writer.h"

#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <QPainter>
#include <QPdfWriter>

namespace qlt {

namespace {

// A number of points as exact as it fits in the place of `rounded`, a whole number of points
// written as the PDF writer writes it ("176.000000"), so that the file keeps its offsets.
QByteArray ExactNumber(double exact, const QByteArray& rounded) {
  const qsizetype whole = QByteArray::number(static_cast<qint64>(exact)).size();
  const int decimals = static_cast<int>(std::max<qsizetype>(1, rounded.size() - whole - 1));
  QByteArray text = QByteArray::number(exact, 'f', decimals);
  return text.size() == rounded.size() ? text : rounded;
}

// Passes what the PDF writer writes on to `target`, with the page boxes that it rounds to
// whole points given their exact size instead. The writer writes a page's dictionary in one
// piece, so the box is never split between two writes.
class ExactPageBoxes : public QIODevice {
 public:
  ExactPageBoxes(QIODevice* target, QSize rounded, QSizeF exact) : target_(target) {
    const QByteArray width = QByteArray::number(static_cast<double>(rounded.width()), 'f');
    const QByteArray height = QByteArray::number(static_cast<double>(rounded.height()), 'f');
    from_ = "/MediaBox [0 0 " + width + ' ' + height + ']';
    to_ = "/MediaBox [0 0 " + ExactNumber(exact.width(), width) + ' ' + ExactNumber(exact.height(), height) + ']';
    open(QIODevice::WriteOnly);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override {
    QByteArray bytes(data, length);
    if (from_ != to_) bytes.replace(from_, to_);
    return target_->write(bytes) == length ? length : -1;
  }

 private:
  QIODevice* target_;
  QByteArray from_;
  QByteArray to_;
};

}  // namespace

PdfDocumentWriter::PdfDocumentWriter(QIODevice* device, QSizeF pagePoints, int dpi, int turn)
    : points_(pagePoints), dpi_(dpi), turn_(turn), device_(device) {}

PdfDocumentWriter::~PdfDocumentWriter() {
  if (!done_) discard();
}

bool PdfDocumentWriter::open() {
  if (device_ == nullptr) {
    error_ = QStringLiteral("The PDF document has nowhere to go.");
    return false;
  }
  // The writer's own page is the nearest it holds; its box is made exact as it is written.
  const QPageLayout layout(QPageSize(points_, QPageSize::Point, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  exactPages_ = std::make_unique<ExactPageBoxes>(device_, layout.fullRectPoints().size(), points_);
  writer_ = std::make_unique<QPdfWriter>(exactPages_.get());
  writer_->setCreator(QStringLiteral("Quillet"));
  writer_->setResolution(dpi_);
  writer_->setPageLayout(layout);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) {
    error_ = QStringLiteral("The PDF document could not be started.");
    return false;
  }
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_->setRenderHint(QPainter::LosslessImageRendering, true);
  placeDrawing();
  return true;
}

void PdfDocumentWriter::placeDrawing() {
  // The writer turns its pages upside up from their rounded height: what is drawn moves by
  // the difference to lie under the exact page's top edge.
  const double rounded = writer_->pageLayout().fullRectPoints().height();
  const double exact = points_.height();
  const double dotsPerPoint = dpi_ / 72.0;
  painter_->resetTransform();
  painter_->translate(0, (rounded - exact) * dotsPerPoint);
  const double width = exact * dotsPerPoint;
  const double height = points_.width() * dotsPerPoint;
  if (turn_ == -90) {
    // The drawing's top edge along the page's left edge.
    painter_->translate(0, width);
    painter_->rotate(-90);
  } else if (turn_ == 90) {
    painter_->translate(height, 0);
    painter_->rotate(90);
  }
}

bool PdfDocumentWriter::startPage() {
  if (done_ || !error_.isEmpty()) return false;
  if (pages_ == 0) {
    if (!open()) return false;
  } else if (!writer_->newPage()) {
    error_ = QStringLiteral("A new PDF page could not be started.");
    return false;
  } else {
    placeDrawing();
  }
  ++pages_;
  return true;
}

bool PdfDocumentWriter::addPage(const QImage& page) {
  if (!startPage()) return false;
  const QSizeF dots = points_ * (dpi_ / 72.0);
  painter_->drawImage(QRectF(QPointF(0, 0), turn_ == 0 ? dots : dots.transposed()), page);
  return true;
}

QPainter* PdfDocumentWriter::beginVectorPages() {
  if (pages_ != 0 || !startPage()) return nullptr;
  return painter_.get();
}

bool PdfDocumentWriter::nextVectorPage() { return pages_ != 0 && startPage(); }

void PdfDocumentWriter::close() {
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  writer_.reset();
  exactPages_.reset();
}

bool PdfDocumentWriter::commit() {
  if (done_) return false;
  if (pages_ == 0 || !error_.isEmpty()) {
    if (error_.isEmpty()) error_ = QStringLiteral("The document has no pages.");
    discard();
    return false;
  }
  close();
  done_ = true;
  return true;
}

void PdfDocumentWriter::discard() {
  close();
  done_ = true;
}

}  // namespace qlt
