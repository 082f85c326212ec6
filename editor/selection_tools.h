#pragma once
// The tools that follow the selection of a document and what can be pasted: the
// clipboard and arrangement tools, the pop-up menu's ticks, and the text-format tool bar. The
// document window calls them after every change of the selection; they keep no state.

namespace qlt {

class Document;
class MainBar;
class PartsClipboard;

// StartMenuEnabled: the selection tools enabled when some part is selected, lock and no-print
// unticked, paste enabled when the clipboard of parts holds parts or the system clipboard a
// picture.
void StartMenuEnabled(MainBar& bar, const Document& doc, const PartsClipboard& clipboard);

// ChgRightActBar: the pop-up's properties, print data, lock and no-print for a right click on
// the selection.
void ChgRightActBar(MainBar& bar, const Document& doc);

// SetPartsToBarInf: the font, size, style and alignment of a single selected text part on the
// text-format tool bar.
void SetPartsToBarInf(MainBar& bar, const Document& doc);

}  // namespace qlt
