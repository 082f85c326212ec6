#include "platform/pdf_document_writer.h"

#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace qlt {

PdfDocumentWriter::PdfDocumentWriter(const QString& path, const QPageSize& pageSize, int dpi)
    : path_(path), pageSize_(pageSize), dpi_(dpi) {}

PdfDocumentWriter::PdfDocumentWriter(QIODevice* device, const QPageSize& pageSize, int dpi)
    : pageSize_(pageSize), dpi_(dpi), device_(device) {}

PdfDocumentWriter::~PdfDocumentWriter() {
  if (!done_) discard();
}

bool PdfDocumentWriter::open() {
  if (device_ == nullptr) {
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
      error_ = file_->errorString();
      file_.reset();
      return false;
    }
  }
  writer_ = std::make_unique<QPdfWriter>(device_ != nullptr ? device_ : file_.get());
  writer_->setCreator(QStringLiteral("Quillet"));
  writer_->setResolution(dpi_);
  writer_->setPageSize(pageSize_);
  writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) {
    error_ = QStringLiteral("The PDF document could not be started.");
    return false;
  }
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_->setRenderHint(QPainter::LosslessImageRendering, true);
  return true;
}

bool PdfDocumentWriter::startPage() {
  if (done_ || !error_.isEmpty()) return false;
  if (pages_ == 0) {
    if (!open()) return false;
  } else if (!writer_->newPage()) {
    error_ = QStringLiteral("A new PDF page could not be started.");
    return false;
  }
  ++pages_;
  return true;
}

bool PdfDocumentWriter::checkFile() {
  if (!file_ || file_->error() == QFileDevice::NoError) return true;
  error_ = file_->errorString();
  return false;
}

bool PdfDocumentWriter::addPage(const QImage& page) {
  if (!startPage()) return false;
  painter_->drawImage(QRect(0, 0, writer_->width(), writer_->height()), page);
  return checkFile();
}

QPainter* PdfDocumentWriter::beginVectorPages() {
  if (pages_ != 0 || !startPage()) return nullptr;
  return painter_.get();
}

bool PdfDocumentWriter::nextVectorPage() { return pages_ != 0 && startPage() && checkFile(); }

void PdfDocumentWriter::close() {
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  writer_.reset();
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
  if (file_ && !file_->commit()) {
    error_ = file_->errorString();
    file_.reset();
    return false;
  }
  file_.reset();
  return true;
}

void PdfDocumentWriter::discard() {
  close();
  if (file_) file_->cancelWriting();
  file_.reset();
  done_ = true;
}

}  // namespace qlt
