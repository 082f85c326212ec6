#pragma once
// The document tools as a block: disabled while no document window is open, enabled with the
// first one; and the menu bar with the four tool bars hidden and shown together.

#include <cstdint>

namespace qlt {

class Document;
class MainBar;

// SetMenuEnabled: `enabled` -1 enables, 0 disables the tools that act on a document, `doc` (null
// when there is none). The file information tool is enabled only for a document that was read
// from or written to a file; Undo and Redo are only ever disabled here.
void SetMenuEnabled(MainBar& bar, int16_t enabled, const Document* doc);

// SetBandsProperty: -1 shows, 0 hides the menu bar and the four tool bars.
void SetBandsProperty(MainBar& bar, int16_t value);

}  // namespace qlt
