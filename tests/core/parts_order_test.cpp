#include <gtest/gtest.h>

#include <vector>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::PartNames;
using test::PartOrders;

class PartsOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

  static void MakeList(const std::vector<int16_t>& orders) {
    for (std::size_t i = 0; i < orders.size(); ++i) {
      AppendPart(MakePart(PartKind::kText, QString(QChar(u'A' + static_cast<char16_t>(i))), orders[i]));
    }
  }
};

TEST_F(PartsOrderTest, PackingClosesGapsAndKeepsTheDrawingSequence) {
  MakeList({4, 0, 3, 1, 2});
  Parts(DocNo, 1) = BlankPartsRec;
  Parts(DocNo, 3) = BlankPartsRec;
  PackParts(5);
  EXPECT_EQ(PartNames(), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E")}));
  EXPECT_EQ(PartOrders(), (std::vector<int16_t>{2, 1, 0}));
  EXPECT_EQ(Parts(DocNo, 3), BlankPartsRec);
  EXPECT_EQ(Parts(DocNo, 4), BlankPartsRec);
}

TEST_F(PartsOrderTest, PackingLeadingAndTrailingGaps) {
  MakeList({0, 1, 2, 3});
  Parts(DocNo, 0) = BlankPartsRec;
  Parts(DocNo, 1) = BlankPartsRec;
  Parts(DocNo, 3) = BlankPartsRec;
  PackParts(4);
  EXPECT_EQ(PartNames(), QStringList{QStringLiteral("C")});
  EXPECT_EQ(PartOrders(), std::vector<int16_t>{0});
}

TEST_F(PartsOrderTest, RepairingTheDrawingOrder) {
  struct Case {
    std::vector<int16_t> before;
    std::vector<int16_t> after;
  };
  const Case cases[] = {
      {{0, 1, 1}, {0, 1, 2}},        // a shared number: the later part goes on top
      {{0, 5, 6}, {0, 1, 2}},        // holes
      {{0, 0}, {0, 1}},              // a part appended with the blank value
      {{2, 0, 1}, {2, 0, 1}},        // already complete
      {{7, 7}, {0, 1}},
      {{5}, {5}},                    // one part: nothing to do
      // Numbers no repair can rank fall back to list order.
      {{-1, -1}, {0, 1}},
      {{3, -2, 3}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    MakeList(c.before);
    SetPartsOrder();
    EXPECT_EQ(PartOrders(), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(PartsOrderTest, PackingEndsOnAnyNumbersAFileMayHold) {
  struct Case {
    std::vector<int16_t> before;
    std::vector<int16_t> after;
  };
  const Case cases[] = {
      {{32767, 0}, {1, 0}},     // distinct: ranked, however far apart
      {{0, 0, 1}, {0, 1, 2}},   // shared: list order
      {{-3, 5}, {0, 1}},        // negative: list order
      {{4, 4}, {0, 1}},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    MakeList(c.before);
    PackParts(static_cast<int16_t>(c.before.size()));
    EXPECT_EQ(PartOrders(), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(PartsOrderTest, FindOrderDupPrefersTheLaterOfTheSmallestSharedNumber) {
  MakeList({1, 3, 1, 3});
  EXPECT_EQ(FindOrderDup(0), 2);
  ResetGlobals();
  MakeList({0, 4, 2});
  EXPECT_EQ(FindOrderDup(1), 1);  // no shared number: the lowest part above the missing one
  EXPECT_EQ(FindOrderDup(5), 0);  // none above it
}

}  // namespace
}  // namespace qlt
