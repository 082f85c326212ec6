#pragma once
// A drop-down list opens as wide as the box it belongs to, and a box laid out for short entries
// cuts a longer one off (a paper name in Japanese), clipping its last glyphs as they are drawn.
// The list is made wide enough for its widest entry, and the box itself, closed, as wide as the
// widest entry needs where the control that holds it leaves room; it keeps its place.

class QComboBox;

namespace qlt {

// Widens the list of `box` to its widest entry as the box now holds them, and the box up to it
// within its parent, never narrower than it was laid out.
void FitListToEntries(QComboBox& box);

}  // namespace qlt
