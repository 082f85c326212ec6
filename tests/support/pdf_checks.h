#pragma once
// Every PDF the programs write must open in any reader without a word of complaint: qpdf's
// structural check and poppler's text and raster readers each read the whole file here, and
// whatever they warn about or fail on is a fault of the file.

#include <QString>

namespace qlt::test {

// What `qpdf --check`, `pdftotext` and `pdftoppm` report on the file, each line headed by the
// tool that said it; empty when all three read every page without a warning or an error.
QString PdfReadingProblems(const QString& path);

// Fails the current test (without ending it) when PdfReadingProblems finds anything.
void ExpectPdfReadsCleanly(const QString& path);

}  // namespace qlt::test
