/*
 * Builds the many-parts benchmark document. Each index maps to a grid place by its column and row,
 * and the column picks the part's kind. With a picture folder, the last place of every group of
 * kPictureEvery gets a picture part whose file is first written in that folder.
 * WriteManyPartsDocument builds the document, records the printer resolution in it, then saves it.
 */
#include "bench/many_parts_document.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <iterator>

#include "bench/label_parts.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "platform/pdf_printer.h"
#include "platform/picture/picture_file.h"

namespace qlt::bench {

namespace {

constexpr int16_t kQrModel2 = 1;
constexpr int16_t kDataMatrixSquare = 3;
constexpr int16_t kFilled = 1;
constexpr int kColumns = 10;
constexpr double kPlaceWidth = 10;
constexpr double kPlaceHeight = 7.5;
// 200 / 25 = 8 places to each picture.
constexpr int kPictureEvery = kManyParts / kManyPictures;
constexpr int16_t kOpaque = 1;

// A line, box or ellipse filling its place but for half a millimetre each way.
PartsRec Shape(int16_t kind, const QString& name, double x, double y, double lineDots = 2) {
  // A 10 x 7.5 mm place gives a 9 x 6 mm shape; with the 0.5 mm offset that leaves 0.5 mm at the
  // left, right and top and 1 mm below.
  PartsRec shape = NewPart(kind, name, x, y, kPlaceWidth - 1, kPlaceHeight - 1.5);
  shape.dLineWidth = lineDots;
  return shape;
}

// The part at place `index` of the grid: its kind by the place, its data by the index.
PartsRec PartAtPlace(int index) {
  // Index 37 is column 7, row 3, so x = 70.5 mm and y = 23 mm.
  const double x = 0.5 + kPlaceWidth * (index % kColumns);
  const double y = 0.5 + kPlaceHeight * (index / kColumns);
  // Index 37 is named P038, with data A038.
  const QString name = QStringLiteral("P%1").arg(index + 1, 3, 10, QLatin1Char('0'));
  const QString item = QStringLiteral("A%1").arg(index + 1, 3, 10, QLatin1Char('0'));
  // The column alone picks the kind, so each grid column holds one kind of part.
  switch (index % kColumns) {
    case 0: return TextPart(name, x, y, 9, 3, 7, {QStringLiteral("Item"), item});
    case 1: return TextPart(name, x, y, 9, 3, 7, {QStringLiteral("部品 ") + item}, QStringLiteral("ＭＳ ゴシック"));
    case 2: return Code128Part(name, x, y, item, 1, 5);
    case 3: return TwoDPart(name, kQrModel2, x, y, QStringLiteral("https://example.com/") + item, 2);
    case 4: return TwoDPart(name, kDataMatrixSquare, x, y, QStringLiteral("0104912345") + item, 2);
    case 5: return Shape(PartKind::kLine, name, x, y);
    case 6: return Shape(PartKind::kBox, name, x, y);
    case 7: {
      PartsRec filled = Shape(PartKind::kBox, name, x, y, 1);
      filled.iBackMode = kFilled;
      // Equal red, green and blue make a grey fill.
      filled.lFillColor = 0xC0C0C0;
      return filled;
    }
    case 8: return Shape(PartKind::kCircle, name, x, y);
    default: return TextPart(name, x, y, 9, 3, 9, {item});
  }
}

// The file of picture `number` in the folder, written in the format and depth its number picks;
// empty when it could not be written.
QString WritePicture(const QString& folder, int number) {
  // The width grows with the number, so each picture is its own size: number 3 is 108 x 64.
  QImage picture(96 + number * 4, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    // Gradients make each pixel's colour depend on its place and the number.
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb((x * 5 + number * 9) % 256, y * 4, (x * y) % 256));
  }
  QPainter painter(&picture);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QRect(8, 8, 40 + number, 40));
  painter.end();
  struct Format {
    PictureSaveFormat format;
    int bitsPerPixel;
    const char* suffix;
  };
  static constexpr Format kFormats[] = {{PictureSaveFormat::kBmp, 1, "bmp"},  {PictureSaveFormat::kBmp, 4, "bmp"},
                                        {PictureSaveFormat::kBmp, 8, "bmp"},  {PictureSaveFormat::kBmp, 24, "bmp"},
                                        {PictureSaveFormat::kPng, 24, "png"}, {PictureSaveFormat::kJpeg, 24, "jpg"}};
  // Cycles through the six formats: number 7 picks slot 1, a 4-bit BMP.
  const Format& format = kFormats[number % std::size(kFormats)];
  // Number 7 becomes picture7.bmp.
  const QString path = QDir(folder).filePath(QStringLiteral("picture%1.%2").arg(number).arg(QLatin1String(format.suffix)));
  return SavePicture(picture, path, format.format, format.bitsPerPixel) ? path : QString();
}

// The picture part at place `index`, its picture file written to the folder.
PartsRec PictureAtPlace(int index, const QString& folder) {
  const double x = 0.5 + kPlaceWidth * (index % kColumns);
  const double y = 0.5 + kPlaceHeight * (index / kColumns);
  // Index 7 is picture 0, index 15 is picture 1, and index 199 is picture 24.
  const int number = index / kPictureEvery;
  PartsRec picture = NewPart(PartKind::kImage, QStringLiteral("Picture%1").arg(number + 1), x, y, kPlaceWidth - 1,
                             kPlaceHeight - 1.5);
  picture.sPicPath = WritePicture(folder, number);
  picture.iImageNo = static_cast<int16_t>(number);
  picture.bDispMode = kOpaque;
  return picture;
}

}  // namespace

bool MakeManyPartsDocument(Document& doc, const QString& pictureFolder) {
  StartDocument(doc, pictureFolder.isEmpty() ? QStringLiteral("Two hundred parts")
                                             : QStringLiteral("Two hundred parts with pictures"));
  SetRollPage(doc, PdfPrinter::name(), 100, 150);
  for (int index = 0; index < kManyParts; ++index) {
    // Places 7, 15, and so on up to 199 are pictures: 25 in all, matching kManyPictures.
    if (!pictureFolder.isEmpty() && index % kPictureEvery == kPictureEvery - 1) {
      const PartsRec picture = PictureAtPlace(index, pictureFolder);
      // An empty path means the file could not be written.
      if (picture.sPicPath.isEmpty() || !AppendPicture(doc, picture)) return false;
    } else if (Append(doc, PartAtPlace(index)) < 0) {
      return false;
    }
  }
  return true;
}

bool WriteManyPartsDocument(const QString& path, const QString& pictureFolder) {
  Document doc;
  if (!MakeManyPartsDocument(doc, pictureFolder)) return false;
  // The resolution is recorded just before saving, so it is stored with the document.
  RecordPrinterDpi(doc);
  return SaveBenchDocument(doc, path);
}

}  // namespace qlt::bench
