#pragma once
// PDF files read back with poppler (pdfinfo, pdftoppm), as the printed output of runs.

#include <QImage>
#include <QString>

namespace qlt::test {

// The number of pages pdfinfo counts; -1 when it cannot read the file.
int PdfPages(const QString& path);

// Page `page` (from 1) rendered at `dpi` by pdftoppm, next to the file; null when it cannot be.
QImage PdfPage(const QString& path, int page, int dpi);

}  // namespace qlt::test
