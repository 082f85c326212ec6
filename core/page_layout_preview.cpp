#include "core/page_layout_preview.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "core/globals.h"
#include "core/printer_object.h"
#include "core/printer_query.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

constexpr double kScale = 0.15;
// The sheet must stay this far inside the frame's height.
constexpr double kFrameAllowance = 50;

double BoxTwips(const PageSetupForm& form, PageBox box) {
  return UnitToTwips(static_cast<float>(Val(form.text(box))), UnitFlag);
}

double ScaledBox(const PageSetupForm& form, PageBox box) { return RoundHalfEven(BoxTwips(form, box) * kScale); }

}  // namespace

void DrawPageLayout(PageSetupForm& form) {
  const int row = form.paperIndex();
  const bool userPaper = row >= 0 && row < kPaperTableEntries && PaperTable[row].number == kUserPaperNumber;
  const bool userSize = form.paperSizeCheck() == 1;
  if (userPaper) {
    // The sheet and its printable area are the user size, or else one label.
    const QString width = form.text(userSize ? PageBox::txtPWidth : PageBox::txtLWidth);
    const QString height = form.text(userSize ? PageBox::txtPHeight : PageBox::txtLHeight);
    form.setCaption(PageCaption::lblPWidth, width);
    form.setCaption(PageCaption::lblPWidth2, width);
    form.setCaption(PageCaption::lblPHeight, height);
    form.setCaption(PageCaption::lblPHeight2, height);
  }

  double w = ScaledBox(form, PageBox::txtLWidth);
  double h = ScaledBox(form, PageBox::txtLHeight);
  double t = ScaledBox(form, PageBox::txtPoTop);
  double l = ScaledBox(form, PageBox::txtPoLeft);
  double gv = ScaledBox(form, PageBox::txtPoTBSpace);
  double gh = ScaledBox(form, PageBox::txtPoLRSpace);

  QSizeF sheet;
  if (userPaper && userSize) {
    sheet = QSizeF(BoxTwips(form, PageBox::txtPWidth), BoxTwips(form, PageBox::txtPHeight));
  } else if (userPaper) {
    sheet = QSizeF(w / kScale, h / kScale);
  } else {
    sheet = PrinterScaleSize();
  }
  sheet = QSizeF(RoundHalfEven(sheet.width()), RoundHalfEven(sheet.height()));

  // The counts are 16-bit: a count beyond that draws no cell, as the dialog's bounds never
  // let one through.
  const double rowsValue = RoundHalfEven(Val(form.text(PageBox::txtLaNum_P)));
  const double columnsValue = RoundHalfEven(Val(form.text(PageBox::txtLaNum_L)));
  const bool countsFit = rowsValue >= INT16_MIN && rowsValue <= INT16_MAX && columnsValue >= INT16_MIN &&
                         columnsValue <= INT16_MAX;
  const int rows = countsFit ? static_cast<int>(rowsValue) : 0;
  const int columns = countsFit ? static_cast<int>(columnsValue) : 0;

  const QSizeF frame = form.previewFrameSize();
  QSizeF picture(sheet.width() * kScale, sheet.height() * kScale);
  if (picture.height() > frame.height() - kFrameAllowance) {
    picture /= 2;
    for (double* length : {&w, &h, &t, &l, &gv, &gh}) *length /= 2;
  }
  const QRectF place(frame.width() / 2 - picture.width() / 2, frame.height() / 2 - picture.height() / 2,
                     picture.width(), picture.height());
  QPaintDevice& surface = form.resetPreview(place);

  QPainter painter(&surface);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.scale(surface.logicalDpiX() / static_cast<double>(kTwipsPerInch),
                surface.logicalDpiY() / static_cast<double>(kTwipsPerInch));
  painter.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 0));
  for (int i = 0; i < rows; ++i) {
    if (t + (i + 1) * (h + gv) > 2 * picture.height()) break;
    for (int j = 0; j < columns; ++j) {
      if (l + (j + 1) * (w + gh) > 2 * picture.width()) break;
      const double x = l + j * (w + gh);
      const double y = t + i * (h + gv);
      painter.drawLine(QLineF(x, y, x + w, y));
      painter.drawLine(QLineF(x, y, x, y + h));
      painter.drawLine(QLineF(x, y + h, x + w, y + h));
      painter.drawLine(QLineF(x + w, y, x + w, y + h));
    }
  }
}

}  // namespace qlt
