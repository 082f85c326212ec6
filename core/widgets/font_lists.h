#pragma once
// Fills the font name, style and size lists of the tool bar and the text dialogs. The style and
// size lists are not cleared first: callers fill a freshly made control once.

class QComboBox;
class QListWidget;

namespace qlt {

// Appends the four style items in the language of LangFlag.
void FillFontStyleList(QComboBox* list);
void FillFontStyleList(QListWidget* list);

// SetFontList: empties the list and fills it with the fonts text can be printed in (the
// installed families and the Windows names the shipped font map resolves), sorted as the
// user's language sorts them without regard to case.
void SetFontList(QComboBox* list);
void SetFontList(QListWidget* list);

// Appends the sixteen size items "8" to "72".
void FillFontSizeList(QComboBox* list);
void FillFontSizeList(QListWidget* list);

}  // namespace qlt
