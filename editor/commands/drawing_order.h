#pragma once
// Bringing the selected parts of the current document to the front of the drawing order or
// sending them to the back. Locked parts move like any other; no undo step is recorded.

#include <cstdint>

namespace qlt {

class CommandWindow;

// StatusMove: 0 brings the selected parts to the front, any other value sends them to the back,
// one after the other in list order: after a move to the front the selected part with the
// highest part number is topmost, after a move to the back it is lowest. Inverting parts are
// always erased and drawn again.
void StatusMove(CommandWindow& window, int16_t iBFFlag);

}  // namespace qlt
