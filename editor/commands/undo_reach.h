#pragma once
// Undo takes back one part a step, and the history holds ten steps: a command that changes more
// parts than that cannot be taken back whole. Such a command says so before it runs, and runs
// only when the user goes on.

#include <cstdint>
#include <functional>

namespace qlt {

class Document;

// Whether a command that records `steps` steps (one for each part it changes) in the document
// may run: at once when they fit in the history or the document keeps no steps; else the user is
// asked, OK and Cancel, how many parts change and how many of them Undo brings back.
bool MayRunBeyondUndo(const Document& doc, int steps);

// MayRunBeyondUndo for a command that records a step for each part of the document that
// `changes` takes (by part number).
bool MayChangeParts(const Document& doc, const std::function<bool(int16_t n)>& changes);

}  // namespace qlt
