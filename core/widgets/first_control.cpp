#include "core/widgets/first_control.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace qlt {

void FocusFirstControl(QDialog& dialog) {
  // A control the dialog gave the keyboard keeps it, unless it lies on a page of a tab not shown:
  // the toolkit would then hand the keyboard to the default button.
  if (const QWidget* given = dialog.focusWidget();
      given != nullptr && given->isVisibleTo(&dialog) && given->isEnabled()) {
    return;
  }
  // The controls in the order Tab takes them, as the dialog was laid out.
  for (QWidget* control = dialog.nextInFocusChain(); control != &dialog; control = control->nextInFocusChain()) {
    if (control->window() != &dialog || !control->isVisibleTo(&dialog) || !control->isEnabled()) continue;
    if ((control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr) continue;
    if (qobject_cast<QPushButton*>(control) != nullptr || qobject_cast<QTabBar*>(control) != nullptr) continue;
    // Of a set of choices, Tab reaches the one chosen.
    if (const auto* choice = qobject_cast<QRadioButton*>(control); choice != nullptr && !choice->isChecked()) continue;
    control->setFocus(Qt::TabFocusReason);
    return;
  }
}

}  // namespace qlt
