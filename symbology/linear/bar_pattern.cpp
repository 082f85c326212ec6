/*
 * Builds a symbol's bars and spaces as runs, with the dark flag alternating within each add call.
 * The runs become dots only when a DotWidths is given, so one pattern serves any printer.
 */
#include "symbology/linear/bar_pattern.h"

namespace qlt {

// Each character is a digit giving a run's modules: "3211" starting with a bar gives bar 3, space
// 2, bar 1, space 1. Guard marks only the bars.
void BarPattern::addModules(QStringView counts, bool startWithBar, bool guard) {
  bool dark = startWithBar;
  for (QChar c : counts) {
    runs_.push_back({RunWidth::Module, c.unicode() - u'0', dark, guard && dark});
    dark = !dark;
  }
}

void BarPattern::addNarrowWide(QStringView elements, bool startWithBar) {
  bool dark = startWithBar;
  for (QChar c : elements) {
    // Any character other than 'w' counts as narrow.
    runs_.push_back({c == u'w' ? RunWidth::Wide : RunWidth::Narrow, 1, dark, false});
    dark = !dark;
  }
}

void BarPattern::addSpace(RunWidth width, int modules) {
  runs_.push_back({width, modules, false, false});
}

void BarPattern::addBar(RunWidth width, int modules) {
  runs_.push_back({width, modules, true, false});
}

void BarPattern::append(const BarPattern& other) {
  runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
}

int BarPattern::moduleCount() const {
  int count = 0;
  // A narrow, wide or gap element counts as one module, whatever its width in dots.
  for (const BarRun& run : runs_) count += run.width == RunWidth::Module ? run.modules : 1;
  return count;
}

int64_t BarPattern::runDots(const BarRun& run, const DotWidths& widths) {
  switch (run.width) {
    case RunWidth::Module:
      // The count is widened before multiplying, so a long run times a wide module cannot overflow
      // int; 4 modules at 3 dots give 12.
      return int64_t{run.modules} * widths.narrow;
    case RunWidth::Narrow:
      return widths.narrow;
    case RunWidth::Wide:
      return widths.wide;
    case RunWidth::Gap:
      return widths.gap;
  }
  return 0;
}

int64_t BarPattern::totalDots(const DotWidths& widths) const {
  int64_t dots = 0;
  for (const BarRun& run : runs_) dots += runDots(run, widths);
  return dots;
}

QString BarPattern::text() const {
  QString out;
  for (const BarRun& run : runs_) {
    switch (run.width) {
      case RunWidth::Module:
        out += QString::number(run.modules);
        break;
      case RunWidth::Narrow:
        out += u'n';
        break;
      case RunWidth::Wide:
        out += u'w';
        break;
      case RunWidth::Gap:
        out += u'g';
        break;
    }
  }
  return out;
}

}  // namespace qlt
