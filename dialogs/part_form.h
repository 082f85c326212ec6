#pragma once
// A part dialog as the transfer routines see it: a form whose controls they reach by name.
// Every control of a part dialog carries its name as its objectName; an element of a control
// array is named "name(index)". Setting a value runs the control's own handler as a user's
// change would: a text box's, check box's, option button's or list's change of value, and every
// selection of a tab, even of the one already selected.
//
// A name the form does not have reads as empty (0, -1) and takes nothing.

#include <QString>
#include <cstdint>

class QWidget;

namespace qlt {

// "name(index)".
QString Indexed(const QString& name, int index);

// A control's own enabled and shown flags, whatever the frames around it do.
bool IsEnabledFlag(const QWidget* control);
bool IsShownFlag(const QWidget* control);

class PartForm {
 public:
  // The form's controls change through it, never the form object itself.
  explicit PartForm(const QWidget& form) : form_(const_cast<QWidget*>(&form)) {}

  // The form's own name ("dlgText", "dlgLine", ...).
  QString name() const;
  QWidget& widget() const { return *form_; }

  QWidget* control(const QString& name) const;
  bool has(const QString& name) const { return control(name) != nullptr; }

  // Text boxes and labels: their text; lists: the text shown; frames, buttons and check boxes:
  // their caption; a tab widget: the caption of its current tab.
  QString text(const QString& name) const;
  // Sets that text. A drop-down list chooses the first entry equal to the text (none when no
  // entry is).
  void setText(const QString& name, const QString& text) const;

  // Check boxes: 1 checked, 0 not.
  int16_t value(const QString& name) const;
  void setValue(const QString& name, int16_t value) const;

  // Option arrays: the index of the first chosen button, -1 when none is chosen.
  int chosen(const QString& array) const;
  void choose(const QString& array, int index) const;

  // Lists (drop-down lists and list boxes): the chosen entry (-1 none), the entries.
  int listIndex(const QString& name) const;
  void setListIndex(const QString& name, int index) const;
  int listCount(const QString& name) const;
  QString listItem(const QString& name, int index) const;

  // Tab strips and tab controls: selecting a tab runs the tab's handler.
  void selectTab(const QString& name, int index) const;

  // Grids: the current row and the text of a cell.
  int currentRow(const QString& name) const;
  QString cellText(const QString& name, int row, int column) const;

  // Colour labels: the colour of their text (0x00BBGGRR, negative for a system colour).
  int32_t foreColour(const QString& name) const;
  void setForeColour(const QString& name, int32_t colour) const;

  // The most characters a text box takes from typing (0: no limit).
  int maxLength(const QString& name) const;

  // The control's own flags (IsEnabledFlag, IsShownFlag).
  bool isEnabled(const QString& name) const;
  void setEnabled(const QString& name, bool enabled) const;
  bool isVisible(const QString& name) const;
  void setVisible(const QString& name, bool visible) const;
  // The control takes the focus when it can; errors are ignored.
  void setFocus(const QString& name) const;

 private:
  QWidget* form_;
};

}  // namespace qlt
