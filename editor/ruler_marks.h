#pragma once
// What a ruler of the document window shows: a tick for each division of a millimetre or a
// tenth of an inch at the document's zoom, longer ticks and number labels at every 5, 10 and
// 50 divisions as far as the zoom leaves room for them. Along the ruler, positions are twips
// of the canvas less the scroll offset; across it, 0 is the outer edge and 375 the edge next
// to the canvas, where every tick starts.

#include <QString>
#include <cstdint>
#include <vector>

namespace qlt {

inline constexpr int kRulerThickness = 375;  // twips

struct RulerMark {
  double at = 0;       // along the ruler
  int16_t tickTo = 0;  // across: the tick runs from 375 to here
  QString label;       // empty: no label
  // Where the label's corner lies along the horizontal ruler, from `at` (the vertical ruler
  // puts every label 50 below its tick).
  double labelShift = 50;
};

// The length of one division in twips at 100 %: 56.69 for a millimetre (unitFlag 0), 144 for
// a tenth of an inch (any other flag).
double RulerDivision(int16_t unitFlag);

// The marks of the divisions from the one nearest `start` (the scroll offset, twips of the
// canvas) to the one nearest `reach` (the viewport's visible and scrollable lengths added), at
// `zoom` percent.
std::vector<RulerMark> RulerMarks(int16_t unitFlag, int16_t zoom, double start, double reach);

}  // namespace qlt
