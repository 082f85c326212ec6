#pragma once
// The symbols of a finished run read back: sampled pages of the PDF rasterised at the printer's
// resolution and every label's Code 128, QR code and DataMatrix on them decoded. Outside the
// timed part of a benchmark: the run is only counted when what it printed can be read.

#include <QString>

namespace qlt::bench {

// Where the labels lie on a page, across then down, in millimetres.
struct LabelGrid {
  int across = 1;
  int down = 1;
  double leftMm = 0;
  double topMm = 0;
  double widthMm = 0;
  double heightMm = 0;
};

// Reads the first, the middle and the last page of the PDF of a run of `labels` labels
// (serials SN-000001 upward, a label at each place of the grid): empty when every symbol
// holds its label's data, else what was wrong first.
QString CheckSampledSymbols(const QString& pdf, int labels, const LabelGrid& grid);

}  // namespace qlt::bench
