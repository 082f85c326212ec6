#pragma once
// Making the named controls of the part dialogs.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <span>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace qlt {

// A control of the dialog under its name.
template <typename Control>
Control* Named(QWidget* parent, const char* name) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// A text box for a number of at most `characters` characters, as wide as that.
void SizeForCharacters(QLineEdit* box, int characters);

// A caption in the language: Japanese for 0, English for any other value.
QString CaptionText(int16_t lang, const char* japanese, const char16_t* english);

// One caption of a dialog's caption table.
struct CaptionRow {
  const char* control;
  const char* japanese;
  const char16_t* english;
};

// Sets the caption of every control of the table found in the dialog.
void ApplyCaptions(QWidget* dialog, std::span<const CaptionRow> captions, int16_t lang);

// The captions of the two tabs: each is set while it is selected, then tab 0 is selected.
void SetTabCaptions(QTabWidget* tabs, int16_t lang, const CaptionRow& tab0, const CaptionRow& tab1);

// A list of fonts or sizes `width` pixels wide, six rows high.
QListWidget* ListBox(QWidget* parent, const char* name, int width);

// A sunken label that shows a value.
QLabel* ValueLabel(QWidget* parent, const QString& name);

// The unit label lblPartsUnit(index).
QLabel* UnitLabel(QWidget* parent, int index);

class UpDownButtons;

// Gives the control the focus when it can take it.
void FocusIfEnabled(QWidget* control);

// The up-down buttons beside a number box: they step it by 1 within the range.
UpDownButtons* SpinButtons(QWidget* parent, const QString& name, QLineEdit* buddy, int minimum, int maximum);

}  // namespace qlt
