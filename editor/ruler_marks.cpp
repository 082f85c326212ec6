/*
 * Builds ruler marks by stepping through whole division indices between the scroll offset and the
 * far end. For each index, one of two classifiers chooses a tick end and a label; divisions given
 * no tick are dropped. Tick ends are twips across the ruler from its outer edge, so a smaller
 * value means a longer tick: 100 runs 275 twips, 225 runs 150.
 */
#include "editor/ruler_marks.h"

#include "core/units.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int16_t kLongTick = 100;
constexpr int16_t kTenTick = 200;
constexpr int16_t kFiveTick = 175;
constexpr int16_t kShortTick = 225;
constexpr double kHalfInchShift = -90;

// A millimetre division's tick and label, or nothing (tickTo 0).
RulerMark MillimetreMark(int32_t e, int16_t zoom) {
  RulerMark mark;
  const QString number = QString::number(e);
  // Below 75 % zoom a millimetre multiple of 10 gets a 200 tick with no label, and other divisions
  // get nothing. At 75 % and above every division gets a tick, and multiples of 5 are labelled
  // only from 300 %.
  if (e % 50 == 0) {
    mark.tickTo = kLongTick;
    mark.label = number;
  } else if (e % 10 == 0) {
    if (zoom >= 75) {
      mark.tickTo = kLongTick;
      mark.label = number;
    } else {
      mark.tickTo = kTenTick;
    }
  } else if (e % 5 == 0) {
    if (zoom >= 75) mark.tickTo = kFiveTick;
    if (zoom >= 300) mark.label = number;
  } else if (zoom >= 75) {
    mark.tickTo = kShortTick;
  }
  return mark;
}

// A tenth-of-an-inch division's tick and label, or nothing.
RulerMark InchMark(int32_t e, int16_t zoom) {
  RulerMark mark;
  const double inches = e * 0.1;
  if (e % 10 == 0) {
    mark.tickTo = e % 50 == 0 || zoom >= 75 ? kLongTick : kTenTick;
    mark.label = FormatZeros(inches, 1, 0);
  } else if (zoom < 75) {
    return mark;
  } else if (e % 5 == 0) {
    mark.tickTo = kFiveTick;
    mark.label = FormatZeros(inches, 1, 1);
    mark.labelShift = kHalfInchShift;
  } else {
    mark.tickTo = kShortTick;
  }
  return mark;
}

}  // namespace

double RulerDivision(int16_t unitFlag) {
  const double twips = unitFlag == 0 ? MmToTwips(1.0f) : kTwipsPerInch / 10.0;
  // Formatting to two decimals and parsing back rounds the length, so a millimetre steps as 56.69
  // twips.
  return Val(FormatZeros(twips, 1, 2));
}

std::vector<RulerMark> RulerMarks(int16_t unitFlag, int16_t zoom, double start, double reach) {
  std::vector<RulerMark> marks;
  const double step = RulerDivision(unitFlag) * zoom / 100.0;
  if (step <= 0) return marks;
  // Millimetres at 200 % step 113.38 twips. A start of 1000 divides to 8.82, giving division 9,
  // whose mark sits at 9 × 113.38 − 1000 = 20.42 twips.
  const int16_t first = ToInt16(start / step);
  const int16_t last = ToInt16(reach / step);
  for (int32_t e = first; e <= last; ++e) {
    RulerMark mark = unitFlag == 0 ? MillimetreMark(e, zoom) : InchMark(e, zoom);
    if (mark.tickTo == 0) continue;
    mark.at = e * step - start;
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace qlt
