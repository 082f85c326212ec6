#pragma once
// The bars and spaces of a one-dimensional symbol as a run-length list, independent of the
// printer: each run is a number of modules (single-width symbologies) or one narrow, wide or
// gap element (two-width symbologies). Runs alternate bar, space, bar, ... from a bar.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace qlt {

enum class RunWidth { Module, Narrow, Wide, Gap };

struct BarRun {
  RunWidth width = RunWidth::Module;
  int modules = 1;     // count of modules for RunWidth::Module, 1 otherwise
  bool dark = true;    // a bar; false for a space
  bool guard = false;  // a guard bar of EAN/UPC, drawn longer under a human-readable line
};

// Widths of the elements in printer dots.
struct DotWidths {
  int narrow = 1;  // also the module width
  int wide = 2;
  int gap = 1;
};

class BarPattern {
 public:
  // Appends runs given as module counts ("3211"), alternating from a bar or a space.
  void addModules(QStringView counts, bool startWithBar, bool guard = false);
  // Appends runs given as "n" (narrow) and "w" (wide), alternating from a bar or a space.
  void addNarrowWide(QStringView elements, bool startWithBar);
  void addSpace(RunWidth width, int modules = 1);
  void addBar(RunWidth width, int modules = 1);
  void append(const BarPattern& other);
  // Room for `runs` runs in all, so that a long symbol's runs are not copied as they grow.
  void reserve(std::size_t runs) { runs_.reserve(runs); }

  const std::vector<BarRun>& runs() const { return runs_; }
  bool isEmpty() const { return runs_.empty(); }

  // Total width in modules (single-width runs only; others count one each).
  int moduleCount() const;
  // Width of one run and of the whole pattern in dots, in a width no symbol's dots overflow.
  static int64_t runDots(const BarRun& run, const DotWidths& widths);
  int64_t totalDots(const DotWidths& widths) const;

  // The pattern written as the standards' tables write it: a digit per module run, "n", "w"
  // or "g" per narrow, wide or gap element.
  QString text() const;

 private:
  std::vector<BarRun> runs_;
};

}  // namespace qlt
