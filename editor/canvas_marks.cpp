#include "editor/canvas_marks.h"

#include <QPainter>
#include <QRegion>
#include <QPen>
#include <array>
#include <cmath>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/part_kind_names.h"
#include "core/parts_list.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "core/widgets/interface_language.h"
#include "editor/hit_testing.h"
#include "editor/layout_canvas.h"

namespace qlt {

namespace {

constexpr double kPageCorner = 10;
constexpr int kFramePen = 4;
constexpr float kMarginBandMm = 1.5f;
constexpr int kErasePen = 10;
// The scroll-bar grey that the lightening ORs with.
const QColor kLightenFill(200, 200, 200);

QColor FromColorRef(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

QPen SquarePen(const QColor& colour, double width) {
  QPen pen(colour);
  pen.setWidthF(std::max(1.0, width));
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  return pen;
}

// A rectangle outline whose pen is centred on the pixel rectangle's edges.
void Outline(QPainter& painter, const QRect& pixels) {
  painter.setBrush(Qt::NoBrush);
  if (painter.pen().widthF() <= 1.0) {
    painter.drawRect(pixels.adjusted(0, 0, -1, -1).normalized());
    return;
  }
  painter.drawRect(QRectF(pixels).adjusted(0.5, 0.5, -0.5, -0.5));
}

// The pixels a square-capped, mitred pen `width` pixels wide (more than one) covers when it
// strokes the pixel rectangle as Outline does, as four bands: the same pixels, without the
// stroke's path, whose filling took a third of a redraw of the canvas at a high zoom.
std::array<QRect, 4> OutlineBands(const QRect& pixels, int width) {
  const QRectF edges = QRectF(pixels).adjusted(0.5, 0.5, -0.5, -0.5);
  const double half = width / 2.0;
  // A pixel is covered when its centre lies past the band's start and not past its end.
  const auto first = [](double at) { return static_cast<int>(std::floor(at + 0.5)); };
  const int outerLeft = first(edges.left() - half);
  const int outerTop = first(edges.top() - half);
  const int outerRight = first(edges.right() + half);  // the first pixel past the band
  const int outerBottom = first(edges.bottom() + half);
  const int innerLeft = first(edges.left() + half);
  const int innerTop = first(edges.top() + half);
  const int innerRight = first(edges.right() - half);
  const int innerBottom = first(edges.bottom() - half);
  // Where the bands overlap (a rectangle narrower than the pen), a pixel is filled twice, which
  // the canvas's modes leave as once.
  return {QRect(QPoint(outerLeft, outerTop), QPoint(outerRight - 1, innerTop - 1)),
          QRect(QPoint(outerLeft, innerBottom), QPoint(outerRight - 1, outerBottom - 1)),
          QRect(QPoint(outerLeft, innerTop), QPoint(innerLeft - 1, innerBottom - 1)),
          QRect(QPoint(innerRight, innerTop), QPoint(outerRight - 1, innerBottom - 1))};
}

// The outline's bands ANDed with the colour, or painted over with white to erase them.
void FillOutlineBands(LayoutCanvas& canvas, const QRect& pixels, int width, const QColor& colour, bool erase) {
  const std::array<QRect, 4> bands = OutlineBands(pixels, width);
  if (erase) {
    canvas.paintPixels([&](QPainter& painter) {
      for (const QRect& band : bands) painter.fillRect(band, colour);
    });
    return;
  }
  for (const QRect& band : bands) canvas.maskPixels(band, colour);
}

// The twips to the nearest tenth, halves away from zero, then single precision.
double Tenth(double twips) { return static_cast<float>(std::round(twips * 10.0) / 10.0); }

// A dark grey dashed outline of the part with `name` in its top left corner.
void DrawNamedFrame(LayoutCanvas& canvas, const PartsRec& part, const QString& name) {
  canvas.paintPixels([&](QPainter& painter) {
    const QRect frame = canvas.documentRect(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2).adjusted(0, 0, -1, -1);
    painter.setPen(QPen(QColor(96, 96, 96), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setFont(InterfaceFont(LangFlag, 8));
    painter.setPen(QColor(96, 96, 96));
    painter.drawText(frame.adjusted(3, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name);
  });
}

}  // namespace

void DrawPageFrame(LayoutCanvas& canvas, const Document& doc, int32_t colour) {
  const PageInfo& page = doc.pageInfo();
  const auto f = static_cast<float>(canvas.zoom() / 100.0);
  const double w = page.lLabelSize_W * f;
  const double h = page.lLabelSize_H * f;
  const bool erase = colour == kFrameWhite;
  const double bandPixels = canvas.pixelsX(MmToTwips(kMarginBandMm)) * f;
  const double half = bandPixels / canvas.pixelsX(1) / 2;  // half the band in twips
  FillOutlineBands(canvas, canvas.pixelRect(kPageCorner, kPageCorner, w, h), kFramePen, FromColorRef(colour), erase);
  const QColor band = erase ? QColor(Qt::white) : FromColorRef(kNoPrintGrey);
  const int bandWidth = static_cast<int>(std::round(bandPixels));
  const QRect bandRect = canvas.pixelRect(half + kPageCorner, half + kPageCorner, w - half, h - half);
  if (bandWidth > 1) {
    FillOutlineBands(canvas, bandRect, bandWidth, band, erase);
    return;
  }
  canvas.paintPixels([&](QPainter& painter) {
    painter.setCompositionMode(erase ? QPainter::CompositionMode_SourceOver
                                     : QPainter::RasterOp_SourceAndDestination);
    painter.setPen(SquarePen(band, bandWidth));
    Outline(painter, bandRect);
  });
}

void DrawSelectFrame(LayoutCanvas& canvas, const Document& doc, double x, double y, double x2, double y2, int16_t n, int16_t handles) {
  const PartsRec& part = doc.part(n);
  InvertDottedFigure(canvas, x, y, x2, y2, part.iKind == PartKind::kLine);
  if (handles == 1 && HasHandles(part.iKind)) DrawHandles(canvas, doc, x, y, x2, y2, n);
}

void InvertDottedFigure(LayoutCanvas& canvas, double x, double y, double x2, double y2, bool line) {
  canvas.paintPixels([&](QPainter& painter) {
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int px1 = canvas.pixelX(Tenth(canvas.atZoom(x)));
    const int py1 = canvas.pixelY(Tenth(canvas.atZoom(y)));
    const int px2 = canvas.pixelX(Tenth(canvas.atZoom(x2)));
    const int py2 = canvas.pixelY(Tenth(canvas.atZoom(y2)));
    if (line) {
      painter.drawLine(px1, py1, px2, py2);
    } else {
      painter.drawRect(QRect(QPoint(std::min(px1, px2), std::min(py1, py2)),
                             QPoint(std::max(px1, px2), std::max(py1, py2)))
                           .adjusted(0, 0, -1, -1));
    }
  });
}

void DrawHandles(LayoutCanvas& canvas, const Document& doc, double x, double y, double x2, double y2, int16_t n) {
  const bool line = doc.part(n).iKind == PartKind::kLine;
  canvas.paintPixels([&](QPainter& painter) {
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const Handle& handle : HandlesOf(x, y, x2, y2, line)) {
      const QPointF at(canvas.atZoom(handle.at.x()), canvas.atZoom(handle.at.y()));
      painter.drawRect(canvas.pixelRect(at.x() - kHandleHalf, at.y() - kHandleHalf, at.x() + kHandleHalf,
                                        at.y() + kHandleHalf)
                           .adjusted(0, 0, -1, -1));
    }
  });
}

void EraseMarkedParts(LayoutCanvas& canvas, const Document& doc, const PartFlags& flags, bool filled) {
  const int16_t count = CountParts(doc.partList());
  const int16_t dpi = DocumentPrinterDpi(doc);
  QRegion erased;
  canvas.paintPixels([&](QPainter& painter) {
    for (int16_t n = 0; n < count; ++n) {
      if (flags.at(static_cast<std::size_t>(n)) != -1) continue;
      const PartsRec& part = doc.part(n);
      const bool shape = part.iKind == PartKind::kLine || part.iKind == PartKind::kBox || part.iKind == PartKind::kCircle;
      const double pen =
          shape ? std::round(canvas.pixelsX(canvas.atZoom(LineWidthTwips(part, dpi))) + kErasePen) : kErasePen;
      // Every part's place by its size whatever its direction, so that a line drawn leftwards
      // or upwards is erased as wholly as any other.
      const double right = std::max(part.dPosi_X, part.dPosi_X2) + 0.03 * std::abs(part.dSize_W);
      const QRect place = canvas.documentRect(std::min(part.dPosi_X, part.dPosi_X2), part.dPosi_Y, right, part.dPosi_Y2);
      if (filled) {
        // The place and its pen's reach, to the pixel, so that the page's bands can be drawn
        // again over exactly what was painted white.
        const int reach = static_cast<int>(std::ceil(pen / 2));
        erased += place.adjusted(-reach, -reach, reach, reach);
        continue;
      }
      painter.setPen(SquarePen(Qt::white, pen));
      painter.setBrush(QBrush(Qt::NoBrush));
      painter.drawRect(QRectF(place));
    }
    for (const QRect& area : erased) painter.fillRect(area, Qt::white);
  });
  canvas.noteErased(erased);
}

void LightenPart(LayoutCanvas& canvas, const PartsRec& part) {
  canvas.paintPixels([&](QPainter& painter) {
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.setPen(QPen(FromColorRef(kNoPrintGrey), 1));
    painter.setBrush(kLightenFill);
    painter.drawRect(canvas.documentRect(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2).adjusted(0, 0, -1, -1));
  });
}

int32_t DataModeFrameColour(const PartsRec& part) {
  if (part.iDataMode == DataMode::kVariable) return 0xFF0000;
  if (part.iDataMode == DataMode::kLinked) return 0x00FF00;
  if (part.iKind == PartKind::kText && part.iDateText == 1) return 0xFF00FF;
  if (part.iDataMode == DataMode::kFixed && !part.sPartsName.trimmed().isEmpty()) return 0x0000FF;
  return -1;
}

void DrawDataModeFrame(LayoutCanvas& canvas, const PartsRec& part) {
  const int32_t colour = DataModeFrameColour(part);
  if (colour < 0) return;
  canvas.paintPixels([&](QPainter& painter) {
    painter.setPen(QPen(FromColorRef(colour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(canvas.documentRect(part.dPosi_X, part.dPosi_Y, part.dPosi_X2, part.dPosi_Y2).adjusted(0, 0, -1, -1));
  });
}

void DrawOleFrame(LayoutCanvas& canvas, const PartsRec& part) {
  DrawNamedFrame(canvas, part, PartKindName(PartKind::kOle, LangFlag));
}

void DrawRefusedFrame(LayoutCanvas& canvas, const PartsRec& part, const QString& why) {
  const QString kind = PartKindName(part.iKind, LangFlag);
  DrawNamedFrame(canvas, part, why.isEmpty() ? kind : kind + u'\n' + why);
}

}  // namespace qlt
