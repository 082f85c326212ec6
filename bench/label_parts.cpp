#include "bench/label_parts.h"

#include <utility>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/document_save.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/picture_store.h"
#include "core/temp_files.h"
#include "core/units.h"
#include "render/image_part_pictures.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt::bench {

namespace {

// The numbering range the data dialogs keep for a part that counts nothing: a digit's.
void SetUnusedNumberRange(PartsRec& part) {
  part.sNumMax = QStringLiteral("9");
  part.sNumReset = QStringLiteral("0");
}

}  // namespace

double Mm(double millimetres) { return MmToTwips(static_cast<float>(millimetres)); }

PartsRec NewPart(int16_t kind, const QString& name, double x, double y, double w, double h) {
  PartsRec part;
  part.iKind = kind;
  part.sPartsName = name;
  part.dPosi_X = Mm(x);
  part.dPosi_Y = Mm(y);
  part.dSize_W = Mm(w);
  part.dSize_H = Mm(h);
  SetGeometryFromSize(part);
  // The draw dialog keeps the radius of its box, round corners or not.
  if (kind == PartKind::kBox || kind == PartKind::kCircle) part.dRound = Mm(1);
  return part;
}

void NumberLastDigits(PartsRec& part, const QString& data, int digits) {
  part.iNumbering = 1;
  part.iNumPattern = 0;
  part.dNumStart = data.size() - digits + 1;
  part.dNumLength = digits;
  part.dNumStep = 1;
  part.dNumRepeat = 1;
  part.sNumReset = QString(digits, u'0');
  part.sNumMax = QString(digits, u'9');
}

PartsRec TextPart(const QString& name, double x, double y, double w, double h, double points,
                  const QStringList& lines, const QString& font) {
  PartsRec part = NewPart(PartKind::kText, name, x, y, w, h);
  part.sFontName = font;
  // A width of its own, as the dialog keeps one only with its width box ticked.
  part.iFontWidthSet = 1;
  part.dFontSize_X = points;
  part.dFontSize_Y = points;
  SetUnusedNumberRange(part);
  part.iDataMode = DataMode::kFixed;
  // Several lines are a multi-line text, as the text dialog stores them.
  part.iMultiLine = lines.size() > 1 ? 1 : 0;
  part.iLineCount = static_cast<int16_t>(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto line = static_cast<std::size_t>(i);
    part.sLine[line] = lines[i];
    part.iLineLen[line] = static_cast<int16_t>(AnsiLength(lines[i]));
  }
  return part;
}

PartsRec Code128Part(const QString& name, double x, double y, const QString& data, double narrowDots,
                     double heightMm) {
  PartsRec part = NewPart(PartKind::kBarcode, name, x, y, 0, 0);
  part.iBarType = BarType::kCode128;
  part.iCode128Set = CodeSet::kAuto;
  part.dNarrow = narrowDots;
  // The dialog keeps a gap and a DataBar module of a dot, and no ratio for a type of modules.
  part.dGap = 1;
  part.iRssWidth = 1;
  part.dBarHeight = Mm(heightMm);
  SetUnusedNumberRange(part);
  part.sBarData = data;
  part.iBarDataLen = static_cast<int16_t>(AnsiLength(data));
  return part;
}

PartsRec TwoDPart(const QString& name, int16_t kind, double x, double y, const QString& data, int16_t cellDots) {
  PartsRec part = NewPart(PartKind::kBar2D, name, x, y, 0, 0);
  part.iBar2DKind = kind;
  part.iCellSize = cellDots;
  SetUnusedNumberRange(part);
  part.sBar2DData = data;
  part.iBar2DDataLen = static_cast<int16_t>(AnsiLength(data));
  return part;
}

void BuildPart(Document& doc, int16_t n, const std::function<void(PartsRec&)>& build) {
  // Building a document is no edit of the user's: nothing to undo, nothing changed since the start.
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    build(edit.change(n));
    edit.keepChangedMark();
  });
}

int16_t Append(Document& doc, PartsRec part) {
  const int16_t n = GetFreePartsNo(doc);
  if (n < 0 || !GrowPartsTables(doc, n + 1)) return -1;
  part.iOrder = n;
  BuildPart(doc, n, [&part](PartsRec& record) { record = std::move(part); });
  return n;
}

bool AppendPicture(Document& doc, const PartsRec& picture) {
  const int16_t n = Append(doc, picture);
  if (n < 0 || !TakePictureFile(doc, n, picture.sPicPath)) return false;
  LoadImageParts(doc, n, 0);
  RebuildImageBitmap(doc, n);
  return !doc.pictures.picture(ImageArray::kDisp, std::as_const(doc).part(n).iImageNo).isNull();
}

void SetRollPage(Document& doc, const QString& printer, double widthMm, double heightMm) {
  constexpr int16_t kUserPaper = 256;
  constexpr int16_t kPortrait = 1;
  PageInfo page = doc.pageInfo();
  page.sPriName = printer;
  page.iPaperNo = kUserPaper;
  page.bPaperSize = 0;  // the paper is the label
  page.iOrientation = kPortrait;
  page.iLaNum_P = 1;
  page.iLaNum_L = 1;
  page.lLabelSize_W = static_cast<int32_t>(Mm(widthMm));
  page.lLabelSize_H = static_cast<int32_t>(Mm(heightMm));
  doc.setPageInfo(page);
}

void RecordPrinterDpi(Document& doc) {
  const int16_t dpi = DocumentPrinterDpi(doc);
  EditPageInfo(doc, [dpi](PageInfo& page) { page.iDPI = dpi; });
}

bool SaveBenchDocument(Document& doc, const QString& path) {
  return WriteDocumentFile(doc, path, ExpectedOwnName(doc, path)).result == std::optional<int16_t>(0);
}

void StartDocument(Document& doc, const QString& title) {
  InitMessages();
  InitCtrlCodeTable();
  doc.setTitle(title);
}

}  // namespace qlt::bench
