/*
 * Builds the benchmark's documents: a 100 x 60 mm roll label and a sheet of 60 mm labels on A4.
 * Each holds a frame, a two-line heading, the numbered serial as text and Code 128, a byte-mode QR
 * link, a fixed Data Matrix and the logo picture that WriteLogoPicture draws. Each maker starts a
 * new document and appends its parts in a fixed order, adding the logo last through AppendPicture.
 * MakeBannerSheet starts from the sheet, then moves its logo under an inverted banner box and
 * draws the logo ANDed.
 */
#include "bench/realistic_label.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <utility>

#include "bench/label_parts.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "platform/pdf_printer.h"

namespace qlt::bench {

namespace {

constexpr int16_t kA4Paper = 9;
constexpr int16_t kPortrait = 1;
constexpr int16_t kQrModel2 = 1;
// The QR input mode that takes any character: a link holds letters and punctuation.
constexpr int16_t kQrByteMode = 3;
constexpr int16_t kDataMatrixSquare = 3;
constexpr int16_t kOpaque = 1;
constexpr int16_t kAnded = 0;
constexpr int16_t kInvertedShape = 2;
// The resolution the image dialog's box keeps for a picture.
constexpr int16_t kImageDialogDpi = 300;

void SetSheetPage(Document& doc) {
  // Copies the page settings, edits the copy and stores it back; fields not set here keep the
  // document's values.
  PageInfo page = doc.pageInfo();
  page.sPriName = PdfPrinter::name();
  page.iPaperNo = kA4Paper;
  page.iOrientation = kPortrait;
  page.iLaNum_P = 4;
  page.iLaNum_L = 3;
  page.lLabelSize_W = static_cast<int32_t>(Mm(60));
  page.lLabelSize_H = static_cast<int32_t>(Mm(60));
  // Three 60 mm labels from 15 mm end at 195 mm of A4's 210 mm width; four from 28 mm end at 268
  // mm of its 297 mm height.
  page.lPosition_L = static_cast<int32_t>(Mm(15));
  page.lPosition_T = static_cast<int32_t>(Mm(28));
  doc.setPageInfo(page);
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
  // An empty path tells the caller that the picture could not be saved.
  return logo.save(path, "PNG") ? path : QString();
}

bool MakeRealisticLabel(Document& doc, const QString& picture) {
  StartDocument(doc, QStringLiteral("Shipping label"));
  SetRollPage(doc, PdfPrinter::name(), 100, 60);

  const QString serial = QStringLiteral("SN-000001");
  const QString link = QStringLiteral("https://example.com/p/") + serial;
  PartsRec serialText = TextPart(QStringLiteral("Serial"), 4, 20, 55, 7, 14, {serial});
  NumberLastDigits(serialText, serial, 6);
  PartsRec bars = Code128Part(QStringLiteral("SerialBars"), 4, 29, serial);
  NumberLastDigits(bars, serial, 6);
  PartsRec qr = TwoDPart(QStringLiteral("Link"), kQrModel2, 68, 4, link);
  qr.iQrMode = kQrByteMode;
  NumberLastDigits(qr, link, 6);
  // Unlike the serial and link parts, the Data Matrix gets no NumberLastDigits call.
  const PartsRec matrix =
      TwoDPart(QStringLiteral("Item"), kDataMatrixSquare, 76, 38, QStringLiteral("0104912345678904"));
  PartsRec logo = NewPart(PartKind::kImage, QStringLiteral("Logo"), 4, 45, 24, 12);
  logo.sPicPath = picture;
  logo.iImageNo = 0;
  logo.bDispMode = kOpaque;
  logo.iImageOpt2 = kImageDialogDpi;
  PartsRec frame = NewPart(PartKind::kBox, QStringLiteral("Frame"), 1, 1, 98, 58);
  frame.dLineWidth = 2;

  const PartsRec heading = TextPart(QStringLiteral("Heading"), 4, 3, 60, 14, 12,
                                    {QStringLiteral("QUILLET PARTS"), QStringLiteral("Bracket M6, stainless, 50 pcs")});
  for (const PartsRec& part : {frame, heading, serialText, bars, qr, matrix}) {
    if (Append(doc, part) < 0) return false;
  }
  // Only the six listed parts go through Append; the logo is added by AppendPicture, and the
  // function returns that call's result.
  return AppendPicture(doc, logo);
}

namespace {

// The sheet's label made in the document, as MakeRealisticSheet makes it.
bool FillRealisticSheet(Document& doc, const QString& picture) {
  SetSheetPage(doc);

  const QString serial = QStringLiteral("SN-000001");
  const QString link = QStringLiteral("https://example.com/p/") + serial;
  // The heading and the serial text use this font, and the heading holds Japanese text.
  const QString gothic = QStringLiteral("ＭＳ ゴシック");
  PartsRec serialText = TextPart(QStringLiteral("Serial"), 3, 16, 40, 6, 11, {serial}, gothic);
  NumberLastDigits(serialText, serial, 6);
  PartsRec bars = Code128Part(QStringLiteral("SerialBars"), 3, 23, serial, 2, 8);
  NumberLastDigits(bars, serial, 6);
  PartsRec qr = TwoDPart(QStringLiteral("Link"), kQrModel2, 3, 34, link, 3);
  qr.iQrMode = kQrByteMode;
  NumberLastDigits(qr, link, 6);
  const PartsRec matrix =
      TwoDPart(QStringLiteral("Item"), kDataMatrixSquare, 44, 44, QStringLiteral("0104912345678904"), 3);
  PartsRec logo = NewPart(PartKind::kImage, QStringLiteral("Logo"), 30, 34, 20, 10);
  logo.sPicPath = picture;
  logo.iImageNo = 0;
  logo.bDispMode = kOpaque;
  logo.iImageOpt2 = kImageDialogDpi;
  PartsRec frame = NewPart(PartKind::kBox, QStringLiteral("Frame"), 1, 1, 58, 58);
  frame.dLineWidth = 2;
  const PartsRec heading =
      TextPart(QStringLiteral("Heading"), 3, 3, 54, 12, 10,
               {QStringLiteral("QUILLET PARTS 部品"), QStringLiteral("ブラケット M6 ステンレス 50個")}, gothic);
  for (const PartsRec& part : {frame, heading, serialText, bars, qr, matrix}) {
    if (Append(doc, part) < 0) return false;
  }
  return AppendPicture(doc, logo);
}

}  // namespace

bool MakeRealisticSheet(Document& doc, const QString& picture) {
  StartDocument(doc, QStringLiteral("Parts sheet"));
  return FillRealisticSheet(doc, picture);
}

bool MakeBannerSheet(Document& doc, const QString& picture) {
  if (!MakeRealisticSheet(doc, picture)) return false;
  // Counted before the banner is appended, so the loop sees only the sheet's parts; std::as_const
  // selects the document's const accessors.
  const int16_t count = CountParts(std::as_const(doc).partList());
  for (int16_t n = 0; n < count; ++n) {
    if (std::as_const(doc).part(n).sPartsName != QStringLiteral("Logo")) continue;
    // Each part named Logo is set to ANDed display and moved to 13 mm down, and then
    // SetGeometryFromSize runs on it.
    BuildPart(doc, n, [](PartsRec& part) {
      part.bDispMode = kAnded;
      part.dPosi_Y = Mm(13);
      SetGeometryFromSize(part);
    });
  }
  // The banner reaches from 2 to 16 mm down, so the logo moved to 13 mm has its top 3 mm under the
  // inverted box.
  PartsRec banner = NewPart(PartKind::kBox, QStringLiteral("Banner"), 2, 2, 56, 14);
  banner.iBackMode = kInvertedShape;
  return Append(doc, banner) >= 0;
}

}  // namespace qlt::bench
