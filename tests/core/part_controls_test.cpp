/*
 * GetFreeImageNo, GetFreeOleNo and GetOlePartsNo are checked on documents built part by part,
 * where the last part stands for the one being added and its number is left out of the search.
 * LoadImageControls and LoadOleControls are checked against a fake window that records which
 * control indexes get loaded.
 */
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/parts_list.h"
#include "core/part_controls.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_control_arrays.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;

class PartControlsTest : public ::testing::Test {
 protected:
  void AppendImage(int16_t imageNo) {
    PartsRec part = MakePart(PartKind::kImage, QString());
    part.iImageNo = imageNo;
    AppendPart(doc_, part);
  }
  void AppendOle(int16_t oleNo) {
    PartsRec part = MakePart(PartKind::kOle, QString());
    part.iOleNo = oleNo;
    AppendPart(doc_, part);
  }

  Document doc_;
};

// Numbers 0, 3 and 1 are taken; the final 0 belongs to the last part and is ignored, so 2 is the
// lowest free number.
TEST_F(PartControlsTest, FreeImageNumberIsTheLowestUnusedOne) {
  AppendImage(0);
  AppendPart(doc_, MakePart(PartKind::kText, QString()));
  AppendImage(3);
  AppendImage(1);
  AppendImage(0);  // the new part, its number not yet set
  EXPECT_EQ(GetFreeImageNo(doc_), 2);
}

TEST_F(PartControlsTest, OnlyImageGetsNumberZero) {
  AppendPart(doc_, MakePart(PartKind::kText, QString()));
  AppendImage(7);
  EXPECT_EQ(GetFreeImageNo(doc_), 0);
}

TEST_F(PartControlsTest, FreeOleNumberAndTheOwnerOfANumber) {
  AppendOle(1);
  AppendOle(2);
  AppendImage(0);  // image numbers do not count for OLE parts
  AppendOle(0);
  EXPECT_EQ(GetFreeOleNo(doc_), 0);
  EXPECT_EQ(GetOlePartsNo(doc_, 2), 1);
  EXPECT_EQ(GetOlePartsNo(doc_, 5), 0);
}

// With 200 parts GetFreePartsNo finds no free index, yet the final part's 0 is still ignored, and
// the first image's 0 makes 1 the answer.
TEST_F(PartControlsTest, AFullListStillLeavesOutOnlyItsLastPart) {
  AppendImage(0);
  for (int i = 1; i < 199; ++i) AppendPart(doc_, MakePart(PartKind::kText, QString()));
  AppendImage(0);
  ASSERT_EQ(GetFreePartsNo(doc_), -1);
  EXPECT_EQ(GetFreeImageNo(doc_), 1);
}

// Three images and one OLE part load image controls 1 and 2 and no OLE control; after parts 2 and
// 3 are blanked, the image control count stays 3.
TEST_F(PartControlsTest, ControlArraysGrowToThePartCountAndNeverShrink) {
  test::FakeControlArrays window;
  AppendImage(0);
  AppendImage(1);
  AppendImage(2);
  AppendOle(0);
  LoadImageControls(window, doc_);
  LoadOleControls(window, doc_);
  EXPECT_EQ(window.loadedImageControls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(window.loadedOleControls.empty());

  doc_.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) { edit.records()[2] = edit.records()[3] = BlankPartsRec; });
  LoadImageControls(window, doc_);
  EXPECT_EQ(window.imageControls, 3);
}

}  // namespace
}  // namespace qlt
