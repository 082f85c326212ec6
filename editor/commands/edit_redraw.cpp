/*
 * Asks the document whether part n is selected; nothing more.
 */
#include "editor/commands/edit_redraw.h"

#include "core/document.h"

namespace qlt {

bool IsSelected(const Document& doc, int16_t n) { return doc.isSelected(n); }

}  // namespace qlt
