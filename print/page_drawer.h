#pragma once
// What draws the pages of a run on one thread, apart from the pages other threads draw: a
// page printer of its own (on a recorder of the job's vector pages, or on a raster of the
// page), the symbols its pages made, and the printer-model settings each page sent. A page it
// draws is the same whichever drawer draws it, and whatever it drew before.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/page_printer.h"
#include "platform/pdf/pdf_page.h"
#include "platform/pdf/pdf_page_recorder.h"
#include "platform/printer_model_sink.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "render/symbol_cache.h"

namespace qlt {

// What every page of a run is drawn from, the same for every drawer.
struct PageDrawing {
  const LabelSnapshot* snapshot = nullptr;
  std::optional<int32_t> labelCount;  // Printout's LabelCnt
  QString startX;
  QString startY;
  QSize pixels;  // the page raster
  int dpi = 0;
  // Whether the labels are drawn as vectors on the recorder's pages, rather than on a raster.
  bool vector = false;
};

// A page as a drawer leaves it for the job.
struct DrawnPage {
  PrintedPage printed;
  // The printer-model settings it sent after its labels, numbered with the page.
  std::vector<ControlText> settings;
  // For a job that takes recorded pages, the page; else the page raster.
  std::optional<pdf::PdfPage> recorded;
  QImage raster;
};

class PageDrawer : private PrinterModelSink {
 public:
  // `recorder`: where the pages go, for a job that takes recorded pages; null for page rasters.
  // `writing`: whether the drawer draws on the thread that writes the job, which then
  // compresses the pages as it takes them.
  PageDrawer(const PageDrawing& drawing, std::unique_ptr<pdf::PdfPageRecorder> recorder, bool writing = false);
  ~PageDrawer() override;
  PageDrawer(const PageDrawer&) = delete;
  PageDrawer& operator=(const PageDrawer&) = delete;

  // Page `page` (from 1). A raster page is drawn on `blank` when it is a raster of the page's
  // size (else on a new one).
  DrawnPage draw(int32_t page, QImage blank = {});
  // A page this drawer drew, once the job has it: its memory serves a later page.
  void reuse(DrawnPage& page);

 private:
  void controlText(const ControlText& text) override;
  // The printer, made on the drawing thread at the first page; null when the recorder's
  // painter cannot begin.
  PagePrinter* printer();

  const PageDrawing& drawing_;
  std::unique_ptr<pdf::PdfPageRecorder> recorder_;
  bool writing_;
  std::optional<PagePrinter> printer_;
  // A part whose data is the same as on the label before is not encoded again, across pages.
  SymbolCache symbols_;
  std::vector<ControlText> settings_;
};

}  // namespace qlt
