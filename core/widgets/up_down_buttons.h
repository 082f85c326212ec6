#pragma once
// A pair of arrow buttons bound to a text box that they step by themselves, within a minimum
// and a maximum, by a whole increment: the up-down buttons beside the number fields of the
// dialogs.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qlt {

class UpDownButtons : public QWidget {
  Q_OBJECT

 public:
  explicit UpDownButtons(QWidget* parent = nullptr);

  // The text box stepped; it is not owned.
  void setBuddy(QLineEdit* buddy);
  void setRange(int minimum, int maximum);
  void setIncrement(int increment);

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  // One step up or down: the box's number, made whole (halves to even), moves by the increment
  // and stays within the range; a number outside the range (an empty box is 0) moves onto the
  // nearer bound. The box then shows the whole number.
  void stepUp();
  void stepDown();

 signals:
  // The box's text was changed by a step.
  void stepped();

 private:
  void step(int direction);

  QLineEdit* buddy_ = nullptr;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
};

}  // namespace qlt
