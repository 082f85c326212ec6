#pragma once
// A mark that a living process still uses a file or folder it made: a lock on the file or folder
// itself, held as long as the owner keeps it open. The system drops it when the owner's process
// ends, however it ends (killed, crashed), so another process can tell a file left by a process
// that ended from one still in use, and remove it (leftover_sweep.h).

namespace qlt {

// Takes the mark on the file or folder open as `descriptor` for as long as the descriptor stays
// open. True while it is held, and where the file system takes no locks (nothing can then take
// the file for a leftover). False when another process holds it, or the file or folder is no
// longer there (a sweep took it for a leftover before it was marked): the caller makes another.
bool MarkInUse(int descriptor);

// Whether the file or folder open as `descriptor` was left by an owner that ended: nobody holds
// its mark. When true the caller holds the mark itself until it closes the descriptor, so no
// owner can take the file while it is removed.
bool TakeIfLeftOver(int descriptor);

}  // namespace qlt
