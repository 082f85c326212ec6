#pragma once
// pctMemX and pctMemY: the rulers along the top and the left of a document window's viewport.
// Each shows the marks it was last given on teal, in the highlight-text colour; they take no
// input.

#include <QWidget>
#include <vector>

#include "editor/ruler_marks.h"

namespace qlt {

class RulerBar : public QWidget {
 public:
  RulerBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  Qt::Orientation orientation() const { return orientation_; }
  // Clears the ruler and shows the marks.
  void showMarks(std::vector<RulerMark> marks);
  const std::vector<RulerMark>& marks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation orientation_;
  std::vector<RulerMark> marks_;
};

}  // namespace qlt
