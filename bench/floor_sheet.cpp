/*
 * Draws the benchmark's label sheet straight into an A4 PDF with QPainter. Labels of 60 mm are
 * placed 3 across and 4 down, with a new page after each 12. For every symbol, Encode has libzint
 * build it, and AddModules turns each row's dark runs into dot rectangles, so each label fills its
 * bars in one drawRects call. The DataMatrix data is the same on every label, so it is encoded
 * once before the loop. The Code 128 and the QR code are encoded again for each label from its own
 * serial.
 */
#include "bench/floor_sheet.h"

#include <zint.h>

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <vector>

namespace qlt::bench {

namespace {

// Millimetres become dots through this; the sheet's positions and sizes below are in millimetres.
constexpr double kMmPerInch = 25.4;
constexpr int kAcross = 3;
constexpr int kDown = 4;
constexpr double kLeftMm = 15;
constexpr double kTopMm = 28;
constexpr double kLabelMm = 60;

// Lets Symbol own the libzint structure, so each early return frees it with ZBarcode_Delete.
struct ZintDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, ZintDeleter>;

// The symbol of the data; null when libzint cannot make it.
Symbol Encode(int symbology, const QByteArray& data, int option1 = 0, int option3 = 0) {
  Symbol symbol(ZBarcode_Create());
  if (!symbol) return symbol;
  symbol->symbology = symbology;
  symbol->input_mode = DATA_MODE;
  if (option1 != 0) symbol->option_1 = option1;
  if (option3 != 0) symbol->option_3 = option3;
  // Results below ZINT_ERROR are warnings; their symbol is kept and drawn.
  if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                      static_cast<int>(data.size())) >= ZINT_ERROR) {
    symbol.reset();
  }
  return symbol;
}

bool Dark(const zint_symbol& symbol, int row, int column) {
  // Each row packs eight modules to a byte, lowest bit first: column 10 is bit 2 of byte 1.
  return ((symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1) != 0;
}

// The dark modules as rectangles of `module` dots (a linear symbol's bars `height` dots tall),
// the symbol's corner at `at`, runs along a row as one rectangle.
void AddModules(std::vector<QRect>& rects, const zint_symbol& symbol, QPoint at, int module, int height = 0) {
  for (int row = 0; row < symbol.rows; ++row) {
    for (int column = 0; column < symbol.width;) {
      if (!Dark(symbol, row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < symbol.width && Dark(symbol, row, column)) ++column;
      // A run over columns 4 to 7 with a module of 2 dots starts 8 dots in and is 8 dots wide;
      // `height`, when given, replaces the module's height for bars.
      rects.emplace_back(at.x() + first * module, at.y() + row * module, (column - first) * module,
                         height > 0 ? height : module);
    }
  }
}

}  // namespace

bool DrawFloorSheet(const QString& path, int labels, int dpi, const QImage& logo) {
  // Rounds to the nearest dot: at 300 dpi, 60 mm is 708.66 + 0.5, so 709 dots.
  const auto dots = [dpi](double mm) { return static_cast<int>(mm * dpi / kMmPerInch + 0.5); };
  QPdfWriter writer(path);
  writer.setResolution(dpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // With no margins, painter coordinates start at the paper's corner, which the left and top
  // offsets assume.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // Leaves the logo unsmoothed and the PDF image unrecompressed, so its pixels stay as given.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  const QFont gothic(QStringLiteral("ＭＳ ゴシック"));
  QFont heading = gothic;
  heading.setPointSizeF(10);
  QFont serialFont = gothic;
  serialFont.setPointSizeF(11);
  const QString headingText = QStringLiteral("QUILLET PARTS 部品\nブラケット M6 ステンレス 50個");
  // The item number never changes: encoded once.
  const Symbol matrix = Encode(BARCODE_DATAMATRIX, QByteArrayLiteral("0104912345678904"), 0, DM_SQUARE);
  // A failed symbol fails the whole sheet, before any label is drawn.
  if (!matrix) return false;
  std::vector<QRect> rects;
  for (int label = 0; label < labels; ++label) {
    // Label 13 is cell 1, so column 1, row 0; label 12 is cell 0 and starts a new page.
    const int cell = label % (kAcross * kDown);
    if (label > 0 && cell == 0) writer.newPage();
    // Cell 1's corner is at 15 + 60 = 75 mm across and 28 mm down.
    const QPoint corner(dots(kLeftMm + kLabelMm * (cell % kAcross)), dots(kTopMm + kLabelMm * (cell / kAcross)));
    const auto at = [&](double x, double y) { return corner + QPoint(dots(x), dots(y)); };
    // Label 0 gets SN-000001; the serial is zero-padded to six digits.
    const QString serial = QStringLiteral("SN-%1").arg(label + 1, 6, 10, QLatin1Char('0'));
    const Symbol bars = Encode(BARCODE_CODE128, serial.toLatin1());
    const Symbol qr = Encode(BARCODE_QRCODE, (QStringLiteral("https://example.com/p/") + serial).toLatin1(), 1);
    if (!bars || !qr) return false;

    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    // The frame lies 1 mm inside the 60 mm cell on every side.
    painter.drawRect(QRect(at(1, 1), at(59, 59)));
    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QRect(at(3, 3), at(57, 15)), Qt::AlignLeft | Qt::AlignTop, headingText);
    painter.setFont(serialFont);
    painter.drawText(QRect(at(3, 16), at(43, 22)), Qt::AlignLeft | Qt::AlignTop, serial);
    painter.drawImage(QRect(at(30, 34), at(50, 44)), logo);

    // Cleared for each label, so drawRects fills only this label's modules.
    rects.clear();
    // Modules of 2 dots, bars 8 mm tall, placed below the serial.
    AddModules(rects, *bars, at(3, 23), 2, dots(8));
    // The offset of 4 modules of 3 dots keeps a quiet zone of four modules around the QR code.
    AddModules(rects, *qr, at(3, 34) + QPoint(4 * 3, 4 * 3), 3);
    // The DataMatrix is offset one module of 3 dots.
    AddModules(rects, *matrix, at(44, 44) + QPoint(3, 3), 3);
    // No pen, so each rectangle is filled exactly to its dot edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(rects.data(), static_cast<int>(rects.size()));
  }
  // Finishing the painter writes the PDF; its result is the function's result.
  return painter.end();
}

}  // namespace qlt::bench
