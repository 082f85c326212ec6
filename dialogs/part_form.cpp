/*
 * Reads and writes a part dialog's controls by their object name, treating each control according
 * to the widget class it turns out to be at run time. Every accessor first resolves the name with
 * control(), then tries casts in a fixed order, and the first cast that fits decides what the
 * value means. A name that resolves to nothing yields the empty result (empty text, 0 or -1) and
 * changes nothing. Option arrays are walked as "name(0)", "name(1)", and so on until an index is
 * missing. The only state is the form pointer, so any number of PartForm copies can view the same
 * dialog.
 */
#include "dialogs/part_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "dialogs/colour_label.h"
#include "dialogs/field_filter.h"
#include "dialogs/option_buttons.h"

namespace qlt {

// Indexed("optData", 1) gives "optData(1)"; chosen() and choose() build control-array element
// names this way.
QString Indexed(const QString& name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

// Reads the widget's own WA_ForceDisabled attribute rather than isEnabled(), so a control inside a
// disabled frame still reads as enabled unless it was itself disabled.
bool IsEnabledFlag(const QWidget* control) { return !control->testAttribute(Qt::WA_ForceDisabled); }

// A control reads as hidden only when both ExplicitShowHide and Hidden are set, that is when it
// was hidden by an explicit call; being hidden only because a parent is hidden does not count.
bool IsShownFlag(const QWidget* control) {
  return !(control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden));
}

QString PartForm::name() const { return form_->objectName(); }

// The form's own name is checked first because findChild searches only descendants; when several
// children share a name, findChild returns the first one it finds.
QWidget* PartForm::control(const QString& name) const {
  if (form_->objectName() == name) return form_;
  return form_->findChild<QWidget*>(name);
}

// The cast order decides the meaning: check boxes and option buttons fall to the QAbstractButton
// branch and give their caption, a list box with no current item gives empty text, and any other
// widget gives its window title.
QString PartForm::text(const QString& name) const {
  QWidget* widget = control(name);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  if (auto* listBox = qobject_cast<QListWidget*>(widget)) {
    return listBox->currentItem() != nullptr ? listBox->currentItem()->text() : QString();
  }
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* tabs = qobject_cast<QTabWidget*>(widget)) return tabs->tabText(tabs->currentIndex());
  return widget != nullptr ? widget->windowTitle() : QString();
}

// Mirrors text() branch for branch; a non-editable combo whose entries hold no exact,
// case-sensitive match gets index -1, so "arial" against an entry "Arial" leaves nothing chosen.
void PartForm::setText(const QString& name, const QString& text) const {
  QWidget* widget = control(name);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    box->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
  } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    frame->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
    tabs->setTabText(tabs->currentIndex(), text);
  } else if (widget != nullptr) {
    widget->setWindowTitle(text);
  }
}

// A missing name or a control that is not a check box reads 0, the same as an unchecked box.
int16_t PartForm::value(const QString& name) const {
  auto* box = qobject_cast<QCheckBox*>(control(name));
  return box != nullptr && box->isChecked() ? int16_t{1} : int16_t{0};
}

// Any nonzero value checks the box, for example 2 or -1.
void PartForm::setValue(const QString& name, int16_t value) const {
  if (auto* box = qobject_cast<QCheckBox*>(control(name))) box->setChecked(value != 0);
}

// Stops at the first missing or non-button index, so the array must be numbered from 0 without
// gaps; a button placed after a gap is never examined.
int PartForm::chosen(const QString& array) const {
  for (int i = 0;; ++i) {
    auto* button = qobject_cast<QAbstractButton*>(control(Indexed(array, i)));
    if (button == nullptr) return -1;
    if (button->isChecked()) return i;
  }
}

// Only an OptionButton element is chosen, through its own choose() rather than setChecked; a
// missing index or a plain button leaves the array as it is.
void PartForm::choose(const QString& array, int index) const {
  if (auto* button = dynamic_cast<OptionButton*>(control(Indexed(array, index)))) button->choose();
}

// Any other kind of control, or a missing name, reads -1, the same as a list with nothing chosen.
int PartForm::listIndex(const QString& name) const {
  QWidget* widget = control(name);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
  if (auto* listBox = qobject_cast<QListWidget*>(widget)) return listBox->currentRow();
  return -1;
}

void PartForm::setListIndex(const QString& name, int index) const {
  QWidget* widget = control(name);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    combo->setCurrentIndex(index);
  } else if (auto* listBox = qobject_cast<QListWidget*>(widget)) {
    listBox->setCurrentRow(index);
  }
}

// Controls that are not lists count 0 entries, so loops over listItem simply do not run.
int PartForm::listCount(const QString& name) const {
  QWidget* widget = control(name);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->count();
  if (auto* listBox = qobject_cast<QListWidget*>(widget)) return listBox->count();
  return 0;
}

// Combo boxes return empty text for an index out of range; for list boxes, the null item check
// does the same.
QString PartForm::listItem(const QString& name, int index) const {
  QWidget* widget = control(name);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->itemText(index);
  if (auto* listBox = qobject_cast<QListWidget*>(widget)) {
    return listBox->item(index) != nullptr ? listBox->item(index)->text() : QString();
  }
  return {};
}

// A TabStrip is tried first through its own select(); a QTabWidget is changed through
// setCurrentIndex.
void PartForm::selectTab(const QString& name, int index) const {
  QWidget* widget = control(name);
  if (auto* strip = dynamic_cast<TabStrip*>(widget)) {
    strip->select(index);
  } else if (auto* tabWidget = qobject_cast<QTabWidget*>(widget)) {
    tabWidget->setCurrentIndex(index);
  }
}

// Returns -1 both when the name is not a grid and when the grid has no current row.
int PartForm::currentRow(const QString& name) const {
  auto* grid = qobject_cast<QTableWidget*>(control(name));
  return grid != nullptr ? grid->currentRow() : -1;
}

// A missing grid and a cell that holds no item both read as empty text.
QString PartForm::cellText(const QString& name, int row, int column) const {
  auto* grid = qobject_cast<QTableWidget*>(control(name));
  if (grid == nullptr || grid->item(row, column) == nullptr) return {};
  return grid->item(row, column)->text();
}

// A control that is not a colour label reads kSystemTextColour rather than 0.
int32_t PartForm::foreColour(const QString& name) const {
  auto* label = dynamic_cast<ColourLabel*>(control(name));
  return label != nullptr ? label->foreColour() : kSystemTextColour;
}

void PartForm::setForeColour(const QString& name, int32_t colour) const {
  if (auto* label = dynamic_cast<ColourLabel*>(control(name))) label->setForeColour(colour);
}

// The limit comes from the FieldFilter attached to the box, not from QLineEdit::maxLength; a box
// without a filter reads 0, meaning no limit.
int PartForm::maxLength(const QString& name) const {
  auto* box = qobject_cast<QLineEdit*>(control(name));
  if (box == nullptr) return 0;
  const FieldFilter* filter = FindFieldFilter(box);
  return filter != nullptr ? filter->maxLength() : 0;
}

// Uses the control's own flag, so the result is unaffected by a disabled frame around it.
bool PartForm::isEnabled(const QString& name) const {
  const QWidget* widget = control(name);
  return widget != nullptr && IsEnabledFlag(widget);
}

// setEnabled(false) sets the WA_ForceDisabled flag that isEnabled() reads, so writing a value and
// reading it back agree.
void PartForm::setEnabled(const QString& name, bool enabled) const {
  if (QWidget* widget = control(name)) widget->setEnabled(enabled);
}

bool PartForm::isVisible(const QString& name) const {
  const QWidget* widget = control(name);
  return widget != nullptr && IsShownFlag(widget);
}

void PartForm::setVisible(const QString& name, bool visible) const {
  if (QWidget* widget = control(name)) widget->setVisible(visible);
}

// Checks the effective enabled state, ancestors included, unlike isEnabled(name), so a control
// inside a disabled frame does not take the focus.
void PartForm::setFocus(const QString& name) const {
  QWidget* widget = control(name);
  if (widget != nullptr && widget->isEnabled()) widget->setFocus();
}

}  // namespace qlt
