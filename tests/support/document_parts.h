#pragma once
// Builds documents for tests: parts appended to a document as the editor appends them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "tests/content/text_part_lines.h"

namespace qlt::test {

// A part of `kind` named `name` with its drawing order and a box at (x, y) of w x h twips.
inline PartsRec MakePart(int16_t kind, const QString& name, int16_t order = 0, double x = 0, double y = 0,
                         double w = 100, double h = 100) {
  PartsRec part;
  part.iKind = kind;
  part.sPartsName = name;
  part.iOrder = order;
  part.dPosi_X = x;
  part.dPosi_Y = y;
  part.dSize_W = w;
  part.dSize_H = h;
  SetGeometryFromSize(part);
  return part;
}

// Numbering of the part's data from position `start`, `length` characters, one up on each
// label, wrapping from `max` to `reset`.
inline void SetSerialNumbering(PartsRec& part, double start, double length, const QString& reset, const QString& max) {
  part.iNumbering = 1;
  part.dNumStart = start;
  part.dNumLength = length;
  part.sNumReset = reset;
  part.sNumMax = max;
  part.dNumStep = 1;
  part.dNumRepeat = 1;
}

// A box filled in its line colour, 1 twip wide lines.
inline PartsRec FilledBox(const QString& name, int16_t order, double x, double y, double w, double h) {
  PartsRec part = MakePart(PartKind::kBox, name, order, x, y, w, h);
  part.iBackMode = 1;
  part.dLineWidth = 1;
  return part;
}

// A Code 128 of fixed `data` at (x, y), code sets chosen by the data, bars `narrow` dots and
// 2.5 times that, half an inch high.
inline PartsRec Code128Part(const QString& name, int16_t order, double x, double y, const QString& data,
                            double narrow) {
  PartsRec part = MakePart(PartKind::kBarcode, name, order, x, y, 100, 100);
  part.iBarType = BarType::kCode128;
  part.iCode128Set = 3;
  part.dNarrow = narrow;
  part.dRatio = 2.5;
  part.dBarHeight = 720;
  part.sBarData = data;
  return part;
}

// A text part of the one fixed line `line` in `points`-point "ＭＳ ゴシック".
inline PartsRec GothicTextPart(const QString& name, int16_t order, double x, double y, double w, double h,
                               const QString& line, double points) {
  PartsRec part = MakePart(PartKind::kText, name, order, x, y, w, h);
  part.sFontName = QStringLiteral("ＭＳ ゴシック");
  part.dFontSize_X = points;
  part.dFontSize_Y = points;
  SetFixedLines(part, {line});
  return part;
}

// A text part named "SRC" at (150, 150), 600 x 200 twips, in 8-point "ＭＳ ゴシック": a serial
// number of four digits from "0001", one up on each label.
inline PartsRec SerialNumberText(int16_t order) {
  PartsRec part = GothicTextPart(QStringLiteral("SRC"), order, 150, 150, 600, 200, QStringLiteral("0001"), 8);
  SetSerialNumbering(part, 1, 4, QStringLiteral("0"), QStringLiteral("9999"));
  return part;
}

// The page's cells: rows x columns of width x height twips, the first `margin` twips from the
// printable area's top and left, `gap` twips between them both ways.
inline void SetLabelGrid(PageInfo& page, int16_t rows, int16_t columns, int32_t width, int32_t height, int32_t margin,
                         int32_t gap) {
  page.iLaNum_P = rows;
  page.iLaNum_L = columns;
  page.lLabelSize_W = width;
  page.lLabelSize_H = height;
  page.lPosition_L = page.lPosition_T = margin;
  page.lPosiSpace_LR = page.lPosiSpace_TB = gap;
}

// One label of width x height twips a page, on user paper of its size, upright, on `printer` at
// 300 dpi.
inline void SetOneLabelPage(PageInfo& page, const QString& printer, int32_t width, int32_t height) {
  constexpr int16_t kUserPaper = 256;
  page.sPriName = printer;
  page.iDPI = 300;
  page.iPaperNo = kUserPaper;
  page.bPaperSize = 1;
  page.lUserPaper_W = page.lPaperSize_W = width;
  page.lUserPaper_H = page.lPaperSize_H = height;
  page.iOrientation = 1;
  SetLabelGrid(page, 1, 1, width, height, 0, 0);
}

// Appends the part at the document's end marker, growing its list as the editor does; returns
// its number, or -1 when the list is full. Building a test's document is not a user's edit: it
// takes no undo step and leaves the changed mark as it is.
inline int16_t AppendPart(Document& doc, const PartsRec& part) {
  const int16_t n = GetFreePartsNo(doc);
  if (n < 0 || !GrowPartsTables(doc, n + 1)) return -1;
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    edit.keepChangedMark();
    edit.change(n) = part;
  });
  return n;
}

// Part n of a test's document as `change` leaves it, the list grown to hold it. Setting up a
// test's document is not a user's edit: it takes no undo step and leaves the changed mark as it is.
inline void EditPart(Document& doc, int16_t n, const std::function<void(PartsRec&)>& change) {
  GrowPartsTables(doc, n + 1);
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    edit.keepChangedMark();
    change(edit.change(n));
  });
}

inline void PutPart(Document& doc, int16_t n, const PartsRec& record) {
  EditPart(doc, n, [&record](PartsRec& part) { part = record; });
}

// The part names of the document's list, in list order.
inline QStringList PartNames(const Document& doc) {
  QStringList names;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) names << doc.part(n).sPartsName;
  return names;
}

// The drawing orders of the document's list, in list order.
inline std::vector<int16_t> PartOrders(const Document& doc) {
  std::vector<int16_t> orders;
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) orders.push_back(doc.part(n).iOrder);
  return orders;
}

}  // namespace qlt::test
