#pragma once
// Fills the font style and font size lists of the tool bar and the text dialogs. Neither clears
// the control first: callers fill a freshly made control once.

class QComboBox;
class QListWidget;

namespace qlt {

// Appends the four style items in the language of LangFlag.
void FillFontStyleList(QComboBox* list);
void FillFontStyleList(QListWidget* list);

// Appends the sixteen size items "8" to "72".
void FillFontSizeList(QComboBox* list);
void FillFontSizeList(QListWidget* list);

}  // namespace qlt
