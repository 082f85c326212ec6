#include "core/page_layout_preview.h"

#include <QGuiApplication>
#include <algorithm>
#include <QPainter>
#include <QPalette>

#include "core/globals.h"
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

bool ChoosesUserPaper(const PageSetupForm& form) { return form.paperNumber() == kUserPaperNumber; }

// The sheet the labels print on, in twips: the user size, or the label (`label`) when the user
// paper has no size of its own, else the printer's paper, on which labels are placed from its
// corner.
QSizeF PrintedSheet(const PageSetupForm& form, QSizeF label) {
  if (!ChoosesUserPaper(form)) return PrinterPageSize(form.printer());
  if (form.paperSizeCheck() == 1) return QSizeF(BoxTwips(form, PageBox::txtPWidth), BoxTwips(form, PageBox::txtPHeight));
  return label;
}

// A label count of a box, whole; 0 beyond the 16 bits the record holds.
int CountOf(const PageSetupForm& form, PageBox box) {
  const double value = RoundHalfEven(Val(form.text(box)));
  return value >= INT16_MIN && value <= INT16_MAX ? static_cast<int>(value) : 0;
}

}  // namespace

void DrawPageLayout(PageSetupForm& form) {
  const bool userPaper = ChoosesUserPaper(form);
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

  QSizeF sheet = PrintedSheet(form, QSizeF(w / kScale, h / kScale));
  sheet = QSizeF(RoundHalfEven(sheet.width()), RoundHalfEven(sheet.height()));

  // The counts are 16-bit: a count beyond that draws no cell, as the dialog's bounds never
  // let one through.
  const int rows = CountOf(form, PageBox::txtLaNum_P);
  const int columns = CountOf(form, PageBox::txtLaNum_L);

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
  // A label that ends at the sheet's right or bottom edge (a roll as wide as its labels, one
  // label of the user size) has its far sides on the picture's last pixels, not just past them;
  // one that runs further is cut off at the edge, showing that it does not fit.
  const auto onLastPixel = [](double at, int pixels, int dpi) {
    const double pixel = static_cast<double>(kTwipsPerInch) / dpi;
    const double edge = pixels * pixel;
    return at > edge - pixel && at <= edge + pixel ? edge - pixel : at;
  };
  for (int i = 0; i < rows; ++i) {
    if (t + (i + 1) * (h + gv) > 2 * picture.height()) break;
    for (int j = 0; j < columns; ++j) {
      if (l + (j + 1) * (w + gh) > 2 * picture.width()) break;
      const double x = l + j * (w + gh);
      const double y = t + i * (h + gv);
      const double right = onLastPixel(x + w, surface.width(), surface.logicalDpiX());
      const double bottom = onLastPixel(y + h, surface.height(), surface.logicalDpiY());
      painter.drawLine(QLineF(x, y, right, y));
      painter.drawLine(QLineF(x, y, x, bottom));
      painter.drawLine(QLineF(x, bottom, right, bottom));
      painter.drawLine(QLineF(right, y, right, bottom));
    }
  }
}

namespace {

// The first and far edges of the label cells of the dialog's boxes, in twips; empty when there
// are none.
QRectF LabelCells(const PageSetupForm& form) {
  const double w = BoxTwips(form, PageBox::txtLWidth);
  const double h = BoxTwips(form, PageBox::txtLHeight);
  const int columns = CountOf(form, PageBox::txtLaNum_L);
  const int rows = CountOf(form, PageBox::txtLaNum_P);
  if (columns <= 0 || rows <= 0) return {};
  const QPointF first(BoxTwips(form, PageBox::txtPoLeft), BoxTwips(form, PageBox::txtPoTop));
  return QRectF(first, QSizeF(columns * w + (columns - 1) * BoxTwips(form, PageBox::txtPoLRSpace),
                              rows * h + (rows - 1) * BoxTwips(form, PageBox::txtPoTBSpace)));
}

// A twip of rounding between the boxes and the sheet is no overflow.
double Past(double far, double edge) { return far - edge > 1 ? far - edge : 0.0; }

}  // namespace

QSizeF LabelOverflow(const PageSetupForm& form) {
  const QRectF cells = LabelCells(form);
  if (cells.isEmpty()) return {};
  const QSizeF sheet = PrintedSheet(form, QSizeF(BoxTwips(form, PageBox::txtLWidth), BoxTwips(form, PageBox::txtLHeight)));
  return QSizeF(Past(cells.right(), sheet.width()), Past(cells.bottom(), sheet.height()));
}

QMarginsF LabelsInMargins(const PageSetupForm& form) {
  const QRectF cells = LabelCells(form);
  if (cells.isEmpty() || ChoosesUserPaper(form)) return {};
  const QSizeF sheet = PrinterPageSize(form.printer());
  const QMarginsF margins = PrinterMargins(form.printer());
  // What lies past the paper is told as overflow: only the margins on the paper count here.
  return QMarginsF(Past(margins.left(), cells.left()), Past(margins.top(), cells.top()),
                   Past(std::min(cells.right(), sheet.width()), sheet.width() - margins.right()),
                   Past(std::min(cells.bottom(), sheet.height()), sheet.height() - margins.bottom()));
}

}  // namespace qlt
