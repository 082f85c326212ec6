#pragma once
// The floor the print-run benchmark holds us against: a plain Qt program that draws the
// benchmark sheet (bench/realistic_label.h: A4, 3 x 4 labels of 60 x 60 mm) straight into a
// QPdfWriter with QPainter, with no document model: the frame, the two heading lines, the
// serial, its Code 128, the QR code of the link and the DataMatrix (libzint's modules filled as
// rectangles on the dot grid) and the logo. Each label's serial counts up by one as ours does.

#include <QImage>
#include <QString>

namespace qlt::bench {

// Draws `labels` labels at `dpi` into the PDF at `path`, each label with `logo`; false when
// the PDF or a symbol could not be made.
bool DrawFloorSheet(const QString& path, int labels, int dpi, const QImage& logo);

}  // namespace qlt::bench
