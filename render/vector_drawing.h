#pragma once
// Whether the labels of a snapshot look the same drawn on a vector page as on a raster. A
// vector page has no pixels to combine with, so a label cannot go there when a box or ellipse
// inverts what lies below it, or when a picture combined with AND (white letting the page
// show through) may lie over ink drawn before it: over another part of its label, or beyond
// its label where a neighbour's ink may be. Black-and-white pictures (symbols) go there in any
// case: their black dots are what AND leaves.

#include "render/label_snapshot.h"

namespace qlt {

bool VectorDrawable(const LabelSnapshot& snapshot);

}  // namespace qlt
