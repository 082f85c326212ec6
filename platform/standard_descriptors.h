#pragma once
// The standard descriptors 0, 1 and 2 belong to the host of the code (a program, or the process
// that loaded our library). A daemon started with them closed would hand the lowest free numbers
// to the next files opened, and a message meant for standard error would land inside one of our
// files (a PDF being written). These routines keep our files off those numbers and send our
// messages to standard error only when it is the host's.

#include <QString>

namespace qlt {

// Opens /dev/null (read and write) on each of the descriptors 0 to 2 that is closed, so that no
// file opened later takes one of them. Cheap enough to run at every call from a host.
void TakeClosedStandardDescriptors();

// Writes `text` to standard error when descriptor 2 is open; nothing otherwise. A descriptor
// that we took with /dev/null swallows it.
void TellStandardError(const QString& text);

}  // namespace qlt
