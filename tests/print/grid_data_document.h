#pragma once
// What the print-data grid takes and a saved document keeps: a stored document whose one part is
// an EAN-128 of per-print data, code sets chosen by the data, taking 50 bytes, as many as the
// document file keeps of a barcode's data, on the built-in PDF printer; what users type into its
// grid cell, key by key; the words a refused key shows; and what the symbol of a page printed of
// the document reads.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QString>
#include <QTableWidget>
#include <QToolTip>
#include <optional>
#include <vector>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/page_info.h"
#include "platform/page_printer.h"
#include "platform/pdf_printer.h"
#include "print/widgets/print_data_grid.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_writing.h"

namespace qlt::test {

inline const QString kGs1Part = QStringLiteral("GS1");

// Data a user types into the part's cell: element strings with one and with three FNC1 between
// them, more bytes as written than the document keeps, though fewer encoded than the part takes.
struct TypedGs1Data {
  const char* name;
  QString typed;
};

inline std::vector<TypedGs1Data> TypedGs1Rows() {
  return {{"one_fnc1", QStringLiteral("0109501234543215" "10ABCDEFGHIJ" "@<FNC1>" "21" "1234567890123456789")},
          {"three_fnc1", QStringLiteral("0109501234543215" "10AB" "@<FNC1>" "21CD" "@<FNC1>" "240EF" "@<FNC1>"
                                        "250123456789012345")}};
}

// The document written to `path` as a Save writes it: whether it was written.
inline bool WriteGs1GridDocument(const QString& path) {
  constexpr int32_t kLabelWidth = 5400;  // twips
  constexpr int32_t kLabelHeight = 1440;
  Document doc;
  PageInfo page = doc.pageInfo();
  SetOneLabelPage(page, PdfPrinter::name(), kLabelWidth, kLabelHeight);
  doc.setPageInfo(page);
  doc.setZoomRate(100);
  PartsRec part = MakePart(PartKind::kBarcode, kGs1Part, 0, 144, 144, 0, 0);
  part.iDataMode = DataMode::kVariable;
  part.iBarType = BarType::kEan128;
  part.iCode128Set = CodeSet::kAuto;
  part.dNarrow = 2;
  part.dRatio = 2.5;
  part.dBarHeight = 720;
  part.iBarVarInLen = 50;  // its data is typed into the grid's empty cell
  if (AppendPart(doc, part) < 0) return false;
  doc.setPath(path);
  return WriteToItsPath(doc) == std::optional<int16_t>(0);
}

// The text typed into the data cell of `row` through the cell's editor, a key pressed and
// released for each character: the editor's text afterwards.
inline QString TypeIntoDataCell(PrintDataGrid& grid, int row, const QString& text) {
  grid.setActiveCell(3, row);
  QTableWidget* table = grid.vaSpread();
  table->editItem(table->item(row - 1, 2));
  auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
  if (editor == nullptr) return QStringLiteral("<no editor>");
  editor->end(false);
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &release);
  }
  return editor->text();
}

// The words a key refused in `box` showed: in the status bar of its window, or in a tip.
inline QString RefusalWords(const QWidget& box) {
  if (const auto* status = box.window()->findChild<QStatusBar*>()) return status->currentMessage();
  return QToolTip::text();
}

// The grid's data as the symbol reads it: each FNC1 between fields a GS character, and a last
// one, which separates nothing, not at all.
inline QString Gs1Reading(QString data) {
  const QString fnc1 = QStringLiteral("@<FNC1>");
  if (data.endsWith(fnc1)) data.chop(fnc1.size());
  return data.replace(fnc1, QStringLiteral("\x1D"));
}

// What the symbol of the first page printed of the document reads; the print's error when the
// page stopped, "<nothing read>" when no symbol was read.
inline QString PrintedGs1Text(Document& doc) {
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc, SnapshotUse::kPrint);
  const int dpi = snapshot.printerDpi;
  const PageInfo& page = doc.pageInfo();
  const QSize pixels(page.lPaperSize_W * dpi / 1440, page.lPaperSize_H * dpi / 1440);
  QImage printed;
  PagePrinter printer(pixels, dpi, dpi, [&printed](const QImage& image) { printed = image; });
  const PrintedPage result = Printout(printer, snapshot, 1, std::nullopt, u"0.0 mm", u"0.0 mm");
  printer.endDoc();
  if (result.error) return *result.error;
  const std::optional<DecodedSymbol> read = ReadWithZxing(printed, QStringLiteral("Code128"));
  return read ? read->text : QStringLiteral("<nothing read>");
}

}  // namespace qlt::test
