#pragma once
// Paths as a PDF content stream builds them: moves, lines and cubic curves, each subpath that
// comes back to its start closed, so that its corner is joined.

#include <QPainterPath>
#include <QTransform>

#include "platform/pdf/pdf_bytes.h"

namespace qlt::pdf {

// `path`'s points mapped by `matrix`, as path construction operators (m, l, c, h).
void AppendPath(Bytes& out, const QPainterPath& path, const QTransform& matrix);

// A point as two numbers.
void AppendPoint(Bytes& out, const QPointF& point);

}  // namespace qlt::pdf
