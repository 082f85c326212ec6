#pragma once
// The edits a print makes of a document's parts, in one place: the numbers that a print window's
// run, a library run or a call on a job the library keeps open moved on, and the data the print
// window's grid stores before a run. Such an edit takes no undo step (a print is not undone),
// marks the document changed when it changed what the file holds, and tells the document's views
// which parts changed, before the records change and after, as every edit of parts does
// (core/document_listener.h).

#include <functional>

#include "core/parts_list.h"

namespace qlt {

class Document;

// `edit` changes the records it is given (the document's parts, as they are) and says whether
// the document now holds changes its file does not. The parts whose records it changed, and the
// parts near them, are taken off the views before the document's records change and drawn again
// after; the document is marked changed when `edit` says so.
void EditPartsForPrint(Document& doc, const std::function<bool(PartsCopy parts)>& edit);

}  // namespace qlt
