#pragma once
// Small routines the dialogs call on their controls.

#include <QString>
#include <cstdint>

class QComboBox;
class QListWidget;
class QWidget;

namespace qlt {

// Enter (13) moves the focus on as Tab would and answers -1; any other key answers 0.
int16_t EnterToTab(int16_t keyCode);

// Selects the whole text of a text box; other controls are left alone.
void SelectAllText(QWidget* textBox);

// The index of the first item equal to the text (exact, case-sensitive), -1 when none is.
int FindListIndex(const QComboBox* list, const QString& text);
int FindListIndex(const QListWidget* list, const QString& text);

// What SetInputFont chose for a text box.
struct InputFontSetting {
  int16_t charSet;  // 128 Japanese, 0 other
  int16_t imeMode;  // 2 input method off but available, 3 input method disabled
};

// Sets the text box's font and, for a Japanese font, lets the input method be switched on.
InputFontSetting SetInputFont(const QString& fontName, QWidget* textBox);

// The control's caption: "dot" for 1, "dots" for any other value.
void SetDotCaption(int32_t value, QWidget* control);

}  // namespace qlt
