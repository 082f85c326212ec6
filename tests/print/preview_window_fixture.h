#pragma once
// The document that the preview window's screenshots show and that the screenshot test prints
// to compare: on a 100 x 60 mm paper with 3 mm margins of a 300-dpi printer, one row of
// two 45 x 50 mm labels, each with a text, a Code 128 symbol, a filled box, an ellipse and a
// line, each in an area of its own away from the cell's outline.

#include <QRectF>
#include <QString>
#include <vector>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/page_info.h"
#include "core/parts_rec.h"
#include "tests/content/text_part_lines.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_print_system.h"

namespace qlt::test {

inline constexpr int kPreviewPrinterDpi = 300;
inline constexpr int16_t kPreviewPaper = 300;
inline const QString kPreviewPrinter = QStringLiteral("Label Printer");

struct PreviewArea {
  QString name;
  QRectF twips;  // in the label cell
};

// The area of each part of a cell, in twips from the cell's corner.
inline std::vector<PreviewArea> PreviewAreas() {
  return {{QStringLiteral("text"), QRectF(60, 60, 2430, 580)},
          {QStringLiteral("barcode"), QRectF(60, 650, 2430, 950)},
          {QStringLiteral("box"), QRectF(60, 1610, 1040, 680)},
          {QStringLiteral("ellipse"), QRectF(1110, 1610, 1380, 780)},
          {QStringLiteral("line"), QRectF(60, 2400, 2430, 200)}};
}

// The cells' corners on the printable area, in twips.
inline std::vector<QPointF> PreviewCells() { return {QPointF(113, 113), QPointF(113 + 2551 + 113, 113)}; }

inline void AddPreviewPrinter(FakePrintSystem& printers) {
  FakePrinter& printer = printers.add(kPreviewPrinter, {FakePrintSystem::paper(QStringLiteral("Label 100 x 60"),
                                                                              kPreviewPaper, 10000, 6000, 300)});
  printer.dpi = kPreviewPrinterDpi;
  printer.defaultPaper = kPreviewPaper;
  printers.defaultName = kPreviewPrinter;
}

// The document's page record and parts.
inline void PutPreviewDocument(Document& doc) {
  PageInfo page = doc.pageInfo();
  page.sPriName = kPreviewPrinter;
  page.iPaperNo = kPreviewPaper;
  page.iOrientation = 1;
  SetLabelGrid(page, 1, 2, 2551, 2835, 113, 113);
  doc.setPageInfo(page);

  PartsRec text = MakePart(PartKind::kText, QStringLiteral("TEXT"), 0, 150, 150, 2200, 400);
  text.sFontName = QStringLiteral("Arial");
  text.dFontSize_X = 12;
  text.dFontSize_Y = 12;
  SetFixedLines(text, {QStringLiteral("Quillet 42")});
  AppendPart(doc, text);

  PartsRec code = MakePart(PartKind::kBarcode, QStringLiteral("CODE"), 1, 150, 700, 0, 0);
  code.iBarType = BarType::kCode128;
  code.iCode128Set = 3;
  code.sBarData = QStringLiteral("ABC123");
  code.dNarrow = 3;
  code.dRatio = 2.5;
  code.dBarHeight = 720;
  AppendPart(doc, code);

  PartsRec box = MakePart(PartKind::kBox, QStringLiteral("BOX"), 2, 150, 1700, 800, 500);
  box.iBackMode = 1;
  box.dLineWidth = 1;
  AppendPart(doc, box);

  PartsRec ellipse = MakePart(PartKind::kCircle, QStringLiteral("ELLIPSE"), 3, 1200, 1700, 1000, 600);
  ellipse.dLineWidth = 3;
  AppendPart(doc, ellipse);

  PartsRec line = MakePart(PartKind::kLine, QStringLiteral("LINE"), 4, 150, 2500, 2150, 0);
  line.dLineWidth = 6;
  AppendPart(doc, line);
}

}  // namespace qlt::test
