#include <gtest/gtest.h>

#include <vector>

#include "core/document.h"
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
  // Text parts "A", "B"... in list order, with the drawing orders given.
  static void MakeList(Document& doc, const std::vector<int16_t>& orders) {
    for (std::size_t i = 0; i < orders.size(); ++i) {
      AppendPart(doc, MakePart(PartKind::kText, QString(QChar(u'A' + static_cast<char16_t>(i))), orders[i]));
    }
  }
  // The list routines run on the copy of an edit, as the document's own edits run them.
  static void OnList(Document& doc, const std::function<void(PartsCopy parts)>& work) {
    doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { work(edit.records()); });
  }
};

TEST_F(PartsOrderTest, PackingClosesGapsAndKeepsTheDrawingSequence) {
  Document doc;
  MakeList(doc, {4, 0, 3, 1, 2});
  OnList(doc, [](PartsCopy parts) {
    parts[1] = parts[3] = BlankPartsRec;
    PackParts(parts, 5);
  });
  EXPECT_EQ(PartNames(doc), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E")}));
  EXPECT_EQ(PartOrders(doc), (std::vector<int16_t>{2, 1, 0}));
  EXPECT_EQ(doc.part(3), BlankPartsRec);
  EXPECT_EQ(doc.part(4), BlankPartsRec);
}

TEST_F(PartsOrderTest, PackingLeadingAndTrailingGaps) {
  Document doc;
  MakeList(doc, {0, 1, 2, 3});
  OnList(doc, [](PartsCopy parts) {
    parts[0] = parts[1] = parts[3] = BlankPartsRec;
    PackParts(parts, 4);
  });
  EXPECT_EQ(PartNames(doc), QStringList{QStringLiteral("C")});
  EXPECT_EQ(PartOrders(doc), std::vector<int16_t>{0});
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
    Document doc;
    MakeList(doc, c.before);
    OnList(doc, [](PartsCopy parts) { SetPartsOrder(parts); });
    EXPECT_EQ(PartOrders(doc), c.after) << ::testing::PrintToString(c.before);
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
    Document doc;
    MakeList(doc, c.before);
    OnList(doc, [&c](PartsCopy parts) { PackParts(parts, static_cast<int16_t>(c.before.size())); });
    EXPECT_EQ(PartOrders(doc), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(PartsOrderTest, FindOrderDupPrefersTheLaterOfTheSmallestSharedNumber) {
  Document shared;
  MakeList(shared, {1, 3, 1, 3});
  EXPECT_EQ(FindOrderDup(shared.partList(), 0), 2);
  Document gap;
  MakeList(gap, {0, 4, 2});
  EXPECT_EQ(FindOrderDup(gap.partList(), 1), 1);  // no shared number: the lowest part above the missing one
  EXPECT_EQ(FindOrderDup(gap.partList(), 5), 0);  // none above it
}

}  // namespace
}  // namespace qlt
