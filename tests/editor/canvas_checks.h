#pragma once
// What a test asks of a document window's canvas after an edit: that it shows exactly what a
// full repaint of the document shows.

#include <QImage>
#include <gtest/gtest.h>

#include "editor/document_form.h"
#include "editor/layout_canvas.h"

namespace qlt::test {

// The pixels in which two pictures of one size differ.
inline int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

// Succeeds when the canvas equals the canvas cleared and repainted whole; the canvas is left
// repainted.
inline testing::AssertionResult MatchesFullRepaint(DocumentForm& window) {
  const QImage shown = window.canvas().image().copy();
  window.Cls();
  window.RedrawLayout();
  const int differing = DifferentPixels(shown, window.canvas().image());
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ from a full repaint";
}

}  // namespace qlt::test
