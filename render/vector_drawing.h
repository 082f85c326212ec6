#pragma once
// How the labels of a snapshot are drawn on a vector page. A vector page has no pixels to
// combine with, so a label that inverts what lies below it (an inverting box or ellipse) cannot
// be drawn there as vectors. Such a label is drawn as on a raster page into a raster of its own
// cell, which the vector page then shows; only when an inverting part reaches past its label,
// onto whatever a neighbour drew there, does the job keep raster pages. A picture combined with
// AND (white letting the page show through) stays a picture on the vector page, its white made
// see-through (platform/drawing_surface.h), so that the text and the symbols below it stay what
// they are; black-and-white pictures (symbols) are their black dots in any case.

#include <QRectF>

#include "render/label_snapshot.h"

namespace qlt {

enum class VectorDrawing {
  kVectors,      // every part as vectors: the labels look so as on a raster
  kCellRasters,  // each label as a raster of its own cell: it combines pixels within its label
  kRasterPages,  // not on a vector page: a raster operation reaches past its label
};

VectorDrawing DrawingOnVectorPages(const LabelSnapshot& snapshot);

// Whether a job printing these labels may take vector pages.
bool VectorDrawable(const LabelSnapshot& snapshot);

// Where a label's ink may lie, in twips from its cell's corner: the label and every part
// printed, each with its reach (the overhang of text, the outer half of a thick line).
QRectF LabelInkArea(const LabelSnapshot& snapshot);

}  // namespace qlt
