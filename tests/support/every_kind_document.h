#pragma once
// A document with a part of every kind, drawn in every way a label can draw them: fixed,
// per-print, linked and numbered data, a dot-font text, 1D barcodes, GS1 DataBar, QR code,
// DataMatrix and PDF417 at every quarter turn, a picture, lines, boxes and ellipses plain,
// filled, rounded and inverted, and an OLE object; 2 x 2 labels of 2 x 1.5 inches, held at a
// zoom of 150 %. The numbered serial goes back to its start after a run.

#include <QDir>
#include <QImage>
#include <QString>

#include "core/document_slots.h"
#include "core/page_info.h"
#include "core/zoom.h"
#include "render/image_part_pictures.h"
#include "tests/support/document_parts.h"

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

// The document in the current slot, on the page record's printer and paper as they are; without
// a picture path it has no image part.
inline void PutEveryKindDocument(const QString& picturePath) {
  PageInfo& page = PageInfos.at(DocNo);
  SetLabelGrid(page, 2, 2, 2880, 2160, 144, 144);

  int16_t order = 0;
  const auto add = [&order](PartsRec part) {
    part.iOrder = order++;
    return AppendPart(part);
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

  PartsRec code128 = MakePart(PartKind::kBarcode, QStringLiteral("C128"), 0, 100, 800, 0, 0);
  code128.iBarType = 9;
  code128.iCode128Set = 3;
  code128.dNarrow = 2;
  code128.dRatio = 2.5;
  code128.dBarHeight = 300;
  code128.iHumanRead = 1;
  code128.iDataMode = DataMode::kLinked;
  code128.sLinkName[0] = QStringLiteral("SRC");
  add(code128);

  PartsRec code39 = MakePart(PartKind::kBarcode, QStringLiteral("C39"), 0, 2400, 700, 0, 0);
  code39.iBarType = 8;
  code39.iRotation = 90;
  code39.dNarrow = 1;
  code39.dRatio = 3;
  code39.dBarHeight = 250;
  code39.sBarData = QStringLiteral("Q42");
  add(code39);

  PartsRec dataBar = MakePart(PartKind::kBarcode, QStringLiteral("RSS"), 0, 100, 1250, 0, 0);
  dataBar.iBarType = 22;
  dataBar.iRssWidth = 2;
  dataBar.iRssSepHeight = 2;
  dataBar.dBarHeight = 200;
  dataBar.sBarData = QStringLiteral("1234567890123");
  add(dataBar);

  int16_t pictureNo = -1;
  if (!picturePath.isEmpty()) {
    PartsRec picture = MakePart(PartKind::kImage, QStringLiteral("PIC"), 0, 1900, 1500, 0, 0);
    picture.sPicPath = picturePath;
    picture.bDispMode = 1;
    pictureNo = add(picture);
  }

  PartsRec qr = MakePart(PartKind::kBar2D, QStringLiteral("QR"), 0, 1300, 800, 0, 0);
  qr.iBar2DKind = 1;
  qr.iCellSize = 3;
  qr.iRotation = 270;
  qr.sBar2DData = QStringLiteral("QLT-0001");
  add(qr);

  PartsRec matrix = MakePart(PartKind::kBar2D, QStringLiteral("DM"), 0, 1800, 800, 0, 0);
  matrix.iBar2DKind = 3;
  matrix.iCellSize = 3;
  matrix.iRotation = 90;
  matrix.sBar2DData = QStringLiteral("0104912345678904");
  add(matrix);

  PartsRec pdf = MakePart(PartKind::kBar2D, QStringLiteral("PDF"), 0, 100, 1550, 0, 0);
  pdf.iBar2DKind = 5;
  pdf.iPdfWidth = 1;
  pdf.iPdfHeight = 3;
  pdf.iRotation = 180;
  pdf.sBar2DData = QStringLiteral("PDF417 42");
  add(pdf);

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
    // As the picture dialog leaves a new picture part, with its document's copy.
    LoadImageParts(pictureNo, 0);
    RebuildImageBitmap(pictureNo);
    Parts(DocNo, pictureNo).sImagePath = Parts(DocNo, pictureNo).sPicPath;
  }

  ZoomRate.at(DocNo) = kEveryKindZoom;
  ZoomAllParts(DocNo, kZoomFromFull, kEveryKindZoom);
}

}  // namespace qlt::test
