#pragma once
// What the screenshot tests of the preview and of the document window compare the screen
// with: the preview fixture's page as the printer prints it, and where ink lies on a picture.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/printer_query.h"
#include "core/temp_files.h"
#include "core/vb_number.h"
#include "platform/page_printer.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/print/preview_window_fixture.h"

namespace qlt::test {

inline constexpr double kPreviewTwipsPerDot = 1440.0 / kPreviewPrinterDpi;

struct Ink {
  QRect box;
  int pixels = 0;
};

// The pixels of the area that `inked` counts as ink: their box and their number.
inline Ink InkIn(const QImage& image, const QRect& wanted, const std::function<bool(QRgb)>& inked) {
  const QRect area = wanted & image.rect();
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!inked(image.pixel(x, y))) continue;
      ink.box |= QRect(x, y, 1, 1);
      ++ink.pixels;
    }
  }
  return ink;
}

// The pixels that the rectangle, scaled, touches.
inline QRect ScaledOut(const QRectF& rect, double factor) {
  const auto down = [factor](double v) { return static_cast<int>(std::floor(v * factor)); };
  const auto up = [factor](double v) { return static_cast<int>(std::ceil(v * factor)); };
  return QRect(QPoint(down(rect.left()), down(rect.top())), QPoint(up(rect.right()), up(rect.bottom())));
}

// The fixture's page as the printer prints it, at the printer's resolution: the whole paper.
inline QImage PrintedPreviewPage() {
  ResetGlobals();
  InitCtrlCodeTable();
  Document doc;
  PutPreviewDocument(doc);
  const QSizeF area = PrinterPageSize(DocumentPrinter(doc));
  PagePrinter printer(QSize(ToInt32(area.width() / kPreviewTwipsPerDot), ToInt32(area.height() / kPreviewTwipsPerDot)),
                      kPreviewPrinterDpi, kPreviewPrinterDpi, [](const QImage&) {});
  EXPECT_EQ(Printout(printer, TakeLabelSnapshot(doc, SnapshotUse::kPrint), 1, std::nullopt, u"0.0 mm", u"0.0 mm").error,
            std::nullopt);
  QImage page = printer.surface().image();
  ClearTmpFolder();
  ResetGlobals();
  return page;
}

}  // namespace qlt::test
