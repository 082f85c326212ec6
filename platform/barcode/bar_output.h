#pragma once
// Where the drawing entry points put a symbol: on a painter at a point (the printer's page),
// or into a picture in memory at the printer's resolution (in place of a metafile).

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

#include "platform/barcode/symbol_layout.h"
#include "platform/barcode/symbol_painter.h"

class QPainter;
class QPaintDevice;

namespace qlt {

// Results of the drawing entry points.
inline constexpr int kBarDrawn = 0;
inline constexpr int kBarNotEncodable = -1;  // the data does not fit the symbology
inline constexpr int kBarBadSize = -2;       // a width or the height is below one dot

// Where a *META entry point puts its picture: a picture in memory.
class BarPicture {
 public:
  BarPicture(QImage* picture) : picture_(picture) {}

  // Puts the picture where it goes; false when there is no picture to put.
  bool put(const QImage& picture) const;

 private:
  QImage* picture_ = nullptr;
};

class BarOutput {
 public:
  static BarOutput onPainter(QPainter& painter, int x, int y);
  static BarOutput toPicture(int dpi, const BarPicture& picture);

  // The device on which text is measured.
  const QPaintDevice* metricsDevice() const;
  int put(const SymbolLayout& layout, int rotation, const BarColors& colors) const;

 private:
  QPainter* painter_ = nullptr;
  QPoint at_;
  int dpi_ = 0;
  std::optional<BarPicture> picture_;
  QImage metrics_;  // a blank image at the picture's resolution
};

}  // namespace qlt
