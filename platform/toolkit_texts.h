#pragma once
// The texts the toolkit draws itself (the buttons of message boxes, the standard file and colour
// dialogs, the edit boxes' context menus) in the interface language.

namespace qlt {

// Japanese texts from the toolkit's installed Japanese translation, or its own English texts.
// A machine without the translation keeps the English texts.
void UseToolkitTexts(bool japanese);

}  // namespace qlt
