#pragma once
// Making the named controls of the part dialogs.

#include <QString>
#include <QWidget>
#include <cstdint>

class QLineEdit;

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

class UpDownButtons;

// The up-down buttons beside a number box: they step it by 1 within the range.
UpDownButtons* SpinButtons(QWidget* parent, const QString& name, QLineEdit* buddy, int minimum, int maximum);

}  // namespace qlt
