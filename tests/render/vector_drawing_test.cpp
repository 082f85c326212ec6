// How labels go onto a vector page: as vectors when they look there as on a raster, else each
// as a raster of its own cell, and not at all when an inverting part reaches past the label. A
// picture combined with AND stays a picture (its white see-through) wherever it lies, so that
// the text below it stays text.

#include <gtest/gtest.h>

#include <functional>

#include "core/parts_rec.h"
#include "render/vector_drawing.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using test::MakePart;

// A label of 2000 x 1000 twips with a text at (100, 100), 800 x 300, drawn first.
LabelSnapshot TextLabel() {
  LabelSnapshot snapshot;
  snapshot.page.lLabelSize_W = 2000;
  snapshot.page.lLabelSize_H = 1000;
  snapshot.parts.push_back(MakePart(PartKind::kText, QStringLiteral("TEXT"), 0, 100, 100, 800, 300));
  snapshot.order.push_back(0);
  return snapshot;
}

// Adds the part, drawn after the others; inverted ones go to the second pass.
void Add(LabelSnapshot& snapshot, PartsRec part) {
  const auto n = static_cast<int16_t>(snapshot.parts.size());
  const bool inverted = part.iBackMode == 2 && (part.iKind == PartKind::kBox || part.iKind == PartKind::kCircle);
  snapshot.parts.push_back(part);
  (inverted ? snapshot.inverted : snapshot.order).push_back(n);
}

PartsRec Picture(double x, double y, uint8_t dispMode) {
  PartsRec part = MakePart(PartKind::kImage, QStringLiteral("PIC"), 1, x, y, 400, 300);
  part.bDispMode = dispMode;
  return part;
}

PartsRec Inverting(int16_t kind, double x, double y, double w, double h) {
  PartsRec part = MakePart(kind, QStringLiteral("INV"), 1, x, y, w, h);
  part.iBackMode = 2;
  return part;
}

TEST(VectorDrawableTest, LabelsThatNeedPixelsBelowAreCellRastersUnlessTheyReachPastTheLabel) {
  using enum VectorDrawing;
  struct Case {
    const char* what;
    std::function<void(LabelSnapshot&)> add;
    VectorDrawing drawing;
  };
  const Case cases[] = {
      {"text alone", [](LabelSnapshot&) {}, kVectors},
      {"a framed box", [](LabelSnapshot& s) { Add(s, MakePart(PartKind::kBox, QStringLiteral("BOX"), 1, 0, 0, 2000, 1000)); },
       kVectors},
      {"an inverting box", [](LabelSnapshot& s) { Add(s, Inverting(PartKind::kBox, 50, 50, 500, 500)); }, kCellRasters},
      {"an inverting ellipse", [](LabelSnapshot& s) { Add(s, Inverting(PartKind::kCircle, 1200, 50, 500, 500)); },
       kCellRasters},
      {"an inverting frame on the label's edge",
       [](LabelSnapshot& s) { Add(s, Inverting(PartKind::kBox, 0, 0, 2000, 1000)); }, kCellRasters},
      {"an inverting frame whose thick line reaches past the label",
       [](LabelSnapshot& s) {
         PartsRec frame = Inverting(PartKind::kBox, 0, 0, 2000, 1000);
         frame.dLineWidth = 40;
         frame.bWidthUnit = 1;
         Add(s, frame);
       },
       kRasterPages},
      {"an inverting ellipse reaching past the label",
       [](LabelSnapshot& s) { Add(s, Inverting(PartKind::kCircle, 1800, 50, 500, 500)); }, kRasterPages},
      {"an opaque picture over the text", [](LabelSnapshot& s) { Add(s, Picture(200, 200, 1)); }, kVectors},
      {"an ANDed picture on white", [](LabelSnapshot& s) { Add(s, Picture(1400, 500, 0)); }, kVectors},
      {"an ANDed picture over the text", [](LabelSnapshot& s) { Add(s, Picture(200, 200, 0)); }, kVectors},
      {"an ANDed picture within a millimetre of the text", [](LabelSnapshot& s) { Add(s, Picture(920, 100, 0)); },
       kVectors},
      {"an ANDed picture reaching past the label", [](LabelSnapshot& s) { Add(s, Picture(1700, 500, 0)); },
       kVectors},
      {"an ANDed picture over the text and another reaching past the label",
       [](LabelSnapshot& s) {
         Add(s, Picture(200, 200, 0));
         Add(s, Picture(1700, 500, 0));
       },
       kVectors},
      {"an ANDed picture over the text beside an inverting box",
       [](LabelSnapshot& s) {
         Add(s, Picture(200, 200, 0));
         Add(s, Inverting(PartKind::kBox, 1200, 50, 500, 500));
       },
       kCellRasters},
      {"an ANDed picture drawn before the text over it",
       [](LabelSnapshot& s) {
         Add(s, Picture(200, 200, 0));
         std::swap(s.order[0], s.order[1]);
       },
       kVectors},
  };
  for (const Case& c : cases) {
    LabelSnapshot snapshot = TextLabel();
    c.add(snapshot);
    EXPECT_EQ(DrawingOnVectorPages(snapshot), c.drawing) << c.what;
    // A job goes on vector pages unless a label cannot be drawn there even as a raster of its cell.
    EXPECT_EQ(VectorDrawable(snapshot), c.drawing != kRasterPages) << c.what;
  }
}

// A cell's raster covers the label and whatever its parts' ink reaches beyond it.
TEST(VectorDrawableTest, TheInkAreaHoldsTheLabelAndEveryPartWithItsReach) {
  constexpr double kMm = 1440.0 / 25.4;
  LabelSnapshot snapshot = TextLabel();
  EXPECT_EQ(LabelInkArea(snapshot), QRectF(-kMm, -kMm, 2000 + 2 * kMm, 1000 + 2 * kMm));
  PartsRec line = MakePart(PartKind::kLine, QStringLiteral("LINE"), 1, 1500, 900, 1000, 600);
  line.dLineWidth = 100;
  line.bWidthUnit = 1;
  Add(snapshot, line);
  Add(snapshot, Inverting(PartKind::kBox, -300, 50, 500, 500));
  EXPECT_EQ(LabelInkArea(snapshot), QRectF(QPointF(-300 - kMm, -kMm), QPointF(2500 + 50 + kMm, 1500 + 50 + kMm)));
}

}  // namespace
}  // namespace qlt
