#include "bench/realistic_label.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "core/picture_store.h"
#include "core/temp_files.h"
#include "core/units.h"
#include "platform/pdf_printer.h"
#include "render/image_part_pictures.h"
#include "symbology/ctrl_code_table.h"

namespace qlt::bench {

namespace {

constexpr int16_t kUserPaper = 256;
constexpr int16_t kPortrait = 1;
constexpr int16_t kQrModel2 = 1;
constexpr int16_t kDataMatrixSquare = 3;
constexpr int16_t kOpaque = 1;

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
  return part;
}

// Counts up by one a label in the last `digits` characters of the part's data.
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
                  const QStringList& lines) {
  PartsRec part = NewPart(PartKind::kText, name, x, y, w, h);
  part.sFontName = QStringLiteral("Arial");
  part.dFontSize_X = points;
  part.dFontSize_Y = points;
  part.iDataMode = DataMode::kFixed;
  part.iLineCount = static_cast<int16_t>(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto line = static_cast<std::size_t>(i);
    part.sLine[line] = lines[i];
    part.iLineLen[line] = static_cast<int16_t>(AnsiLength(lines[i]));
  }
  return part;
}

PartsRec Code128Part(const QString& name, double x, double y, const QString& data) {
  PartsRec part = NewPart(PartKind::kBarcode, name, x, y, 0, 0);
  part.iBarType = BarType::kCode128;
  part.iCode128Set = CodeSet::kAuto;
  part.dNarrow = 3;
  part.dRatio = 2.5;
  part.dBarHeight = Mm(10);
  part.sBarData = data;
  part.iBarDataLen = static_cast<int16_t>(AnsiLength(data));
  return part;
}

PartsRec TwoDPart(const QString& name, int16_t kind, double x, double y, const QString& data) {
  PartsRec part = NewPart(PartKind::kBar2D, name, x, y, 0, 0);
  part.iBar2DKind = kind;
  part.iCellSize = 4;
  part.sBar2DData = data;
  part.iBar2DDataLen = static_cast<int16_t>(AnsiLength(data));
  return part;
}

// Appends the part at the end of the current slot's list, drawn after the parts before it;
// its number, or -1 when the list is full.
int16_t Append(PartsRec part) {
  const int16_t n = GetFreePartsNo();
  if (n < 0 || !GrowPartsTables(n + 1)) return -1;
  part.iOrder = n;
  Parts(DocNo, n) = part;
  return n;
}

void SetRollPage() {
  PageInfo& page = PageInfos[DocNo];
  page.sPriName = PdfPrinter::name();
  page.iPaperNo = kUserPaper;
  page.bPaperSize = 0;  // the paper is the label
  page.iOrientation = kPortrait;
  page.iLaNum_P = 1;
  page.iLaNum_L = 1;
  page.lLabelSize_W = static_cast<int32_t>(Mm(100));
  page.lLabelSize_H = static_cast<int32_t>(Mm(60));
}

}  // namespace

QString WriteLogoPicture(const QString& folder) {
  QImage logo(240, 120, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 70, 160));
  painter.drawEllipse(QRect(8, 8, 104, 104));
  painter.setBrush(QColor(230, 120, 0));
  painter.drawRect(QRect(128, 20, 100, 36));
  painter.setBrush(Qt::black);
  painter.drawRect(QRect(128, 64, 100, 36));
  painter.end();
  const QString path = QDir(folder).filePath(QStringLiteral("logo.png"));
  return logo.save(path, "PNG") ? path : QString();
}

bool MakeRealisticLabel(const QString& picture) {
  ResetGlobals();
  InitMessages();
  InitCtrlCodeTable();
  EmptySlotFolder(DocNo);
  DocTitle[0] = QStringLiteral("Shipping label");
  SetRollPage();

  const QString serial = QStringLiteral("SN-000001");
  const QString link = QStringLiteral("https://example.com/p/") + serial;
  PartsRec serialText = TextPart(QStringLiteral("Serial"), 4, 20, 55, 7, 14, {serial});
  NumberLastDigits(serialText, serial, 6);
  PartsRec bars = Code128Part(QStringLiteral("SerialBars"), 4, 29, serial);
  NumberLastDigits(bars, serial, 6);
  PartsRec qr = TwoDPart(QStringLiteral("Link"), kQrModel2, 68, 4, link);
  NumberLastDigits(qr, link, 6);
  const PartsRec matrix =
      TwoDPart(QStringLiteral("Item"), kDataMatrixSquare, 76, 38, QStringLiteral("0104912345678904"));
  PartsRec logo = NewPart(PartKind::kImage, QStringLiteral("Logo"), 4, 45, 24, 12);
  logo.sPicPath = picture;
  logo.iImageNo = 0;
  logo.bDispMode = kOpaque;
  PartsRec frame = NewPart(PartKind::kBox, QStringLiteral("Frame"), 1, 1, 98, 58);
  frame.dLineWidth = 2;

  const PartsRec heading = TextPart(QStringLiteral("Heading"), 4, 3, 60, 14, 12,
                                    {QStringLiteral("QUILLET PARTS"), QStringLiteral("Bracket M6, stainless, 50 pcs")});
  for (const PartsRec& part : {frame, heading, serialText, bars, qr, matrix}) {
    if (Append(part) < 0) return false;
  }
  const int16_t logoNo = Append(logo);
  if (logoNo < 0) return false;

  // As the picture dialog leaves a new picture part: copied into the slot's folder, loaded and
  // turned into the picture the printer draws, and stored with the document.
  LoadImageParts(logoNo, 0);
  RebuildImageBitmap(logoNo);
  PartsRec& loaded = Parts(DocNo, logoNo);
  loaded.sImagePath = loaded.sPicPath;
  return !SlotPictures(DocNo).picture(ImageArray::kDisp, loaded.iImageNo).isNull();
}

}  // namespace qlt::bench
