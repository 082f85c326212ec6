#pragma once
// The printer object while a job prints: the page being drawn, a raster at the printer's
// resolution (or a vector page of a job that takes them) with the drawing state of a surface,
// the font name last set, and where finished pages and printer-model settings go. The print
// job makes one per job, or one per drawing thread whose pages are drawn apart: each of those
// begins whichever page it is given on a blank page and leaves the finished page to be taken.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "platform/drawing_surface.h"
#include "platform/printer_model_sink.h"

namespace qlt {

class PagePrinter {
 public:
  // Receives each finished page, in order.
  using PageOutput = std::function<void(const QImage& page)>;

  // Pages of `pixels` at dpiX x dpiY dots per inch. Without a sink the control texts are
  // dropped.
  PagePrinter(QSize pixels, int dpiX, int dpiY, PageOutput output, PrinterModelSink* sink = nullptr);
  // Pages drawn straight onto `vector`, a painter on a vector page whose unit is one dot;
  // `pageEnded` takes each finished page from the painter's device, in order, which then goes
  // on on a blank page.
  PagePrinter(QPainter& vector, QSize pixels, int dpiX, int dpiY, std::function<void()> pageEnded,
              PrinterModelSink* sink = nullptr);

  // A printer of pages drawn apart from each other: a raster of `pixels`, or pages of `vector`
  // (whose pages its owner takes and starts itself); nothing goes anywhere but the settings to
  // the sink.
  struct Apart {};
  PagePrinter(Apart, QSize pixels, int dpiX, int dpiY, PrinterModelSink* sink);
  PagePrinter(Apart, QPainter& vector, QSize pixels, int dpiX, int dpiY, PrinterModelSink* sink);

  DrawingSurface& surface() { return surface_; }
  const DrawingSurface& surface() const { return surface_; }

  // The page being drawn, from 1.
  int pageNumber() const { return pageNumber_; }

  // NewPage: the page drawn so far goes to the output and a blank one follows; the drawing
  // state stays.
  void newPage();
  // EndDoc: the page being drawn goes to the output.
  void endDoc();
  // Starts page `page` (from 1) as the label page renderer does: in order, a page after the first
  // begins with NewPage; drawn apart, any page begins blank with its own number.
  void beginPage(int page);
  // Drawn apart on a raster: the page drawn, `blank` (a raster of the page's size and format, or
  // null for a new one) taking its place.
  QImage takeRaster(QImage blank);

  // FontName: the font that the next text is written in.
  QString fontName;

  // Writes a text in a control font: the font name becomes the printer's font, and the text
  // goes to the printer-model sink as a setting after the page being drawn, never onto it.
  void writeControlText(QStringView controlFont, const QString& text);

 private:
  // The page drawn so far goes to the output.
  void pageEnded();

  DrawingSurface surface_;
  PageOutput output_;
  std::function<void()> vectorPageEnded_;
  PrinterModelSink* sink_;
  bool apart_ = false;
  int pageNumber_ = 1;
};

}  // namespace qlt
