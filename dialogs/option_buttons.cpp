/*
 * Radio buttons and tab bars whose handlers run the same way when code changes them as when the
 * user clicks them. OptionArray puts its buttons in one QButtonGroup with the index as the id, and
 * that group keeps them exclusive.
 */
#include "dialogs/option_buttons.h"

#include <QButtonGroup>

namespace qlt {

OptionButton::OptionButton(const QString& name, QWidget* parent) : QRadioButton(parent) {
  setObjectName(name);
  // toggled fires on both check and uncheck. Only the checked side runs onChosen, so only the
  // newly chosen button's handler runs.
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked && onChosen) onChosen();
  });
}

void OptionButton::choose() { setChecked(true); }

OptionArray::OptionArray(const QString& name, int count, QWidget* parent) : group_(new QButtonGroup(parent)) {
  for (int i = 0; i < count; ++i) {
    auto* button = new OptionButton(QStringLiteral("%1(%2)").arg(name).arg(i), parent);
    group_->addButton(button, i);
    buttons_.push_back(button);
  }
}

int OptionArray::chosen() const {
  for (int i = 0; i < size(); ++i) {
    if ((*this)[i]->isChecked()) return i;
  }
  return -1;
}

void OptionArray::onChosen(const std::function<void(int)>& handler) const {
  // Each button captures its own index by value, so the shared handler learns which button was
  // chosen.
  for (int i = 0; i < size(); ++i) (*this)[i]->onChosen = [handler, i] { handler(i); };
}

TabStrip::TabStrip(const QString& name, QWidget* parent) : QTabBar(parent) {
  setObjectName(name);
  connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
    // An index of -1 means the click fell outside every tab.
    if (index < 0) return;
    // The click selects the tab after this signal; let the selection land first.
    setCurrentIndex(index);
    if (onSelected) onSelected(index);
  });
}

void TabStrip::select(int index) {
  setCurrentIndex(index);
  // The handler gets currentIndex(), the tab that is actually selected after the call.
  if (onSelected) onSelected(currentIndex());
}

}  // namespace qlt
