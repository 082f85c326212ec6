/*
 * Tests the global parts table, which keeps one table of part records per document slot and is
 * indexed as Parts(slot, n), together with the clipboard and preview tables and the free routines
 * that act on the current slot DocNo. SetUp resets the globals and initialises messages, so each
 * test starts with no part records and can read from the recording sink which message numbers were
 * shown. TearDown resets the globals again, so a test that changes DocNo or DocInUse leaves
 * nothing behind. Parts are added with AppendPart and read back by name with PartNames. A growth
 * probe that throws bad_alloc stands in for memory running out.
 */
#include <gtest/gtest.h>

#include <array>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/print_data_change.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::PartNames;

class DocumentSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
  }
  void TearDown() override { ResetGlobals(); }

  test::RecordingMessageSink sink;
};

TEST_F(DocumentSlotsTest, EmptyDocumentHasNothingToCountPackOrOrder) {
  // A program that has used no slot holds no part records at all.
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(Parts.upperBound(slot), -1) << slot;
  EXPECT_TRUE(ClipParts.empty());
  EXPECT_TRUE(PreviewParts.empty());
  EXPECT_EQ(GetFreePartsNo(), 0);
  EXPECT_EQ(CountImageParts(), 0);
  EXPECT_EQ(CountOleParts(), 0);
  EXPECT_EQ(CountInputParts(), 0);
  EXPECT_EQ(CountClipParts(), 0);
  // On an empty slot, ordering and packing must not fail or show a message, and afterwards record
  // 0 reads blank.
  SetPartsOrder();
  PackParts(0);
  EXPECT_EQ(Parts(DocNo, 0), BlankPartsRec);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(DocumentSlotsTest, CheckPartsNoGrowsTheCurrentSlotKeepingRecords) {
  // The table holds one record past the number asked for, so asking for 4 gives indices 0 to 5 and
  // an upper bound of 5.
  ASSERT_EQ(CheckPartsNo(4), 0);
  ASSERT_EQ(Parts.upperBound(DocNo), 5);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot != DocNo) {
      EXPECT_EQ(Parts.upperBound(slot), -1) << slot;
    }
  }
  EXPECT_TRUE(ClipParts.empty()) << "the clipboard grows when parts are copied";
  Parts(DocNo, 5).sPartsName = QStringLiteral("kept");

  // Asking for 5 adds only index 6, blank, and the record already named at 5 keeps its contents.
  EXPECT_EQ(CheckPartsNo(5), 0);
  EXPECT_EQ(Parts.upperBound(DocNo), 6);
  EXPECT_EQ(Parts(DocNo, 6), BlankPartsRec);
  EXPECT_EQ(Parts(DocNo, 5).sPartsName, QStringLiteral("kept"));

  // A smaller number never shrinks the table.
  EXPECT_EQ(CheckPartsNo(1), 0);
  EXPECT_EQ(Parts.upperBound(DocNo), 6);
  EXPECT_TRUE(sink.shown.empty());

  // Another slot grows on its own.
  const int16_t first = DocNo;
  // CheckPartsNo works on whatever slot DocNo names, so it is switched to grow slot 3 and then
  // restored before the later steps use the first slot.
  DocNo = 3;
  ASSERT_EQ(CheckPartsNo(1), 0);
  EXPECT_EQ(Parts.upperBound(3), 2);
  EXPECT_EQ(Parts.upperBound(first), 6);
  DocNo = first;

  // Every part number is there: a record never made reads blank from the table as it is, and
  // is made (with the records before it) when it is asked for to be written; made records stay
  // where they are.
  EXPECT_EQ(std::as_const(Parts)(7, kMaxParts), BlankPartsRec);
  EXPECT_EQ(Parts.upperBound(7), -1);
  const PartsRec* kept = &Parts(DocNo, 5);
  Parts(10, 2).iKind = PartKind::kText;
  EXPECT_EQ(Parts.upperBound(10), 2);
  Parts(DocNo, kMaxParts).sPartsName = QStringLiteral("end");
  EXPECT_EQ(&Parts(DocNo, 5), kept);
  // Reads inside the part numbers give a blank record, but an index past kMaxParts or a slot
  // number of kSlotCount throws out_of_range.
  EXPECT_THROW(Parts(DocNo, kMaxParts + 1), std::out_of_range);
  EXPECT_THROW(Parts(kSlotCount, 0), std::out_of_range);

  // The start-up sizing keeps part index 0 only, with what it holds, where a slot holds records.
  Parts(3, 0).sPartsName = QStringLiteral("first");
  ClearClipParts();
  ClipParts[4].sPartsName = QStringLiteral("clip");
  InitPartsTables();
  EXPECT_EQ(Parts.upperBound(3), 0);
  EXPECT_EQ(Parts(3, 0).sPartsName, QStringLiteral("first"));
  EXPECT_EQ(Parts.upperBound(7), -1);
  // ClearClipParts sized the clipboard so that index 4 could be written, and the start-up sizing
  // cuts it back to a single record.
  EXPECT_EQ(ClipParts.size(), 1u);
  EXPECT_TRUE(PreviewParts.empty());
}

TEST_F(DocumentSlotsTest, CheckPartsNoRefusesNumbersOutsideTheDocumentWithMessage2) {
  // Negative numbers and 200 lie outside the part numbers 0 to 199; each is refused with message 2
  // and an OK button, and the slot is never created, so its upper bound stays -1.
  for (int16_t n : {int16_t{-1}, int16_t{200}, int16_t{-7}}) {
    sink.shown.clear();
    EXPECT_EQ(CheckPartsNo(n), -1) << n;
    EXPECT_EQ(sink.numbers(), std::vector<int>{2}) << n;
    EXPECT_EQ(sink.shown.back().buttons, kButtonsOk);
    EXPECT_EQ(Parts.upperBound(DocNo), -1) << n;
  }
}

TEST_F(DocumentSlotsTest, FullDocumentsTakeNoFurtherPart) {
  // 199 parts fill the numbers 0 to 198, so GetFreePartsNo gives 199, and 199 + 1 = 200 is
  // refused.
  for (int i = 0; i < 199; ++i) ASSERT_EQ(AppendPart(MakePart(PartKind::kText, QString::number(i))), i);
  // A property dialog checks the new part's number + 1.
  EXPECT_EQ(CheckPartsNo(GetFreePartsNo() + 1), -1);
  EXPECT_EQ(sink.numbers(), std::vector<int>{2});

  // With the 200th part in place no number is free, so GetFreePartsNo gives -1, and checking -1 is
  // refused with a second message 2.
  ASSERT_EQ(AppendPart(MakePart(PartKind::kText, QStringLiteral("199"))), 199);
  EXPECT_EQ(GetFreePartsNo(), -1);
  EXPECT_EQ(CountParts(DocNo), 200);
  EXPECT_EQ(CheckPartsNo(GetFreePartsNo()), -1);
  EXPECT_EQ(sink.numbers(), (std::vector<int>{2, 2}));
}

TEST_F(DocumentSlotsTest, CheckPartsNoReportsFailureWhenMemoryRunsOut) {
  ASSERT_EQ(CheckPartsNo(2), 0);
  Parts(0, 1).sPartsName = QStringLiteral("kept");
  // Every later growth of the current document now throws, so CheckPartsNo(50) must catch the
  // failure rather than let it escape.
  CurrentDocument().growthProbe = [](int) { throw std::bad_alloc(); };

  EXPECT_EQ(CheckPartsNo(50), -1);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].number, -1);
  EXPECT_EQ(sink.shown[0].text, QStringLiteral("Out of memory"));
  EXPECT_EQ(sink.shown[0].buttons, kButtonsOk);
  EXPECT_EQ(sink.shown[0].icon, MessageIcon::None);
  // A failed growth leaves the three records made by CheckPartsNo(2), and the name stored at index
  // 1, untouched.
  EXPECT_EQ(Parts.upperBound(DocNo), 3);
  EXPECT_EQ(Parts(0, 1).sPartsName, QStringLiteral("kept"));
}

TEST_F(DocumentSlotsTest, RecordsReadForADocumentReplaceTheSlotAndStayWhereTheyAre) {
  ASSERT_EQ(CheckPartsNo(9), 0);
  Parts(DocNo, 5).sPartsName = QStringLiteral("old");
  PartRecords read = {MakePart(PartKind::kText, QStringLiteral("a")), MakePart(PartKind::kBox, QStringLiteral("b"))};

  // Adopting replaces the whole slot with the records read, so the old name at index 5 is gone;
  // the upper bound of 2 counts the two parts plus one blank end record.
  ASSERT_TRUE(AdoptPartsTable(DocNo, std::move(read)));
  EXPECT_EQ(PartNames(), (QStringList{"a", "b"}));
  EXPECT_EQ(Parts.upperBound(DocNo), 2) << "the parts and their end";
  for (int n = 2; n <= kMaxParts; ++n) EXPECT_EQ(std::as_const(Parts)(DocNo, n), BlankPartsRec) << n;

  // The slot grows from there to a whole document without moving a record.
  const PartsRec* first = &Parts(DocNo, 0);
  Parts(DocNo, kMaxParts).sPartsName = QStringLiteral("end");
  EXPECT_EQ(&Parts(DocNo, 0), first);
  EXPECT_EQ(Parts(DocNo, 1).sPartsName, QStringLiteral("b"));

  // Out of memory: the box, and the slot as it was.
  CurrentDocument().growthProbe = [](int) { throw std::bad_alloc(); };
  // If adoption fails, it returns false and shows "Out of memory" once, and the slot keeps both
  // its old records and their addresses.
  EXPECT_FALSE(AdoptPartsTable(DocNo, {MakePart(PartKind::kLine, QStringLiteral("c"))}));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, QStringLiteral("Out of memory"));
  EXPECT_EQ(PartNames(), (QStringList{"a", "b"}));
  EXPECT_EQ(&Parts(DocNo, 0), first);
}

TEST_F(DocumentSlotsTest, FreeSlotsAreTakenLowestFirst) {
  // Each call takes the lowest free slot, so successive calls return 0, 1, 2 and so on; once every
  // slot is taken, the call returns -1.
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) EXPECT_EQ(GetFreeDocNo(), slot);
  EXPECT_EQ(GetFreeDocNo(), -1);
  // IsAnyDocFlag gives -1 while some slot is in use and 0 once DocInUse is all zero; freeing slot
  // 4 makes it the next slot taken.
  EXPECT_EQ(IsAnyDocFlag(), -1);
  DocInUse[4] = 0;
  EXPECT_EQ(GetFreeDocNo(), 4);
  DocInUse.fill(0);
  EXPECT_EQ(IsAnyDocFlag(), 0);
}

TEST_F(DocumentSlotsTest, PartNamesAreUniqueByExactCaseSensitiveText) {
  AppendPart(MakePart(PartKind::kText, QStringLiteral("Price")));
  AppendPart(MakePart(PartKind::kBarcode, QStringLiteral("Code")));
  // The first argument is the part to skip; -1 means a unique name, and 0 means that another part
  // already has it. "price" differs from "Price" only in case, so it counts as unique.
  EXPECT_EQ(IsUniquePartsName(0, QStringLiteral("Price")), -1);  // its own name
  EXPECT_EQ(IsUniquePartsName(1, QStringLiteral("Price")), 0);
  EXPECT_EQ(IsUniquePartsName(-1, QStringLiteral("price")), -1);
  EXPECT_EQ(IsUniquePartsName(-1, QStringLiteral("Code")), 0);
}

TEST_F(DocumentSlotsTest, CountsFollowKindAndDataMode) {
  AppendPart(MakePart(PartKind::kImage, QStringLiteral("a")));
  PartsRec variable = MakePart(PartKind::kText, QStringLiteral("b"));
  variable.iDataMode = DataMode::kVariable;
  AppendPart(variable);
  AppendPart(MakePart(PartKind::kOle, QStringLiteral("c")));
  AppendPart(MakePart(PartKind::kImage, QStringLiteral("d")));
  // Images a and d count 2, the OLE part counts 1, and only the variable-data text part counts as
  // input; the next free number is 4, just after the last part.
  EXPECT_EQ(CountImageParts(), 2);
  EXPECT_EQ(CountOleParts(), 1);
  EXPECT_EQ(CountInputParts(), 1);
  EXPECT_EQ(GetFreePartsNo(), 4);

  // Clearing blanks every record but keeps the table at its size, which the loop over the upper
  // bound checks.
  ClearAllParts();
  EXPECT_EQ(GetFreePartsNo(), 0);
  for (int n = 0; n <= Parts.upperBound(DocNo); ++n) EXPECT_EQ(Parts(DocNo, n), BlankPartsRec);
}

TEST_F(DocumentSlotsTest, ClipboardIsEmptiedToHoldTheCurrentDocument) {
  // CheckPartsNo(3) gives the current slot an upper bound of 4, so the clipboard is sized to the
  // same five records, 0 to 4.
  CheckPartsNo(3);
  ClearClipParts();
  EXPECT_EQ(ClipParts.size(), 5u);
  ClipParts[0].iKind = PartKind::kText;
  ClipParts[1].iKind = PartKind::kBox;
  // CountClipParts counts the records that have a kind; clearing the clipboard blanks them and
  // keeps all five.
  EXPECT_EQ(CountClipParts(), 2);
  ClearClipParts();
  EXPECT_EQ(ClipParts.size(), 5u);
  EXPECT_EQ(CountClipParts(), 0);
  // A smaller document keeps the room the clipboard has.
  DocNo = 1;
  ClearClipParts();
  EXPECT_EQ(ClipParts.size(), 5u);
}

// Builds a text part that takes linked data, with the given source names put into sLinkName in
// order from the first slot.
PartsRec LinkedTo(const QString& name, const std::vector<QString>& sources) {
  PartsRec part = MakePart(PartKind::kText, name);
  part.iDataMode = DataMode::kLinked;
  for (std::size_t i = 0; i < sources.size(); ++i) part.sLinkName[i] = sources[i];
  return part;
}

TEST_F(DocumentSlotsTest, LinkedPartsAreFoundByTheSourceName) {
  AppendPart(MakePart(PartKind::kText, QStringLiteral("SRC")));
  AppendPart(LinkedTo(QStringLiteral("twice"), {QStringLiteral("SRC"), QString(), QStringLiteral("SRC")}));
  AppendPart(LinkedTo(QStringLiteral("case"), {QStringLiteral("src")}));
  PartsRec fixed = MakePart(PartKind::kText, QStringLiteral("fixed"));
  fixed.sLinkName[0] = QStringLiteral("SRC");  // names it, but takes no linked data
  AppendPart(fixed);
  AppendPart(LinkedTo(QStringLiteral("last"), {QStringLiteral("other"), QStringLiteral("SRC")}));
  AppendPart(MakePart(PartKind::kText, QString()));

  // Flags are set by part number: 1 for a linked part that names "SRC" exactly, once even where it
  // names it twice. "case" is not flagged because the match is case-sensitive, and "fixed" is not
  // flagged because it does not take linked data. "last" is flagged through its second link name.
  std::array<int16_t, 7> flags{};
  FindLinkedParts(0, flags);
  EXPECT_EQ(flags, (std::array<int16_t, 7>{0, 1, 0, 0, 1, 0, 0}));

  std::array<int16_t, 7> none{};
  FindLinkedParts(5, none);  // a part without a name is no source
  EXPECT_EQ(none, (std::array<int16_t, 7>{}));
}

TEST_F(DocumentSlotsTest, DeletingLinkedPartsClosesTheList) {
  // The third argument sets the order, so A has order 3, B 0, C 1 and D 2; B and D both link to A.
  AppendPart(MakePart(PartKind::kText, QStringLiteral("A"), 3));
  AppendPart(LinkedTo(QStringLiteral("B"), {QStringLiteral("A")}));
  Parts(DocNo, 1).iOrder = 0;
  AppendPart(MakePart(PartKind::kText, QStringLiteral("C"), 1));
  AppendPart(LinkedTo(QStringLiteral("D"), {QStringLiteral("A")}));
  Parts(DocNo, 3).iOrder = 2;

  // Deleting the parts linked to A removes B and D, moves C up, and renumbers the orders that are
  // left, 3 and 1, to 1 and 0 in the same relative order; the freed records 2 and 3 read blank.
  DeleteLinkedParts(0);
  EXPECT_EQ(PartNames(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
  EXPECT_EQ(test::PartOrders(), (std::vector<int16_t>{1, 0}));
  EXPECT_EQ(Parts(DocNo, 2), BlankPartsRec);
  EXPECT_EQ(Parts(DocNo, 3), BlankPartsRec);
}

TEST_F(DocumentSlotsTest, EditedFixedDataGoesIntoThePartByKind) {
  PartsRec text = MakePart(PartKind::kText, QStringLiteral("t"));
  text.sLine[1] = QStringLiteral("old");
  AppendPart(text);
  AppendPart(text);
  AppendPart(MakePart(PartKind::kBarcode, QStringLiteral("b")));
  AppendPart(MakePart(PartKind::kBar2D, QStringLiteral("q")));
  AppendPart(MakePart(PartKind::kBox, QStringLiteral("x")));

  // ChangePrintData(n) copies this shared work buffer into part n according to the part's kind.
  MultiLineWork.sLine[0] = QStringLiteral("ABC");
  MultiLineWork.iLineLen[0] = 3;
  MultiLineWork.sLine[1] = QStringLiteral("漢字");
  MultiLineWork.iLineLen[1] = 4;
  MultiLineWork.iLineCount = 2;
  MultiLineWork.sBar2DData = QStringLiteral("QR DATA");
  MultiLineWork.iBar2DDataLen = 7;
  MultiLineWork.abRawText = QByteArray("A\rB", 3);

  ChangePrintData(0);
  EXPECT_EQ(Parts(DocNo, 0).sLine[1], QStringLiteral("漢字"));
  EXPECT_EQ(Parts(DocNo, 0).iLineLen[1], 4);
  EXPECT_EQ(Parts(DocNo, 0).iLineCount, 2);
  // With the raw-bytes switch off, a text part takes the lines, their lengths and the line count,
  // and its raw bytes stay empty.
  EXPECT_TRUE(Parts(DocNo, 0).abRawText.isEmpty());

  // With the raw-bytes switch on, the bytes and their count go in; the lines stay.
  MultiLineWork.iRawText = 1;
  MultiLineWork.iLineLen[0] = 3;
  ChangePrintData(1);
  EXPECT_EQ(Parts(DocNo, 1).abRawText, QByteArray("A\rB", 3));
  EXPECT_EQ(Parts(DocNo, 1).iLineLen[0], 3);
  EXPECT_EQ(Parts(DocNo, 1).sLine[1], QStringLiteral("old"));
  EXPECT_EQ(Parts(DocNo, 1).iLineCount, 2);

  ChangePrintData(2);
  // A barcode takes only the first line and its length as its data (3 for "ABC"), and a 2D code
  // takes the 2D data; a box takes nothing, so it compares equal to its copy.
  EXPECT_EQ(Parts(DocNo, 2).sBarData, QStringLiteral("ABC"));
  EXPECT_EQ(Parts(DocNo, 2).iBarDataLen, 3);
  ChangePrintData(3);
  EXPECT_EQ(Parts(DocNo, 3).sBar2DData, QStringLiteral("QR DATA"));
  EXPECT_EQ(Parts(DocNo, 3).iBar2DDataLen, 7);
  const PartsRec box = Parts(DocNo, 4);
  ChangePrintData(4);
  EXPECT_EQ(Parts(DocNo, 4), box);
}

}  // namespace
}  // namespace qlt
