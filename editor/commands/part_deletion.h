#pragma once
// Deleting the selected parts of the current document.

namespace qlt {

class CommandWindow;

// DeleteParts: every selected unlocked part goes, one undo step each. A link source asks first
// (message 124): Cancel keeps it; OK also removes every part that takes its data from it,
// locked or not, each with an undo step of its own, so that Undo brings them back. The list is
// closed up, the drawing order renumbered, the parts that stay keep their selection, and the
// whole canvas is painted again.
void DeleteParts(CommandWindow& window);

}  // namespace qlt
