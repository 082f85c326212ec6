#pragma once
// Opening a label document into the current slot, and the messages the main window shows for
// a failed open.

#include <QString>
#include <cstdint>

namespace qlt {

// Reads the document at `path` into the current slot while it holds an open document (the
// user is asked first when the file is chosen in the box), else into a new document window; an
// empty path asks the user for a file first. 0 loaded; -1 the file does not exist or cannot be
// opened (nothing changes: no window, name or caption); -2 the file cannot be read as a
// document (the slot is then left without parts and without a path, so that a later Save
// cannot write a half document over it); -3 the name does not end in "QLT" (any case); -10 the
// user cancelled, or no slot was free for a new window.
int16_t OpenDocument(const QString& path);

// Messages 50, 51 and 52 for the results -1, -2 and -3 of OpenDocument; nothing otherwise.
void ReportOpenResult(int16_t result);

}  // namespace qlt
