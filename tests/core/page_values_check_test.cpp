/*
 * CheckPageValues runs on a fake page setup dialog whose boxes all start in bounds, and each case
 * overwrites a few of them. After the check, the whole box map is compared with the starting map
 * plus the case's expected texts. A box that should keep its typed text but changes therefore
 * fails too. The global UnitFlag picks millimetres (0) or inches (1) for each case and is reset
 * once the loop ends.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/page_values_check.h"
#include "tests/support/fake_page_setup_form.h"

namespace qlt {
namespace {

// A dialog whose every value is in bounds; each case changes some boxes.
void SetInBounds(test::FakePageSetupForm& form) {
  form.boxes = {{PageBox::txtLaNum_L, "2"},  {PageBox::txtLaNum_P, "3"},    {PageBox::txtLWidth, "50"},
                {PageBox::txtLHeight, "25"}, {PageBox::txtPWidth, "100"},   {PageBox::txtPHeight, "150"},
                {PageBox::txtPoTop, "5"},    {PageBox::txtPoLeft, "5"},     {PageBox::txtPoTBSpace, "2"},
                {PageBox::txtPoLRSpace, "2"}, {PageBox::txtJobCnt, "3"},    {PageBox::txtLPitch, "30"}};
  // The printable width and height captions, 190 x 277, bound the positions and spaces: in
  // "positions" a left of 200 becomes 190 and a top-to-bottom space of 300 becomes 277, while 190
  // stays.
  form.captions = {{PageCaption::lblPWidth2, "190"}, {PageCaption::lblPHeight2, "277"}};
}

// given is applied over the in-bounds boxes; expected names only the boxes whose text the check
// should change, so an empty map means every box keeps its text.
struct Case {
  const char* name;
  int16_t unit;
  QMap<PageBox, QString> given;
  QMap<PageBox, QString> expected;
};

// Pitch bounds in numbers: a 40 mm label raises a 35 mm pitch to 40, and a 2 mm pitch with a 600
// mm label becomes 500. In inches, 25 becomes 19.685 and 0.1 becomes 0.118, and the untouched
// default of 30 is likewise cut to 19.685.
TEST(CheckPageValues, HoldsEveryBoxToItsBound) {
  const Case cases[] = {
      {"counts", 0, {{PageBox::txtLaNum_L, "0"}, {PageBox::txtLaNum_P, "250"}},
       {{PageBox::txtLaNum_L, "1"}, {PageBox::txtLaNum_P, "200"}}},
      {"count without a number", 0, {{PageBox::txtLaNum_L, "x"}}, {{PageBox::txtLaNum_L, "1"}}},
      {"sizes", 0, {{PageBox::txtLWidth, "1200"}, {PageBox::txtPHeight, "1000.5"}, {PageBox::txtPWidth, "-5"}},
       {{PageBox::txtLWidth, "1000"}, {PageBox::txtPHeight, "1000"}, {PageBox::txtPWidth, "-5"}}},
      {"label of no size", 0, {{PageBox::txtLWidth, "0"}, {PageBox::txtLHeight, ""}},
       {{PageBox::txtLWidth, "0.1"}, {PageBox::txtLHeight, "0.1"}}},
      {"label below 0.1 mm", 0, {{PageBox::txtLWidth, "0.05"}, {PageBox::txtLHeight, "-2"}},
       {{PageBox::txtLWidth, "0.1"}, {PageBox::txtLHeight, "0.1"}}},
      {"label of 0.1 mm", 0, {{PageBox::txtLWidth, "0.1"}}, {}},
      {"label of no size in inches", 1, {{PageBox::txtLWidth, "0.003"}, {PageBox::txtLPitch, "2"}},
       {{PageBox::txtLWidth, "0.004"}}},
      {"positions", 0,
       {{PageBox::txtPoLeft, "200"}, {PageBox::txtPoTop, ""},
        {PageBox::txtPoLRSpace, "190"}, {PageBox::txtPoTBSpace, "300"}},
       {{PageBox::txtPoLeft, "190"}, {PageBox::txtPoTop, "0"},
        {PageBox::txtPoLRSpace, "190"}, {PageBox::txtPoTBSpace, "277"}}},
      {"job limit 0", 0, {{PageBox::txtJobCnt, "0"}}, {{PageBox::txtJobCnt, "1"}}},
      {"job limit -3", 0, {{PageBox::txtJobCnt, "-3"}}, {{PageBox::txtJobCnt, "-3"}}},
      {"job limit 150", 0, {{PageBox::txtJobCnt, "150"}}, {{PageBox::txtJobCnt, "99"}}},
      {"pitch follows the label height", 0, {{PageBox::txtLHeight, "40"}, {PageBox::txtLPitch, "35"}},
       {{PageBox::txtLPitch, "40"}}},
      {"pitch 2 mm with a 600 mm label", 0, {{PageBox::txtLHeight, "600"}, {PageBox::txtLPitch, "2"}},
       {{PageBox::txtLHeight, "600"}, {PageBox::txtLPitch, "500"}}},
      {"pitch below 3 mm", 0, {{PageBox::txtLHeight, "1"}, {PageBox::txtLPitch, "2"}}, {{PageBox::txtLPitch, "3"}}},
      {"pitch 25 in", 1, {{PageBox::txtLHeight, "1"}, {PageBox::txtLPitch, "25"}}, {{PageBox::txtLPitch, "19.685"}}},
      {"pitch 0.1 in", 1, {{PageBox::txtLHeight, "0.05"}, {PageBox::txtLPitch, "0.1"}},
       {{PageBox::txtLPitch, "0.118"}}},
      {"pitch 30 mm read as inches", 1, {}, {{PageBox::txtLPitch, "19.685"}}},
  };
  for (const Case& c : cases) {
    UnitFlag = c.unit;
    test::FakePageSetupForm form;
    SetInBounds(form);
    // In inches the label height starts at 1 instead of 25; the case's given boxes are applied
    // after this and can still change it.
    if (c.unit == 1) {
      form.boxes[PageBox::txtLHeight] = "1";
    }
    for (auto it = c.given.begin(); it != c.given.end(); ++it) form.boxes[it.key()] = it.value();
    QMap<PageBox, QString> expected = form.boxes;
    for (auto it = c.expected.begin(); it != c.expected.end(); ++it) expected[it.key()] = it.value();
    CheckPageValues(form);
    EXPECT_EQ(form.boxes, expected) << c.name;
  }
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
