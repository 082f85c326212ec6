#pragma once
// What a printed page holds of its symbol, read from the page's dots alone, so that pages drawn
// by any build of the program compare: the bars and spaces of a 1D symbol (the row of dots that
// most lines of the page repeat, read across or down) or the module matrix of a 2D symbol, a GS1
// DataBar or a dot-font text (every ink run of the page is a whole number of modules). The text
// is plain lines, one fact a line, for a reviewer to read.

#include <QImage>
#include <QRect>
#include <QString>

namespace qlt::test {

// How a page's symbol is read: as bars and spaces, or as a matrix of modules.
enum class ModuleReading { kBars, kMatrix };

// The lines that describe the symbol on the page, each indented by two blanks and ended by a
// new line; "  no ink" for a blank page.
QString DescribePrintedModules(const QImage& page, ModuleReading reading);

// The box round every dot of ink on the page; empty for a blank page.
QRect PrintedInkBox(const QImage& page);

}  // namespace qlt::test
