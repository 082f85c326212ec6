/*
 * Writes a path's elements as PDF path operators, each point mapped by the matrix. A subpath whose
 * last point equals its first gets h, so a stroke joins there.
 */
#include "platform/pdf/pdf_paths.h"

namespace qlt::pdf {

void AppendPoint(Bytes& out, const QPointF& point) {
  AppendNumber(out, point.x());
  out.push_back(' ');
  AppendNumber(out, point.y());
}

void AppendPath(Bytes& out, const QPainterPath& path, const QTransform& matrix) {
  const int count = path.elementCount();
  int start = 0;
  for (int i = 0; i < count; ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        // Closing is checked when the next move starts. For example, with a move at 0 and lines at
        // 1, 2 and 3 back to it, at i = 4 the last point equals the start, so h is written.
        if (i > start + 2 && QPointF(path.elementAt(i - 1)) == QPointF(path.elementAt(start))) Append(out, "h\n");
        start = i;
        AppendPoint(out, matrix.map(QPointF(element)));
        Append(out, " m\n");
        break;
      case QPainterPath::LineToElement:
        AppendPoint(out, matrix.map(QPointF(element)));
        Append(out, " l\n");
        break;
      case QPainterPath::CurveToElement:
        // A curve takes this element and the next two data elements as control point, control
        // point and end point. A curve cut short is dropped.
        if (i + 2 < count) {
          AppendPoint(out, matrix.map(QPointF(element)));
          out.push_back(' ');
          AppendPoint(out, matrix.map(QPointF(path.elementAt(i + 1))));
          out.push_back(' ');
          AppendPoint(out, matrix.map(QPointF(path.elementAt(i + 2))));
          Append(out, " c\n");
          i += 2;
        }
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  // The last subpath has no following move, so its closing is checked here.
  if (count > start + 2 && QPointF(path.elementAt(count - 1)) == QPointF(path.elementAt(start))) Append(out, "h\n");
}

}  // namespace qlt::pdf
