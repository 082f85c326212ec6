#pragma once
// What a print run needs around it in tests: a print window that records what the run showed
// and can press the stop button at a chosen moment, and the print-data grid of the current
// document without its palette and editor.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "print/print_data_grid.h"
#include "print/print_job.h"

namespace qlt::test {

class ScriptedRunWindow : public PrintRunWindow {
 public:
  QString count = QStringLiteral("3");
  bool pages = true;
  int entered = 0;
  int left = 0;
  int redrawn = 0;
  std::vector<int> sent;
  std::function<void()> onEnter;    // when the window enters the printing state
  std::function<void(int)> onPage;  // when a page is begun

  QString countText() const override { return count; }
  bool countsPages() const override { return pages; }
  QString startX() const override { return QStringLiteral("0.0 mm"); }
  QString startY() const override { return QStringLiteral("0.0 mm"); }
  void enterPrintingState(int32_t) override {
    ++entered;
    if (onEnter) onEnter();
  }
  void showPageSent(int32_t page) override {
    sent.push_back(page);
    if (onPage) onPage(page);
  }
  void leavePrintingState() override { ++left; }
  void redrawLayoutForPrint() override { ++redrawn; }
  bool closed() const override { return false; }
};

// The grid filled from the current document's parts, counting as the window counts.
class RunGrid {
 public:
  explicit RunGrid(const ScriptedRunWindow& window) : grid(&parent_, palette_, editor_) {
    grid.SetDispColumnTitle();
    grid.FillPrintDataGrid(0);
    grid.countsPages = [&window] { return window.pages; };
  }

 private:
  QWidget parent_;
  NoControlCodePalette palette_;
  NoMultiLineEditor editor_;

 public:
  PrintDataGrid grid;
};

}  // namespace qlt::test
