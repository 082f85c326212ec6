/*
 * Makes in-memory pictures: JPEG photos with seeded per-pixel noise and a PNG drawing in colour
 * bands. It lists the picture labels that use them and writes each label as an A4 document with
 * its pictures stored as bytes. The pictures are made once and shared among the labels that use
 * them.
 */
#include "bench/picture_label_documents.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>

#include "bench/label_parts.h"
#include "core/document.h"
#include "platform/pdf_printer.h"
#include "render/image_part_pictures.h"

namespace qlt::bench {

namespace {

constexpr double kA4Width = 210;  // mm
constexpr double kA4Height = 297;
constexpr int kGrain = 24;        // how far a photo's pixels stray from its colour, each way
constexpr int kBandPixels = 200;

// JPEG is written at quality 90; other formats use the writer's default. A failed write gives an
// empty array.
QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (qstrcmp(format, "jpeg") == 0) writer.setQuality(90);
  return writer.write(picture) ? bytes : QByteArray();
}

int Strayed(int value, uint32_t random) {
  // random % 49 - 24 spans -24 to 24; value 250 with random 60 gives 250 + 11 - 24 = 237, clamped
  // to 0 to 255.
  return std::clamp(value + static_cast<int>(random % (2 * kGrain + 1)) - kGrain, 0, 255);
}

PartsRec PicturePart(const QString& name, double x, double y, double w, double h, const QByteArray& picture) {
  PartsRec part = NewPart(PartKind::kImage, name, x, y, w, h);
  part.embedded = picture;
  return part;
}

}  // namespace

QByteArray CameraPhotoJpeg(QSize size, QColor colour) {
  QImage photo(size, QImage::Format_RGB32);
  // A fixed seed makes every call give the same bytes for the same size and colour.
  uint32_t random = 12345;
  for (int y = 0; y < photo.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) {
      // A linear congruential step; each channel then takes its own bits of the result.
      random = random * 1664525u + 1013904223u;
      row[x] = qRgb(Strayed(colour.red(), random >> 8), Strayed(colour.green(), random >> 16),
                    Strayed(colour.blue(), random >> 24));
    }
  }
  return Encoded(photo, "jpeg");
}

QByteArray DrawingPng(QSize size, QColor colour) {
  QImage drawing(size, QImage::Format_RGB32);
  for (int y = 0; y < drawing.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(drawing.scanLine(y));
    // Every fourth band of 200 pixels is white: x from 600 to 799, then 1400 to 1599.
    for (int x = 0; x < drawing.width(); ++x) row[x] = (x / kBandPixels) % 4 == 3 ? qRgb(255, 255, 255) : colour.rgb();
  }
  return Encoded(drawing, "png");
}

LabelPictures MakeLabelPictures() {
  return {CameraPhotoJpeg({4000, 6000}, kPhoto24Colour), CameraPhotoJpeg({4000, 3000}, kPhoto12Colour),
          DrawingPng({6000, 4000}, kDrawingColour)};
}

std::vector<PictureLabel> OrdinaryPictureLabels(const LabelPictures& pictures) {
  return {
      {QStringLiteral("photo_of_size_0"), {PicturePart(QStringLiteral("PHOTO"), 10, 10, 0, 0, pictures.photo24)}},
      {QStringLiteral("photo_logo_5cm"),
       {PicturePart(QStringLiteral("LOGO"), 10, 10, 50.0 * 2 / 3, 50, pictures.photo24)}},
      {QStringLiteral("png_logo_5cm"), {PicturePart(QStringLiteral("LOGO"), 10, 10, 50, 50.0 * 2 / 3, pictures.drawing)}},
      {QStringLiteral("a4_photo"), {PicturePart(QStringLiteral("PHOTO"), 10, 6, 190, 285, pictures.photo24)}},
      {QStringLiteral("a4_two_photos"),
       {PicturePart(QStringLiteral("PHOTO1"), 10, 6, 190, 142.5, pictures.photo12),
        PicturePart(QStringLiteral("PHOTO2"), 10, 148.5, 190, 142.5, pictures.photo12)}},
  };
}

bool WritePictureLabel(const PictureLabel& label, const QString& path) {
  Document doc;
  StartDocument(doc, label.name);
  SetRollPage(doc, PdfPrinter::name(), kA4Width, kA4Height);
  for (const PartsRec& picture : label.parts) {
    PartsRec part = picture;
    // The part's index within the label, 0 or 1, serves as its picture number.
    part.iImageNo = static_cast<int16_t>(&picture - label.parts.data());
    const int16_t n = Append(doc, part);
    // A full list fails the label before anything is saved.
    if (n < 0) return false;
    // The bytes named as a document stores them; decoded by whoever opens the document.
    TakePictureBytes(doc, n, picture.embedded);
  }
  return SaveBenchDocument(doc, path);
}

}  // namespace qlt::bench
