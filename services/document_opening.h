#pragma once
// Opening a document as both editions do: the open box when no file is named, the question
// about the document it replaces, the document read as every program reads one
// (render/document_opening.h) and put into the current document's window or a new one, what
// the checks found told with their boxes; and the messages for a failed open.

#include <QString>
#include <cstdint>

#include "core/document_load_checks.h"
#include "print/load_findings_boxes.h"

namespace qlt {

class Document;

// Reads the document at `path` into `current` while it is given and open in its window (the
// user is asked first when the file is chosen in the box), else into the new document the host
// makes for it (DocumentFileHost::openNewDocument); an empty path asks the user for a file
// first. The window takes the document's caption, printer status and canvas size, and what the
// checks found is told (TellLoadFindings). 0 loaded; -1 the file does not exist or cannot be
// opened (nothing changes: no window, name or caption); -2 the file cannot be read as a
// document (no window is made for it; the current document read into is left without parts
// and without a path, so that a later Save cannot write it over that file); -3 the name does
// not end in "QLT" (any case); kOpenRefused a document read whole was refused for what it asks
// (ReadDocument's refusal), which a box has told (nothing changes, as for -1); -10 the user
// cancelled, or no window was free for a new document. The pictures of image parts are decoded
// as `pictures` says.
inline constexpr int16_t kOpenRefused = -4;
int16_t OpenDocument(const QString& path, Document* current,
                     PictureDecoding pictures = PictureDecoding::kWithTheRead);

// Messages 50, 51 and 52 for the results -1, -2 and -3 of OpenDocument; nothing otherwise (the
// box of a refusal has been shown).
void ReportOpenResult(int16_t result);

}  // namespace qlt
