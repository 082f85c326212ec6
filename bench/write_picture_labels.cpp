// Writes the documents the picture print benchmark prints (bench/picture_labels.py), into a
// folder: the ordinary picture labels of picture_label_documents.h, each as <name>.qlt, and
// forty_pictures.qlt, forty image parts 10 cm square of one 8000 x 8000 grey PNG overlapping on
// an A4 label, the label that once took 71 s and 7.6 GB to open.
//
//   write_picture_labels <folder>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "bench/label_parts.h"
#include "bench/picture_label_documents.h"
#include "core/document.h"
#include "platform/resources.h"

namespace {

constexpr int kFortySide = 8000;
constexpr int kFortyParts = 40;

// The grey picture of the forty: white with its top-left quarter black.
QByteArray FortySquarePng() {
  QImage picture(kFortySide, kFortySide, QImage::Format_Grayscale8);
  for (int y = 0; y < kFortySide; ++y) {
    uchar* row = picture.scanLine(y);
    std::memset(row, 0xff, kFortySide);
    if (y < kFortySide / 2) std::memset(row, 0, kFortySide / 2);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return picture.save(&buffer, "png") ? bytes : QByteArray();
}

qlt::bench::PictureLabel FortyPictures() {
  const QByteArray picture = FortySquarePng();
  qlt::bench::PictureLabel label{QStringLiteral("forty_pictures"), {}};
  for (int i = 0; i < kFortyParts; ++i) {
    // A little apart, as last round's label placed them: 50 twips a step.
    const double step = 50.0 / 1440 * 25.4;
    qlt::PartsRec part = qlt::bench::NewPart(qlt::PartKind::kImage, QStringLiteral("PIC%1").arg(i + 1),
                                             2 + step * (i % 10), 2 + step * (i / 10), 100, 100);
    part.embedded = picture;
    label.parts.push_back(part);
  }
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_picture_labels <folder>\n");
    return 2;
  }
  qlt::UseShippedFontConfig();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  std::vector<qlt::bench::PictureLabel> labels = qlt::bench::OrdinaryPictureLabels(qlt::bench::MakeLabelPictures());
  labels.push_back(FortyPictures());
  for (const qlt::bench::PictureLabel& label : labels) {
    const QString path = folder.filePath(label.name + QStringLiteral(".qlt"));
    if (!qlt::bench::WritePictureLabel(label, path)) {
      std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
      return 1;
    }
  }
  return 0;
}
