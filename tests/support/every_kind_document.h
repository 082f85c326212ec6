#pragma once
// A document with a part of every kind, drawn in every way a label can draw them: fixed,
// per-print, linked and numbered data, a dot-font text, 1D barcodes, GS1 DataBar, QR code,
// DataMatrix and PDF417 at every quarter turn, a picture, lines, boxes and ellipses plain,
// filled, rounded and inverted, and an OLE object; 2 x 2 labels of 2 x 1.5 inches, held at a
// zoom of 150 %. The numbered serial goes back to its start after a run.

#include <QDir>
#include <QImage>
#include <QString>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/page_info.h"
#include "render/image_part_pictures.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"

namespace qlt::test {

inline constexpr int16_t kEveryKindZoom = 150;

// A picture of two colours and black: what the image part shows.
inline QString WriteEveryKindPicture(const QString& folder) {
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (x < 20) picture.setPixel(x, y, qRgb(0, 70, 160));
      if (x >= 40 && y >= 20) picture.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  const QString path = QDir(folder).filePath(QStringLiteral("every_kind.png"));
  return picture.save(path, "PNG") ? path : QString();
}

// The document's parts and cells, on the page record's printer and paper as they are; without
// a picture path it has no image part.
inline void PutEveryKindDocument(Document& doc, const QString& picturePath) {
  EditPageInfo(doc, [](PageInfo& page) { SetLabelGrid(page, 2, 2, 2880, 2160, 144, 144); });

  int16_t order = 0;
  const auto add = [&doc, &order](PartsRec part) {
    part.iOrder = order++;
    return AppendPart(doc, part);
  };
  PartsRec frame = MakePart(PartKind::kBox, QStringLiteral("FRAME"), 0, 40, 40, 2800, 2080);
  frame.dLineWidth = 2;
  add(frame);

  PartsRec heading = MakePart(PartKind::kText, QStringLiteral("HEAD"), 0, 100, 80, 1600, 400);
  heading.sFontName = QStringLiteral("Arial");
  heading.dFontSize_X = heading.dFontSize_Y = 9;
  heading.iAlign_LR = 2;
  SetFixedLines(heading, {QStringLiteral("QUILLET"), QStringLiteral("ラベル 42")});
  add(heading);

  PartsRec serial = SerialNumberText(0);
  serial.iNumRestore = 1;
  serial.sSaveData = serial.sLine[0];
  add(serial);

  PartsRec dots = MakePart(PartKind::kText, QStringLiteral("DOTS"), 0, 1800, 120, 0, 0);
  dots.sFontName = QStringLiteral("Default");
  dots.iDotFont = 1;
  dots.iRotation = 90;
  SetFixedLines(dots, {QStringLiteral("AB12")});
  add(dots);

  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("LINKED"), 0, 100, 500, 900, 250);
  linked.sFontName = QStringLiteral("Arial");
  linked.dFontSize_X = linked.dFontSize_Y = 8;
  linked.iRotation = 180;
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  linked.iLinkLineCount = 1;
  add(linked);

  PartsRec typed = MakePart(PartKind::kText, QStringLiteral("TYPED"), 0, 1100, 500, 700, 250);
  typed.sFontName = QStringLiteral("ＭＳ ゴシック");
  typed.dFontSize_X = typed.dFontSize_Y = 8;
  SetVariableLines(typed, QStringLiteral("TYPED"), {QStringLiteral("per print")});
  add(typed);

  // A barcode: name, place, type, quarter turn and bar height; the rest as each needs.
  const auto bars = [](const char* name, double x, double y, int16_t barType, int16_t rotation, double barHeight) {
    PartsRec part = MakePart(PartKind::kBarcode, QString::fromLatin1(name), 0, x, y, 0, 0);
    part.iBarType = barType;
    part.iRotation = rotation;
    part.dBarHeight = barHeight;
    return part;
  };
  PartsRec code128 = bars("C128", 100, 800, BarType::kCode128, 0, 300);
  code128.iCode128Set = 3;
  code128.dNarrow = 2;
  code128.dRatio = 2.5;
  code128.iHumanRead = 1;
  code128.iDataMode = DataMode::kLinked;
  code128.sLinkName[0] = QStringLiteral("SRC");
  add(code128);

  PartsRec code39 = bars("C39", 2400, 700, BarType::kCode39, 90, 250);
  code39.dNarrow = 1;
  code39.dRatio = 3;
  code39.sBarData = QStringLiteral("Q42");
  add(code39);

  PartsRec dataBar = bars("RSS", 100, 1250, BarType::kDataBarOmni, 0, 200);
  dataBar.iRssWidth = 2;
  dataBar.iRssSepHeight = 2;
  dataBar.sBarData = QStringLiteral("1234567890123");
  add(dataBar);

  int16_t pictureNo = -1;
  if (!picturePath.isEmpty()) {
    PartsRec picture = MakePart(PartKind::kImage, QStringLiteral("PIC"), 0, 1900, 1500, 0, 0);
    picture.sPicPath = picturePath;
    picture.bDispMode = 1;
    pictureNo = add(picture);
  }

  // 2D codes: name, place, kind (1 QR model 2, 3 square DataMatrix, 5 PDF417), quarter turn,
  // cell size, PDF417 module width and row height, data.
  struct Symbol2D {
    const char* name;
    double x, y;
    int16_t kind;
    int16_t rotation;
    int16_t cellSize;
    int16_t pdfWidth, pdfHeight;
    const char* data;
  };
  for (const Symbol2D& symbol : {Symbol2D{"QR", 1300, 800, 1, 270, 3, 0, 0, "QLT-0001"},
                                 Symbol2D{"DM", 1800, 800, 3, 90, 3, 0, 0, "0104912345678904"},
                                 Symbol2D{"PDF", 100, 1550, 5, 180, 0, 1, 3, "PDF417 42"}}) {
    PartsRec part = MakePart(PartKind::kBar2D, QString::fromLatin1(symbol.name), 0, symbol.x, symbol.y, 0, 0);
    part.iBar2DKind = symbol.kind;
    part.iRotation = symbol.rotation;
    part.iCellSize = symbol.cellSize;
    part.iPdfWidth = symbol.pdfWidth;
    part.iPdfHeight = symbol.pdfHeight;
    part.sBar2DData = QString::fromLatin1(symbol.data);
    add(part);
  }

  // Lines, boxes and ellipses: kind, name, box, back mode, line width (dots; twips for RULE),
  // corner radius.
  struct Shape {
    int16_t kind;
    const char* name;
    double x, y, w, h;
    int16_t backMode;
    double lineWidth;
    double radius;
  };
  for (const Shape& shape : {Shape{PartKind::kLine, "SLANT", 1400, 1500, 400, 300, 0, 2, 0},
                             Shape{PartKind::kLine, "RULE", 100, 2000, 2600, 0, 0, 20, 0},
                             Shape{PartKind::kBox, "ROUND", 2300, 1300, 450, 300, 0, 1, 60},
                             Shape{PartKind::kBox, "INVBOX", 80, 60, 600, 300, 2, 1, 0},
                             Shape{PartKind::kCircle, "DOT", 2500, 100, 250, 200, 1, 1, 0},
                             Shape{PartKind::kCircle, "INVELL", 2300, 1700, 400, 300, 2, 2, 0}}) {
    PartsRec part = MakePart(shape.kind, QString::fromLatin1(shape.name), 0, shape.x, shape.y, shape.w, shape.h);
    part.iBackMode = shape.backMode;
    part.dLineWidth = shape.lineWidth;
    part.bWidthUnit = shape.kind == PartKind::kLine && shape.lineWidth > 10 ? 1 : 0;
    part.iRound = shape.radius > 0 ? 1 : 0;
    part.dRound = shape.radius;
    part.lFillColor = 0x0000FF;
    add(part);
  }
  add(MakePart(PartKind::kOle, QStringLiteral("OLE"), 0, 1000, 1100, 300, 300));

  if (pictureNo >= 0) {
    // As the picture dialog leaves a new picture part: its file read into it.
    TakePictureFile(doc, pictureNo, picturePath);
    LoadImageParts(doc, pictureNo, 0);
    RebuildImageBitmap(doc, pictureNo);
  }

  // Shown at a zoom other than 100 %, which the parts, held at 100 %, never follow.
  doc.setZoomRate(kEveryKindZoom);
}

}  // namespace qlt::test
