// Which labels may go onto a vector page: only those that look there as on a raster.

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

TEST(VectorDrawableTest, OnlyLabelsThatNeedNoPixelsBelow) {
  struct Case {
    const char* what;
    std::function<void(LabelSnapshot&)> add;
    bool vector;
  };
  const Case cases[] = {
      {"text alone", [](LabelSnapshot&) {}, true},
      {"a framed box", [](LabelSnapshot& s) { Add(s, MakePart(PartKind::kBox, QStringLiteral("BOX"), 1, 0, 0, 2000, 1000)); },
       true},
      {"an inverting box",
       [](LabelSnapshot& s) {
         PartsRec box = MakePart(PartKind::kBox, QStringLiteral("BOX"), 1, 50, 50, 500, 500);
         box.iBackMode = 2;
         Add(s, box);
       },
       false},
      {"an inverting ellipse",
       [](LabelSnapshot& s) {
         PartsRec ellipse = MakePart(PartKind::kCircle, QStringLiteral("OVAL"), 1, 1200, 50, 500, 500);
         ellipse.iBackMode = 2;
         Add(s, ellipse);
       },
       false},
      {"an opaque picture over the text", [](LabelSnapshot& s) { Add(s, Picture(200, 200, 1)); }, true},
      {"an ANDed picture on white", [](LabelSnapshot& s) { Add(s, Picture(1400, 500, 0)); }, true},
      {"an ANDed picture over the text", [](LabelSnapshot& s) { Add(s, Picture(200, 200, 0)); }, false},
      {"an ANDed picture within a millimetre of the text", [](LabelSnapshot& s) { Add(s, Picture(920, 100, 0)); },
       false},
      {"an ANDed picture reaching past the label", [](LabelSnapshot& s) { Add(s, Picture(1700, 500, 0)); }, false},
      {"an ANDed picture drawn before the text over it",
       [](LabelSnapshot& s) {
         Add(s, Picture(200, 200, 0));
         std::swap(s.order[0], s.order[1]);
       },
       true},
  };
  for (const Case& c : cases) {
    LabelSnapshot snapshot = TextLabel();
    c.add(snapshot);
    EXPECT_EQ(VectorDrawable(snapshot), c.vector) << c.what;
  }
}

}  // namespace
}  // namespace qlt
