/*
 * Tests the Document class, which holds one document's own part records, selection flags, page
 * info, pictures, title and zoom rate, and the routines that are given a Document rather than
 * working on the global current slot. Records are made by grow, replacePart, editPart, editParts
 * and adopt, each called here with UndoChoice::kNoStep, while reads through a const reference
 * never make a record. SetUp resets the globals and initialises messages so that tests can check
 * that the sink stayed empty.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/globals.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/print_data_change.h"
#include "core/picture_store.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/failing_growth.h"
#include "core/page_edit.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::MakePart;

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
  }
  void TearDown() override { ResetGlobals(); }

  test::RecordingMessageSink sink;
};

TEST_F(DocumentTest, GrowsWithBlanksAndReadsBlankPastTheEnd) {
  Document doc;
  const Document& reading = doc;
  EXPECT_EQ(doc.upperBound(), -1);
  EXPECT_TRUE(doc.partList().empty());
  EXPECT_EQ(reading.part(kMaxParts), BlankPartsRec);
  EXPECT_EQ(doc.upperBound(), -1) << "reading makes nothing";

  // grow(3) makes room for indices 0 to 3, and replacing index 3 fills the last of them while 0 to
  // 2 stay blank.
  doc.grow(3);
  doc.replacePart(3, MakePart(PartKind::kText, QStringLiteral("d")), UndoChoice::kNoStep);
  EXPECT_EQ(doc.upperBound(), 3);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(reading.part(n), BlankPartsRec) << n;
  EXPECT_EQ(reading.part(3).sPartsName, QStringLiteral("d"));
  EXPECT_EQ(reading.part(4), BlankPartsRec);
  EXPECT_EQ(CountParts(reading.partList()), 0) << "the list ends at its first blank record";

  // replacePart accepts only indices inside the room already made, so -1 and 4 throw and leave the
  // upper bound at 3.
  EXPECT_THROW(doc.replacePart(-1, BlankPartsRec, UndoChoice::kNoStep), std::out_of_range);
  EXPECT_THROW(doc.replacePart(4, BlankPartsRec, UndoChoice::kNoStep), std::out_of_range) << "past the room made";
  EXPECT_THROW((void)reading.part(-1), std::out_of_range);
  EXPECT_THROW((void)reading.part(kMaxParts + 1), std::out_of_range);
  EXPECT_EQ(doc.upperBound(), 3);
}

TEST_F(DocumentTest, RecordsNeverMoveWhileTheDocumentGrows) {
  Document doc;
  const auto name = [&doc](int16_t n, const QString& text) {
    doc.editPart(n, UndoChoice::kNoStep, [&text](PartsRec& part) { part.sPartsName = text; });
  };
  doc.grow(0);
  name(0, QStringLiteral("first"));
  // The address is taken to check that growing to kMaxParts adds records without moving the ones
  // already made.
  const PartsRec* first = &doc.part(0);
  doc.grow(kMaxParts);
  name(kMaxParts, QStringLiteral("end"));
  EXPECT_EQ(&doc.part(0), first);
  EXPECT_EQ(doc.upperBound(), kMaxParts);

  // Records read for a document replace the list, and the list grows from there in place.
  doc.adopt({MakePart(PartKind::kText, QStringLiteral("a")), MakePart(PartKind::kBox, QStringLiteral("b"))});
  EXPECT_EQ(doc.upperBound(), 2) << "the parts and their end";
  EXPECT_EQ(CountParts(std::as_const(doc).partList()), 2);
  const PartsRec* adopted = &doc.part(0);
  doc.grow(kMaxParts);
  EXPECT_EQ(&doc.part(0), adopted);
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("b"));
}

TEST_F(DocumentTest, TwoDocumentsAreIndependent) {
  Document a;
  Document b;
  test::PutParts(a, {MakePart(PartKind::kText, QStringLiteral("a"))});
  a.setTitle(QStringLiteral("A"));
  a.setZoomRate(200);
  a.setSelected(0, true);
  EditPageInfo(a, [&](PageInfo& page) { page.iDPI = 300; });
  // Every setting is changed on a alone, so that b still showing the defaults, such as
  // kDefaultZoom and an empty PageInfo, proves that nothing is shared.
  a.pictures.setPicture(ImageArray::kDisp, 1, QImage(2, 2, QImage::Format_RGB32));

  EXPECT_EQ(b.upperBound(), -1);
  EXPECT_TRUE(b.title().isEmpty());
  EXPECT_EQ(b.zoomRate(), kDefaultZoom);
  EXPECT_EQ(b.selectFlag()[0], 0);
  EXPECT_EQ(b.pageInfo(), PageInfo{});
  EXPECT_TRUE(b.pictures.isEmpty());
}

// A selection flag is asked and set by part number, 0 to 199, like the parts themselves.
TEST_F(DocumentTest, SelectionFlagsOutsideThePartNumbersThrow) {
  Document doc;
  for (const int n : {-1, kMaxParts}) {
    EXPECT_THROW((void)doc.isSelected(n), std::out_of_range) << n;
    EXPECT_THROW(doc.setSelected(n, true), std::out_of_range) << n;
  }
  EXPECT_EQ(doc.selectFlag(), PartFlags{});
}

TEST_F(DocumentTest, AGrowthProbeFailsItsOwnDocumentOnly) {
  Document failing;
  Document other;
  const test::FailingGrowth growthFails(failing);
  // Growth fails only for the document with the probe, and GrowPartsTables just returns false
  // without showing a message, leaving the upper bound at -1; the other document grows to 5.
  EXPECT_FALSE(GrowPartsTables(failing, 5));
  EXPECT_EQ(failing.upperBound(), -1);
  EXPECT_TRUE(GrowPartsTables(other, 5));
  EXPECT_EQ(other.upperBound(), 5);
  EXPECT_TRUE(sink.shown.empty());
}

// The list routines given a document work on it alone: another document, filled with other
// parts, is left as it was.
TEST_F(DocumentTest, RoutinesWorkOnTheDocumentTheyAreGiven) {
  Document current;
  test::PutParts(current, {MakePart(PartKind::kBox, QStringLiteral("current"))});
  const std::vector<PartsRec> before = test::PartsOf(current);

  Document doc;
  // The third argument is the order: image 2, ole 2, input 0, linked 1 and added 4, so two parts
  // share order 2.
  PartsRec image = MakePart(PartKind::kImage, QStringLiteral("img"), 2);
  image.iImageNo = 0;
  PartsRec ole = MakePart(PartKind::kOle, QStringLiteral("ole"), 2);
  ole.iOleNo = 3;
  PartsRec input = MakePart(PartKind::kText, QStringLiteral("in"), 0);
  input.iDataMode = DataMode::kVariable;
  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("link"), 1);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("in");
  PartsRec added = MakePart(PartKind::kImage, QStringLiteral("added"), 4);
  added.iImageNo = 5;
  test::PutParts(doc, {image, ole, input, linked, added});
  const auto orders = [&doc] {
    std::vector<int16_t> list;
    for (const PartsRec& part : test::PartsOf(doc)) list.push_back(part.iOrder);
    return list;
  };

  EXPECT_EQ(GetFreePartsNo(doc), 5);
  EXPECT_EQ(CountImageParts(doc), 2);
  EXPECT_EQ(CountOleParts(doc), 1);
  EXPECT_EQ(CountInputParts(doc), 1);
  EXPECT_EQ(IsUniquePartsName(doc, 0, QStringLiteral("in")), 0);
  EXPECT_EQ(IsUniquePartsName(doc, 2, QStringLiteral("in")), -1);
  EXPECT_EQ(GetOlePartsNo(doc, 3), 1);
  EXPECT_EQ(GetFreeImageNo(doc), 1) << "number 0 is taken by a part before the last";
  EXPECT_EQ(GetFreeOleNo(doc), 0);
  std::array<int16_t, 5> flags{};
  FindLinkedParts(doc, 2, flags);
  EXPECT_EQ(flags, (std::array<int16_t, 5>{0, 0, 0, 1, 0}));

  // Two parts share order 2: the later of them takes the missing 3.
  doc.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) { SetPartsOrder(edit.records()); });
  // The OLE part, second of the two parts with order 2, takes 3, the only order missing from 0 to
  // 4.
  EXPECT_EQ(orders(), (std::vector<int16_t>{2, 3, 0, 1, 4}));
  EXPECT_EQ(FindOrderDup(doc.partList(), 0), 0);
  // Removing part 1 shifts the later records down and closes the gap in the orders, so 2, 0, 1 and
  // 4 become 2, 0, 1 and 3.
  doc.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) { edit.remove(1); });
  EXPECT_EQ(orders(), (std::vector<int16_t>{2, 0, 1, 3}));
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("in"));

  EXPECT_EQ(GetFreePartsNo(doc), 4);
  // As with the slot table, asking for 150 leaves the document with an upper bound of 151.
  ASSERT_EQ(CheckPartsNo(doc, 150), PartRoom::kFree);
  EXPECT_EQ(doc.upperBound(), 151);
  PartsRec work;
  work.sLine[0] = QStringLiteral("typed");
  work.iLineLen[0] = 5;
  work.iLineCount = 1;
  // ChangePrintData(part, work) copies the typed line and its count from the work record into part
  // 1, the text part named "in".
  doc.editPart(1, UndoChoice::kNoStep, [&](PartsRec& part) { ChangePrintData(part, work); });
  EXPECT_EQ(doc.part(1).sLine[0], QStringLiteral("typed"));
  EXPECT_EQ(doc.part(1).iLineCount, 1);

  // None of the calls above reached the other document, which keeps its single record and shows no
  // message.
  EXPECT_EQ(test::PartsOf(current), before);
  EXPECT_EQ(current.upperBound(), 1);
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace qlt
