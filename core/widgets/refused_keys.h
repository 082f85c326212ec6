#pragma once
// A key that a box refuses is refused visibly: the desktop's beep, and a word of why where the
// user looks, in the user's language: the status bar of the box's window when it has one,
// else a tip at the box.

#include <QChar>
#include <QString>
#include <functional>

class QWidget;

namespace qlt {

// The characters a box takes, as the user reads them ("0-9 A-Z space $ % * + - . / :"), found by
// asking `takes` about every single-byte character and a double-byte one, in `language`
// (0 Japanese, 1 English); empty when it takes nothing.
QString AcceptedCharactersText(const std::function<bool(QChar)>& takes, int language);

// "\"x\" cannot be typed here: this box takes only <accepted>", in `language`. `accepted` empty:
// the box takes no typing at all.
QString RefusedKeyText(QChar refused, const QString& accepted, int language);

// "\"é\" cannot be kept in a document: its character set has no such character", in `language`.
QString UnstorableKeyText(QChar refused, int language);

// "This box takes at most <most> characters", in `language`: a key refused for the length.
QString TooLongText(int most, int language);

// The same for a limit in bytes of the document's character set.
QString TooManyBytesText(int most, int language);

// Beeps and shows `why` (nothing when empty) for the refused key of `box`.
void TellRefusedKey(QWidget* box, const QString& why);

// The beep of a refused key: the desktop's, or one a test counts. Returns the one it replaces;
// nullptr restores the desktop's.
using RefusedKeyBeep = void (*)();
RefusedKeyBeep SetRefusedKeyBeep(RefusedKeyBeep beep);

}  // namespace qlt
