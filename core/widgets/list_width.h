#pragma once
// A drop-down list opens as wide as the box it belongs to, and a box laid out for short entries
// cuts a longer one off (a paper name in Japanese). The list is made wide enough for its widest
// entry; the box itself keeps its place and size.

class QComboBox;

namespace qlt {

// Widens the list of `box` to its widest entry as the box now holds them.
void FitListToEntries(QComboBox& box);

}  // namespace qlt
