#include "core/widgets/choice_keys.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>

namespace qlt {

namespace {

// The choices of the button's set that can be chosen now, in their order.
QList<QAbstractButton*> ChoicesBeside(QRadioButton* button) {
  QList<QAbstractButton*> set;
  if (QButtonGroup* group = button->group()) {
    set = group->buttons();
  } else if (QWidget* parent = button->parentWidget()) {
    for (QRadioButton* sibling : parent->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (sibling->autoExclusive() && sibling->group() == nullptr) set << sibling;
    }
  }
  set.removeIf([](const QAbstractButton* choice) { return !choice->isVisible() || !choice->isEnabled(); });
  return set;
}

}  // namespace

ChoiceKeys::ChoiceKeys() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

ChoiceKeys::~ChoiceKeys() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool ChoiceKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* button = qobject_cast<QRadioButton*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (button == nullptr || !button->hasFocus() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  int step = 0;
  switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    default: return false;
  }
  const QList<QAbstractButton*> set = ChoicesBeside(button);
  const qsizetype at = set.indexOf(button);
  if (at < 0 || set.size() < 2) return false;
  QAbstractButton* next = set.at((at + step + set.size()) % set.size());
  next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // The choice moves with the keyboard, as a click would move it.
  if (button->isChecked()) next->click();
  return true;
}

}  // namespace qlt
