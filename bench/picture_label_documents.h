#pragma once
// Labels of pictures as users make them: camera photos and logos on an A4 label, written as
// documents. The pictures are made when asked for (a camera photo is megabytes), once, and
// shared by every label that shows them. The print benchmark of pictures writes them for both
// builds it compares; the light tests print each and find its pictures in the PDF.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <vector>

#include "core/parts_rec.h"

namespace qlt::bench {

// A camera photo of `size` pixels as a JPEG file: grain around `colour`, so that it is as costly
// to decode as a photo and its colour shows wherever it is printed.
QByteArray CameraPhotoJpeg(QSize size, QColor colour);

// A drawing of `size` pixels as a PNG file: bands of `colour` and white, 200 pixels wide.
QByteArray DrawingPng(QSize size, QColor colour);

// The pictures the labels show.
struct LabelPictures {
  QByteArray photo24;  // 4000 x 6000, a 24-megapixel camera's, held upright
  QByteArray photo12;  // 4000 x 3000, a 12-megapixel camera's
  QByteArray drawing;  // 6000 x 4000, a PNG
};
LabelPictures MakeLabelPictures();

// The colour each picture shows.
inline const QColor kPhoto24Colour{30, 110, 200};
inline const QColor kPhoto12Colour{200, 80, 30};
inline const QColor kDrawingColour{40, 150, 60};

// One label of the A4 page: its file name and its image parts (named "PHOTO", "PHOTO1", "LOGO"
// ...), each holding its picture's bytes.
struct PictureLabel {
  QString name;
  std::vector<PartsRec> parts;
};

// The labels: a 24-megapixel photo as a new part of size 0 takes it; a 5 cm logo of that photo
// and of the PNG; the photo over an A4 label (190 x 285 mm); two 12-megapixel photos covering
// it (190 x 142.5 mm each).
std::vector<PictureLabel> OrdinaryPictureLabels(const LabelPictures& pictures);

// Writes the label as a document of one A4 label a page on the built-in PDF printer; false
// when it could not be written.
bool WritePictureLabel(const PictureLabel& label, const QString& path);

}  // namespace qlt::bench
