#pragma once
// PDF files read back with poppler (pdfinfo, pdftoppm, pdftotext), as the printed output of runs,
// and drawn by Ghostscript, the other reader print servers use.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace qlt::test {

// The number of pages pdfinfo counts; -1 when it cannot read the file.
int PdfPages(const QString& path);

// The MediaBox of page `page` (from 1) in points, as pdfinfo reads it (to 0.01 point); nothing
// when it cannot read the file.
std::optional<QRectF> PdfMediaBox(const QString& path, int page);

// Page `page` (from 1) rendered at `dpi` by pdftoppm, next to the file; null when it cannot be.
// Without smoothing a pixel is inked or not, as a printer's rasteriser does it.
enum class Smoothing { kOn, kOff };
QImage PdfPage(const QString& path, int page, int dpi, Smoothing smoothing = Smoothing::kOn);

// Page `page` (from 1) rendered at `dpi` by Ghostscript, next to the file; null when it cannot be.
QImage GhostscriptPage(const QString& path, int page, int dpi, Smoothing smoothing = Smoothing::kOn);

// A word of a page's text, with its box in points from the page's top left corner.
struct PdfWord {
  QString text;
  QRectF box;
};

// The words pdftotext reads on page `page` (from 1); empty when it cannot read the file.
std::vector<PdfWord> PdfWords(const QString& path, int page);

// The file's bytes with the moment it was made blanked out: files of the same pages made at
// different moments compare equal.
QByteArray PdfBytesWithoutDate(const QString& path);

}  // namespace qlt::test
