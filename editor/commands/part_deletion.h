#pragma once
// Deleting the selected parts of the current document.

#include "editor/commands/undo_reach.h"

namespace qlt {

class CommandWindow;
class Document;

// DeleteParts: every selected unlocked part goes, one undo step each. A link source asks first
// (message 124): Cancel keeps it; OK also removes every part that takes its data from it,
// locked or not, each with an undo step of its own, so that Undo brings them back. The list is
// closed up, the drawing order renumbered, the parts that stay keep their selection, and the
// whole canvas is painted again. More parts going than Undo can bring back ask first whether to
// go on (editor/commands/undo_reach.h); Cancel deletes nothing.
void DeleteParts(CommandWindow& window);

// Whether the deletion of the document's selected unlocked parts by `command` may run: the
// question about more parts than Undo brings back, when there are.
bool MayDeleteSelected(const Document& doc, DestroyingCommand command);

// DeleteParts without that question, for a command that has asked it already (a cut).
void DeleteSelected(CommandWindow& window);

}  // namespace qlt
