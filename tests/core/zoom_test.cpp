#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/zoom.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

void ExpectGeometryConsistent(const PartsRec& part) {
  EXPECT_EQ(part.dPosi_X2, part.dPosi_X + part.dSize_W);
  EXPECT_EQ(part.dPosi_Y2, part.dPosi_Y + part.dSize_H);
  EXPECT_EQ(part.dPrevPosi_X, part.dPosi_X);
  EXPECT_EQ(part.dPrevPosi_Y, part.dPosi_Y);
  EXPECT_EQ(part.dPrevPosi_X2, part.dPosi_X2);
  EXPECT_EQ(part.dPrevPosi_Y2, part.dPosi_Y2);
}

class ZoomTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

TEST_F(ZoomTest, ToAndFromFullSize) {
  struct Case {
    int16_t zoom;
    double x, y, w, h;              // at 100 %
    double zx, zy, zw, zh;          // at the zoom
  };
  const Case cases[] = {
      {200, 1000, 400, 500, 300, 2000, 800, 1000, 600},
      {50, 1000, 400, 500, 300, 500, 200, 250, 150},
      {25, 1440, 720, 100, 60, 360, 180, 25, 15},
      {600, 10, 20, 30, 40, 60, 120, 180, 240},
      {200, 1000, 1000, -400, 300, 2000, 2000, -800, 600},  // a line drawn up and to the left
  };
  for (const Case& c : cases) {
    PartsRec part = test::MakePart(PartKind::kLine, QStringLiteral("p"), 0, c.zx, c.zy, c.zw, c.zh);
    part.dPrevPosi_X = -1;  // stale copies are refreshed

    ZoomPart(part, kZoomToFull, c.zoom);
    EXPECT_DOUBLE_EQ(part.dPosi_X, c.x) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dPosi_Y, c.y) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_W, c.w) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_H, c.h) << c.zoom;
    ExpectGeometryConsistent(part);

    ZoomPart(part, kZoomFromFull, c.zoom);
    EXPECT_DOUBLE_EQ(part.dPosi_X, c.zx) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dPosi_Y, c.zy) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_W, c.zw) << c.zoom;
    EXPECT_DOUBLE_EQ(part.dSize_H, c.zh) << c.zoom;
    ExpectGeometryConsistent(part);
  }
}

TEST_F(ZoomTest, HalfSizeOfTheExample) {
  PartsRec part = test::MakePart(PartKind::kBox, QStringLiteral("p"), 0, 1000, 0, 500, 0);
  ZoomPart(part, kZoomToFull, 200);
  EXPECT_EQ(part.dPosi_X, 500);
  EXPECT_EQ(part.dSize_W, 250);
  EXPECT_EQ(part.dPosi_X2, 750);
  ZoomPart(part, kZoomFromFull, 200);
  EXPECT_EQ(part.dPosi_X, 1000);
  EXPECT_EQ(part.dSize_W, 500);
  EXPECT_EQ(part.dPosi_X2, 1500);
}

// What the writer stores of a record the reader brought to 100 %: the stored values while the
// record holds exactly what was read at the file's zoom, the record at 100 %, else a conversion.
TEST_F(ZoomTest, TheFileKeepsItsStoredGeometryUntilThePartOrTheZoomChanges) {
  enum class Edit { kNone, kMoved, kMovedBack, kZoomChanged, kMadeNew };
  struct Case {
    int line;
    int16_t fileZoom;
    Edit edit;
    int16_t writeZoom;
    bool storedBack;  // the file's own values, to the bit
  };
  const Case cases[] = {
      {__LINE__, 150, Edit::kNone, 150, true},          {__LINE__, 150, Edit::kMoved, 150, false},
      {__LINE__, 150, Edit::kMovedBack, 150, true},     {__LINE__, 150, Edit::kZoomChanged, 200, false},
      {__LINE__, 33, Edit::kNone, 33, true},            {__LINE__, 100, Edit::kNone, 100, true},
      {__LINE__, 100, Edit::kMoved, 100, false},        {__LINE__, 150, Edit::kMadeNew, 150, false},
      {__LINE__, 100, Edit::kMadeNew, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // 0.1 twips steps are not exact at most zooms: a conversion there and back changes them.
    const PartsRec fromFile = test::MakePart(PartKind::kBox, QStringLiteral("p"), 0, 1000.1, 700.3, 455.7, 99.9);
    PartsRec part = fromFile;
    if (c.edit != Edit::kMadeNew) BringToFullSize(part, c.fileZoom);
    const PartsRec full = part;
    if (c.edit == Edit::kMoved || c.edit == Edit::kMovedBack) {
      part.dPosi_X += 25;
      SetGeometryFromSize(part);
    }
    if (c.edit == Edit::kMovedBack) {
      part.dPosi_X -= 25;
      SetGeometryFromSize(part);
    }
    PartsRec room;
    const PartsRec& written = PartAtFileZoom(part, c.writeZoom, room);
    PartsRec expected = part;
    if (c.writeZoom != 100) ZoomPart(expected, kZoomFromFull, c.writeZoom);
    if (c.storedBack) expected = fromFile;
    for (const auto field : {&PartsRec::dPosi_X, &PartsRec::dPosi_Y, &PartsRec::dPosi_X2, &PartsRec::dPosi_Y2,
                             &PartsRec::dSize_W, &PartsRec::dSize_H, &PartsRec::dPrevPosi_X, &PartsRec::dPrevPosi_Y,
                             &PartsRec::dPrevPosi_X2, &PartsRec::dPrevPosi_Y2}) {
      EXPECT_EQ(written.*field, expected.*field);
    }
    // The record's value ignores what the reader kept.
    PartsRec unread = full;
    unread.asRead = FilePlacement{};
    EXPECT_EQ(unread, full);
  }
}

}  // namespace
}  // namespace qlt
