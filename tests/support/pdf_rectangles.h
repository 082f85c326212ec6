#pragma once
// The rectangles a PDF's pages draw (the `re` operator), wherever they lie: read from the page
// contents as qpdf writes them out uncompressed, each brought through the transformations in
// force where it is drawn into the page's own space (points from its lower left corner), so that
// a rectangle drawn off the page shows as one.

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace qlt::test {

// The bounds of each rectangle of each page, pages in order; nothing when qpdf cannot read the
// file.
std::optional<std::vector<std::vector<QRectF>>> PdfPageRectangles(const QString& path);

}  // namespace qlt::test
