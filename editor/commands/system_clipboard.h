#pragma once
// The desktop's clipboard as the editing commands see it. A copy of parts into the program's
// own clipboard leaves what the desktop's clipboard holds for other programs (its text, its
// picture) where it is and adds a private mark beside it; a paste takes a picture from the
// desktop's clipboard only when that mark is absent, that is when something was copied there
// after the parts.

#include <QImage>
#include <QString>

namespace qlt {

// The private type of the mark.
inline constexpr char kPartsCopyMimeType[] = "application/x-quillet-parts-copy";

// Puts the mark on the desktop's clipboard beside everything it holds.
void MarkPartsCopy();

// The picture on the desktop's clipboard when it holds one and no mark; a null picture
// otherwise.
QImage ClipboardPictureToPaste();
// Whether there is such a picture, without making it.
bool ClipboardHoldsPictureToPaste();

}  // namespace qlt
