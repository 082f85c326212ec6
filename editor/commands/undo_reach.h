#pragma once
// Undo takes back one part a step, and the history holds ten steps. A command that destroys more
// parts than that (Clear, Cut) would leave parts that Undo cannot bring back: it says so before it
// runs, naming itself and how many parts Undo cannot bring back (Paste still brings back what
// Cut took), and runs only when the user goes on;
// Enter and Escape answer Cancel. Commands that change parts without destroying them (moves,
// alignment, text style and font, turns, pastes) run without a question: the oldest steps drop.

#include <cstdint>

namespace qlt {

class Document;

// The commands that destroy parts.
enum class DestroyingCommand : int8_t { kClear, kCut };

// Whether `command`, which destroys `destroyed` parts of the document (one step each), may run:
// at once when they fit in the history or the document keeps no steps; else the answer to the
// question, OK to go on.
bool MayDestroyParts(const Document& doc, DestroyingCommand command, int destroyed);

}  // namespace qlt
