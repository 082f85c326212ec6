#pragma once
// A data box that holds control characters takes them as typed: Ctrl with a letter, Escape and
// Tab put their character (1 to 26, 27, 9) at the caret instead of selecting, closing the
// dialog or moving the focus. Copy, cut, paste, undo and redo keep their keys; Enter still
// confirms the dialog and Backspace still deletes.

#include <functional>

class QLineEdit;

namespace qlt {

// Control characters are taken while `active` says so.
void TakeControlKeys(QLineEdit* box, std::function<bool()> active);

}  // namespace qlt
