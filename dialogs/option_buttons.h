#pragma once
// Option buttons and tab strips of the part dialogs. Choosing a button from code runs its
// handler at once, as a click does, when the choice changes; selecting a tab from code runs the
// tab's handler even for the tab already selected. The loading of the dialogs relies on these
// cascades.

#include <QRadioButton>
#include <QTabBar>
#include <functional>
#include <vector>

class QButtonGroup;

namespace qlt {

class OptionButton : public QRadioButton {
 public:
  OptionButton(const QString& name, QWidget* parent);

  // Runs whenever the button becomes the chosen one, by a click or from code.
  std::function<void()> onChosen;

  // Checks the button (its handler runs when it was not checked).
  void choose();
};

// The buttons "name(0)" to "name(count - 1)", exclusive among themselves wherever they stand.
class OptionArray {
 public:
  OptionArray() = default;
  OptionArray(const QString& name, int count, QWidget* parent);

  OptionButton* operator[](int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  int size() const { return static_cast<int>(buttons_.size()); }

  // The index of the first checked button, -1 when none is.
  int chosen() const;
  void choose(int index) const { (*this)[index]->choose(); }

  // handler(index) runs whenever button `index` is chosen.
  void onChosen(const std::function<void(int)>& handler) const;

 private:
  std::vector<OptionButton*> buttons_;
  QButtonGroup* group_ = nullptr;
};

// A tab strip whose selection from code runs its handler even for the tab already selected.
class TabStrip : public QTabBar {
 public:
  TabStrip(const QString& name, QWidget* parent);

  // Runs with the selected tab whenever the user or code selects one.
  std::function<void(int)> onSelected;

  void select(int index);
};

}  // namespace qlt
