/*
 * Document's parts list is exercised through the free functions that count, grow, adopt, search,
 * order, link and edit its records. Growth goes through CheckPartsNo or Document::grow, and record
 * addresses stay the same as the list grows. A growth made to fail by FailingGrowth leaves the
 * list as it was. The recording sink shows that these functions report trouble only through their
 * return values and show no message themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/document.h"
#include "core/globals.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/print_data_change.h"
#include "tests/support/document_parts.h"
#include "tests/support/failing_growth.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::PartNames;

class PartsListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
  }
  void TearDown() override { ResetGlobals(); }

  test::RecordingMessageSink sink;
};

TEST_F(PartsListTest, EmptyDocumentHasNothingToCountPackOrOrder) {
  Document doc;
  EXPECT_EQ(doc.upperBound(), -1);
  EXPECT_EQ(GetFreePartsNo(doc), 0);
  EXPECT_EQ(CountImageParts(doc), 0);
  EXPECT_EQ(CountOleParts(doc), 0);
  EXPECT_EQ(CountInputParts(doc), 0);
  doc.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
    SetPartsOrder(edit.records());
    PackParts(edit.records(), 0);
  });
  EXPECT_EQ(doc.part(0), BlankPartsRec);
  EXPECT_TRUE(sink.shown.empty());
}

// CheckPartsNo(doc, n) makes room up to n + 1: checking 4 makes the upper bound 5 and checking 5
// makes it 6, with the new record blank and earlier ones kept.
TEST_F(PartsListTest, CheckPartsNoGrowsTheDocumentKeepingRecords) {
  Document doc;
  ASSERT_EQ(CheckPartsNo(doc, 4), PartRoom::kFree);
  ASSERT_EQ(doc.upperBound(), 5);
  doc.editPart(5, UndoChoice::kNoStep, [&](PartsRec& part) { part.sPartsName = QStringLiteral("kept"); });

  EXPECT_EQ(CheckPartsNo(doc, 5), PartRoom::kFree);
  EXPECT_EQ(doc.upperBound(), 6);
  EXPECT_EQ(doc.part(6), BlankPartsRec);
  EXPECT_EQ(doc.part(5).sPartsName, QStringLiteral("kept"));

  // A smaller number never shrinks the list.
  EXPECT_EQ(CheckPartsNo(doc, 1), PartRoom::kFree);
  EXPECT_EQ(doc.upperBound(), 6);
  EXPECT_TRUE(sink.shown.empty());

  // Another document grows on its own.
  Document other;
  ASSERT_EQ(CheckPartsNo(other, 1), PartRoom::kFree);
  EXPECT_EQ(other.upperBound(), 2);
  EXPECT_EQ(doc.upperBound(), 6);

  // Every part number is there: a record never made reads blank from the list as it is, and
  // is made (with the records before it) when room is made for it; made records stay where
  // they are.
  Document unused;
  // Through std::as_const, index kMaxParts reads as blank while the upper bound stays -1;
  // kMaxParts + 1 throws std::out_of_range instead.
  EXPECT_EQ(std::as_const(unused).part(kMaxParts), BlankPartsRec);
  EXPECT_EQ(unused.upperBound(), -1);
  const PartsRec* kept = &doc.part(5);
  unused.grow(2);
  unused.editPart(2, UndoChoice::kNoStep, [&](PartsRec& part) { part.iKind = PartKind::kText; });
  EXPECT_EQ(unused.upperBound(), 2);
  doc.grow(kMaxParts);
  doc.editPart(kMaxParts, UndoChoice::kNoStep, [&](PartsRec& part) { part.sPartsName = QStringLiteral("end"); });
  // The address of part 5, taken before growing to kMaxParts, is unchanged after the growth.
  EXPECT_EQ(&doc.part(5), kept);
  EXPECT_THROW((void)std::as_const(doc).part(kMaxParts + 1), std::out_of_range);
}

// The caller tells why (dialogs/part_room.h): the list says nothing itself.
TEST_F(PartsListTest, CheckPartsNoRefusesNumbersOutsideTheDocument) {
  // 200, one past index 199 that a full list fills, is refused like the negative numbers, and a
  // refused check grows nothing.
  for (int16_t n : {int16_t{-1}, int16_t{200}, int16_t{-7}}) {
    Document doc;
    EXPECT_EQ(CheckPartsNo(doc, n), PartRoom::kFull) << n;
    EXPECT_EQ(doc.upperBound(), -1) << n;
  }
  EXPECT_TRUE(sink.shown.empty());
}

// After 199 parts GetFreePartsNo gives 199, so a property dialog's check of 200 is kFull; once the
// 200th part is in, it returns -1, and checking -1 is kFull too.
TEST_F(PartsListTest, FullDocumentsTakeNoFurtherPart) {
  Document doc;
  for (int i = 0; i < 199; ++i) ASSERT_EQ(AppendPart(doc, MakePart(PartKind::kText, QString::number(i))), i);
  // A property dialog checks the new part's number + 1.
  EXPECT_EQ(CheckPartsNo(doc, GetFreePartsNo(doc) + 1), PartRoom::kFull);

  ASSERT_EQ(AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("199"))), 199);
  EXPECT_EQ(GetFreePartsNo(doc), -1);
  EXPECT_EQ(CountParts(doc.partList()), 200);
  EXPECT_EQ(CheckPartsNo(doc, GetFreePartsNo(doc)), PartRoom::kFull);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PartsListTest, CheckPartsNoReportsFailureWhenMemoryRunsOut) {
  Document doc;
  ASSERT_EQ(CheckPartsNo(doc, 2), PartRoom::kFree);
  doc.editPart(1, UndoChoice::kNoStep, [&](PartsRec& part) { part.sPartsName = QStringLiteral("kept"); });
  const test::FailingGrowth growthFails(doc);

  // With part 1 written and the upper bound at 3, the failing growth gives kNoMemory, and the
  // bound, the record and the silent sink all stay as they were.
  EXPECT_EQ(CheckPartsNo(doc, 50), PartRoom::kNoMemory);
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(doc.upperBound(), 3);
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("kept"));
}

TEST_F(PartsListTest, RecordsReadForADocumentReplaceItsListAndStayWhereTheyAre) {
  Document doc;
  ASSERT_EQ(CheckPartsNo(doc, 9), PartRoom::kFree);
  doc.editPart(5, UndoChoice::kNoStep, [&](PartsRec& part) { part.sPartsName = QStringLiteral("old"); });
  PartRecords read = {MakePart(PartKind::kText, QStringLiteral("a")), MakePart(PartKind::kBox, QStringLiteral("b"))};

  // AdoptPartsTable swaps in the read records: the old named record at 5 is gone, the upper bound
  // becomes 2, one past the last read part, and every index up to kMaxParts reads blank.
  ASSERT_TRUE(AdoptPartsTable(doc, std::move(read)));
  EXPECT_EQ(PartNames(doc), (QStringList{"a", "b"}));
  EXPECT_EQ(doc.upperBound(), 2) << "the parts and their end";
  for (int n = 2; n <= kMaxParts; ++n) EXPECT_EQ(std::as_const(doc).part(n), BlankPartsRec) << n;

  // The list grows from there to a whole document without moving a record.
  const PartsRec* first = &doc.part(0);
  doc.grow(kMaxParts);
  doc.editPart(kMaxParts, UndoChoice::kNoStep, [&](PartsRec& part) { part.sPartsName = QStringLiteral("end"); });
  EXPECT_EQ(&doc.part(0), first);
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("b"));

  // Out of memory: the list as it was.
  const test::FailingGrowth growthFails(doc);
  // When growth fails, AdoptPartsTable returns false and keeps the two old parts at the same
  // address.
  EXPECT_FALSE(AdoptPartsTable(doc, {MakePart(PartKind::kLine, QStringLiteral("c"))}));
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(PartNames(doc), (QStringList{"a", "b"}));
  EXPECT_EQ(&doc.part(0), first);
}

// IsUniquePartsName returns the index of another part with exactly the name, or -1. Part 0 skips
// its own "Price", an index of -1 skips no part, and "price" matches nothing because case counts.
TEST_F(PartsListTest, PartNamesAreUniqueByExactCaseSensitiveText) {
  Document doc;
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("Price")));
  AppendPart(doc, MakePart(PartKind::kBarcode, QStringLiteral("Code")));
  EXPECT_EQ(IsUniquePartsName(doc, 0, QStringLiteral("Price")), -1);  // its own name
  EXPECT_EQ(IsUniquePartsName(doc, 1, QStringLiteral("Price")), 0);
  EXPECT_EQ(IsUniquePartsName(doc, -1, QStringLiteral("price")), -1);
  EXPECT_EQ(IsUniquePartsName(doc, -1, QStringLiteral("Code")), 0);
}

// Two images, one OLE part and one kVariable text give counts of 2, 1 and 1. GetFreePartsNo is 4,
// the index after the last part.
TEST_F(PartsListTest, CountsFollowKindAndDataMode) {
  Document doc;
  AppendPart(doc, MakePart(PartKind::kImage, QStringLiteral("a")));
  PartsRec variable = MakePart(PartKind::kText, QStringLiteral("b"));
  variable.iDataMode = DataMode::kVariable;
  AppendPart(doc, variable);
  AppendPart(doc, MakePart(PartKind::kOle, QStringLiteral("c")));
  AppendPart(doc, MakePart(PartKind::kImage, QStringLiteral("d")));
  EXPECT_EQ(CountImageParts(doc), 2);
  EXPECT_EQ(CountOleParts(doc), 1);
  EXPECT_EQ(CountInputParts(doc), 1);
  EXPECT_EQ(GetFreePartsNo(doc), 4);

  ClearAllParts(doc);
  EXPECT_EQ(GetFreePartsNo(doc), 0);
  for (int n = 0; n <= doc.upperBound(); ++n) EXPECT_EQ(doc.part(n), BlankPartsRec);
}

// Builds a kLinked text part whose sLinkName slots hold the given sources in order.
PartsRec LinkedTo(const QString& name, const std::vector<QString>& sources) {
  PartsRec part = MakePart(PartKind::kText, name);
  part.iDataMode = DataMode::kLinked;
  for (std::size_t i = 0; i < sources.size(); ++i) part.sLinkName[i] = sources[i];
  return part;
}

TEST_F(PartsListTest, LinkedPartsAreFoundByTheSourceName) {
  Document doc;
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("SRC")));
  AppendPart(doc, LinkedTo(QStringLiteral("twice"), {QStringLiteral("SRC"), QString(), QStringLiteral("SRC")}));
  AppendPart(doc, LinkedTo(QStringLiteral("case"), {QStringLiteral("src")}));
  PartsRec fixed = MakePart(PartKind::kText, QStringLiteral("fixed"));
  fixed.sLinkName[0] = QStringLiteral("SRC");  // names it, but takes no linked data
  AppendPart(doc, fixed);
  AppendPart(doc, LinkedTo(QStringLiteral("last"), {QStringLiteral("other"), QStringLiteral("SRC")}));
  AppendPart(doc, MakePart(PartKind::kText, QString()));

  // There is one flag per part index. Part 1 is flagged once though it names SRC twice, part 2's
  // "src" differs in case, part 3 names SRC but is not kLinked, and part 4 names it in its second
  // slot.
  std::array<int16_t, 7> flags{};
  FindLinkedParts(doc, 0, flags);
  EXPECT_EQ(flags, (std::array<int16_t, 7>{0, 1, 0, 0, 1, 0, 0}));

  std::array<int16_t, 7> none{};
  FindLinkedParts(doc, 5, none);  // a part without a name is no source
  EXPECT_EQ(none, (std::array<int16_t, 7>{}));
}

TEST_F(PartsListTest, DeletingLinkedPartsClosesTheList) {
  Document doc;
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("A"), 3));
  AppendPart(doc, LinkedTo(QStringLiteral("B"), {QStringLiteral("A")}));
  // Orders are A 3, B 0, C 1 and D 2, with B and D linked to A.
  doc.editPart(1, UndoChoice::kNoStep, [&](PartsRec& part) { part.iOrder = 0; });
  AppendPart(doc, MakePart(PartKind::kText, QStringLiteral("C"), 1));
  AppendPart(doc, LinkedTo(QStringLiteral("D"), {QStringLiteral("A")}));
  doc.editPart(3, UndoChoice::kNoStep, [&](PartsRec& part) { part.iOrder = 2; });

  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc, edit, 0); });
  EXPECT_EQ(PartNames(doc), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
  // Deleting B and D packs A and C to the front. Their orders are renumbered 1 and 0, keeping C
  // before A, and the records left at 2 and 3 are blank.
  EXPECT_EQ(test::PartOrders(doc), (std::vector<int16_t>{1, 0}));
  EXPECT_EQ(doc.part(2), BlankPartsRec);
  EXPECT_EQ(doc.part(3), BlankPartsRec);
}

TEST_F(PartsListTest, EditedFixedDataGoesIntoThePartByKind) {
  Document doc;
  PartsRec text = MakePart(PartKind::kText, QStringLiteral("t"));
  text.sLine[1] = QStringLiteral("old");
  AppendPart(doc, text);
  AppendPart(doc, text);
  AppendPart(doc, MakePart(PartKind::kBarcode, QStringLiteral("b")));
  AppendPart(doc, MakePart(PartKind::kBar2D, QStringLiteral("q")));
  AppendPart(doc, MakePart(PartKind::kBox, QStringLiteral("x")));

  PartsRec work;
  work.sLine[0] = QStringLiteral("ABC");
  work.iLineLen[0] = 3;
  work.sLine[1] = QStringLiteral("漢字");
  work.iLineLen[1] = 4;
  work.iLineCount = 2;
  work.sBar2DData = QStringLiteral("QR DATA");
  work.iBar2DDataLen = 7;
  work.abRawText = QByteArray("A\rB", 3);

  // For a text part with the raw switch off, the lines, their lengths and the line count come from
  // work, and abRawText is left empty.
  doc.editPart(0, UndoChoice::kNoStep, [&](PartsRec& part) { ChangePrintData(part, work); });
  EXPECT_EQ(doc.part(0).sLine[1], QStringLiteral("漢字"));
  EXPECT_EQ(doc.part(0).iLineLen[1], 4);
  EXPECT_EQ(doc.part(0).iLineCount, 2);
  EXPECT_TRUE(doc.part(0).abRawText.isEmpty());

  // With the raw-bytes switch on, the bytes and their count go in; the lines stay.
  work.iRawText = 1;
  work.iLineLen[0] = 3;
  doc.editPart(1, UndoChoice::kNoStep, [&](PartsRec& part) { ChangePrintData(part, work); });
  EXPECT_EQ(doc.part(1).abRawText, QByteArray("A\rB", 3));
  EXPECT_EQ(doc.part(1).iLineLen[0], 3);
  EXPECT_EQ(doc.part(1).sLine[1], QStringLiteral("old"));
  EXPECT_EQ(doc.part(1).iLineCount, 2);

  doc.editPart(2, UndoChoice::kNoStep, [&](PartsRec& part) { ChangePrintData(part, work); });
  EXPECT_EQ(doc.part(2).sBarData, QStringLiteral("ABC"));
  EXPECT_EQ(doc.part(2).iBarDataLen, 3);
  doc.editPart(3, UndoChoice::kNoStep, [&](PartsRec& part) { ChangePrintData(part, work); });
  EXPECT_EQ(doc.part(3).sBar2DData, QStringLiteral("QR DATA"));
  EXPECT_EQ(doc.part(3).iBar2DDataLen, 7);
  const PartsRec box = doc.part(4);
  doc.editPart(4, UndoChoice::kNoStep, [&](PartsRec& part) { ChangePrintData(part, work); });
  EXPECT_EQ(doc.part(4), box);
}

}  // namespace
}  // namespace qlt
