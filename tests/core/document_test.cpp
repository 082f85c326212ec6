#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/bar_font_setting.h"
#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_file_host.h"
#include "core/document_slots.h"
#include "core/globals.h"
#include "core/last_text_font.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/part_controls.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/print_data_change.h"
#include "core/picture_store.h"
#include "core/undo_redo.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_undo_host.h"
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

  doc.part(3) = MakePart(PartKind::kText, QStringLiteral("d"));
  EXPECT_EQ(doc.upperBound(), 3);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(reading.part(n), BlankPartsRec) << n;
  EXPECT_EQ(reading.part(3).sPartsName, QStringLiteral("d"));
  EXPECT_EQ(reading.part(4), BlankPartsRec);
  EXPECT_EQ(CountParts(reading.partList()), 0) << "the list ends at its first blank record";

  EXPECT_THROW(doc.part(-1), std::out_of_range);
  EXPECT_THROW(doc.part(kMaxParts + 1), std::out_of_range);
  EXPECT_THROW((void)reading.part(kMaxParts + 1), std::out_of_range);
  EXPECT_EQ(doc.upperBound(), 3);
}

TEST_F(DocumentTest, RecordsNeverMoveWhileTheDocumentGrows) {
  Document doc;
  doc.part(0).sPartsName = QStringLiteral("first");
  const PartsRec* first = &doc.part(0);
  doc.part(kMaxParts).sPartsName = QStringLiteral("end");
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

  doc.keepFirstOnly();
  EXPECT_EQ(doc.upperBound(), 0);
  EXPECT_EQ(doc.part(0).sPartsName, QStringLiteral("a"));
}

TEST_F(DocumentTest, TwoDocumentsAreIndependent) {
  Document a;
  Document b;
  a.part(0) = MakePart(PartKind::kText, QStringLiteral("a"));
  a.title = QStringLiteral("A");
  a.zoomRate = 200;
  a.selectFlag[0] = -1;
  a.pageInfo.iDPI = 300;
  a.pictures.setPicture(ImageArray::kDisp, 1, QImage(2, 2, QImage::Format_RGB32));
  a.growthProbe = [](int) { throw std::bad_alloc(); };

  EXPECT_EQ(b.upperBound(), -1);
  EXPECT_TRUE(b.title.isEmpty());
  EXPECT_EQ(b.zoomRate, kDefaultZoom);
  EXPECT_EQ(b.selectFlag[0], 0);
  EXPECT_EQ(b.pageInfo, PageInfo{});
  EXPECT_TRUE(b.pictures.isEmpty());
  EXPECT_FALSE(b.growthProbe);
}

// The per-slot names read and write the slots' documents, and only the slot they name.
TEST_F(DocumentTest, SlotNamesAreTheSlotDocumentsFields) {
  DocTitle[1] = QStringLiteral("one");
  DocPath.at(1) = QStringLiteral("/tmp/one.qlt");
  ZoomRate[1] = 250;
  PageInfos[2].iDPI = 203;
  BarFontSetting[1].iHumanHeight = 12;
  LastTextFont[2].sFontName = QStringLiteral("Arial");
  Parts(1, 0) = MakePart(PartKind::kLine, QStringLiteral("line"));
  SlotPictures(1).setPicture(ImageArray::kDef, 0, QImage(1, 1, QImage::Format_RGB32));

  const Document& one = SlotDocument(1);
  const Document& two = SlotDocument(2);
  EXPECT_EQ(one.title, QStringLiteral("one"));
  EXPECT_EQ(one.path, QStringLiteral("/tmp/one.qlt"));
  EXPECT_EQ(one.zoomRate, 250);
  EXPECT_EQ(one.barFontSetting.iHumanHeight, 12);
  EXPECT_EQ(one.part(0).sPartsName, QStringLiteral("line"));
  EXPECT_FALSE(one.pictures.isEmpty());
  EXPECT_EQ(two.pageInfo.iDPI, 203);
  EXPECT_EQ(two.lastTextFont.sFontName, QStringLiteral("Arial"));
  EXPECT_TRUE(two.title.isEmpty());
  EXPECT_EQ(two.upperBound(), -1);
  EXPECT_TRUE(two.pictures.isEmpty());
  EXPECT_EQ(SlotDocument(0).pageInfo, PageInfo{});

  // The selection is the current document's.
  DocNo = 1;
  SelectFlag[4] = -1;
  EXPECT_EQ(&CurrentDocument(), &SlotDocument(1));
  EXPECT_EQ(one.selectFlag[4], -1);
  DocNo = 2;
  EXPECT_EQ(SelectFlag.at(4), 0);

  // The start-up state: every slot a new document.
  ResetGlobals();
  EXPECT_TRUE(SlotDocument(1).title.isEmpty());
  EXPECT_EQ(SlotDocument(1).upperBound(), -1);
  EXPECT_EQ(SlotDocument(1).zoomRate, kDefaultZoom);
  EXPECT_EQ(SlotDocument(1).selectFlag[4], 0);
  EXPECT_TRUE(SlotDocument(1).pictures.isEmpty());
}

TEST_F(DocumentTest, SlotNamesRefuseSlotsTheyDoNotHave) {
  struct Case {
    int line;
    int slot;
    bool refused;
    bool (*ask)(int slot);
  };
  const Case cases[] = {
      {1, 9, false, [](int slot) { return DocTitle.at(static_cast<std::size_t>(slot)).isEmpty(); }},
      {2, 10, true, [](int slot) { return DocTitle.at(static_cast<std::size_t>(slot)).isEmpty(); }},
      {3, 10, false, [](int slot) { return ZoomRate.at(static_cast<std::size_t>(slot)) == kDefaultZoom; }},
      {4, 11, true, [](int slot) { return ZoomRate.at(static_cast<std::size_t>(slot)) == kDefaultZoom; }},
      {5, 11, true, [](int slot) { return PageInfos[static_cast<std::size_t>(slot)] == PageInfo{}; }},
      {6, 10, true, [](int slot) { return BarFontSetting.at(static_cast<std::size_t>(slot)).sHumanFont.isEmpty(); }},
      {7, -1, true, [](int slot) { return SlotDocument(slot).title.isEmpty(); }},
      {8, 11, true, [](int slot) { return Parts(slot, 0) == BlankPartsRec; }},
  };
  for (const Case& c : cases) {
    if (c.refused) {
      EXPECT_THROW(c.ask(c.slot), std::out_of_range) << "case " << c.line;
    } else {
      EXPECT_TRUE(c.ask(c.slot)) << "case " << c.line;
    }
  }
}

TEST_F(DocumentTest, ALentDocumentIsTheSlotsUntilTheLendingEnds) {
  Document& own = SlotDocument(2);
  own.title = QStringLiteral("own");
  Document window;
  window.title = QStringLiteral("window");
  Document dialog;
  {
    const ScopedSlotDocument lending(2, window);
    EXPECT_EQ(&SlotDocument(2), &window);
    EXPECT_EQ(DocTitle[2], QStringLiteral("window")) << "the slot names read the lent document";
    EXPECT_EQ(SlotOfDocument(window), 2);
    EXPECT_EQ(SlotOfDocument(own), -1) << "the slot's own document is out of sight while lent";
    ResetSlotDocuments();
    EXPECT_EQ(&SlotDocument(2), &window) << "a reset renews only the slots' own documents";
    {
      const ScopedSlotDocument nested(2, dialog);
      EXPECT_EQ(&SlotDocument(2), &dialog);
    }
    EXPECT_EQ(&SlotDocument(2), &window) << "a lending ends with what stood before it";
  }
  EXPECT_NE(&SlotDocument(2), &window);
  EXPECT_TRUE(SlotDocument(2).title.isEmpty()) << "the slot's own document came back, renewed by the reset";
  EXPECT_EQ(SlotOfDocument(window), -1);
  EXPECT_THROW(ScopedSlotDocument(kSlotCount, window), std::out_of_range);
}

TEST_F(DocumentTest, AGrowthProbeFailsItsOwnDocumentOnly) {
  Document failing;
  Document other;
  failing.growthProbe = [](int) { throw std::bad_alloc(); };
  EXPECT_FALSE(GrowPartsTables(failing, 5));
  EXPECT_EQ(failing.upperBound(), -1);
  EXPECT_TRUE(GrowPartsTables(other, 5));
  EXPECT_EQ(other.upperBound(), 5);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, QStringLiteral("Out of memory"));
}

// The list routines given a document work on it alone: another document, filled with other
// parts, is left as it was.
TEST_F(DocumentTest, RoutinesWorkOnTheDocumentTheyAreGiven) {
  Document current;
  test::PutParts(current, {MakePart(PartKind::kBox, QStringLiteral("current"))});
  const std::vector<PartsRec> before = test::PartsOf(current);

  Document doc;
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
  SetPartsOrder(doc);
  EXPECT_EQ(orders(), (std::vector<int16_t>{2, 3, 0, 1, 4}));
  EXPECT_EQ(FindOrderDup(doc, 0), 0);
  doc.part(1) = BlankPartsRec;
  PackParts(doc, 5);
  EXPECT_EQ(orders(), (std::vector<int16_t>{2, 0, 1, 3}));
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("in"));

  EXPECT_EQ(GetFreePartsNo(doc), 4);
  ASSERT_EQ(CheckPartsNo(doc, 150), 0);
  EXPECT_EQ(doc.upperBound(), 151);
  PartsRec work;
  work.sLine[0] = QStringLiteral("typed");
  work.iLineLen[0] = 5;
  work.iLineCount = 1;
  ChangePrintData(doc, 1, work);
  EXPECT_EQ(doc.part(1).sLine[0], QStringLiteral("typed"));
  EXPECT_EQ(doc.part(1).iLineCount, 1);

  EXPECT_EQ(test::PartsOf(current), before);
  EXPECT_EQ(current.upperBound(), 1);
  EXPECT_TRUE(sink.shown.empty());
}

// The names the undo routines use are the shared history's members.
TEST_F(DocumentTest, TheUndoNamesAreTheSharedHistorysMembers) {
  EXPECT_EQ(&UndoEntry, &SharedUndoHistory.entries);
  EXPECT_EQ(&UndoParts, &SharedUndoHistory.undoParts);
}

// One history holds the steps of every open document, oldest first; a document that closes
// takes its steps with it and leaves the others' in order.
TEST_F(DocumentTest, OneUndoHistoryForAllDocumentsForgetsAClosingOnesSteps) {
  test::FakeUndoHost host;
  const auto step = [](Document& doc, double x) {
    doc.part(0) = MakePart(PartKind::kBox, QStringLiteral("box"));
    SaveUndo(doc, 0, UndoOp::kChange);
    doc.part(0).dPosi_X = x;
    SaveRedo(doc, 0, UndoOp::kChange);
  };
  // Undo keeps the steps of documents that windows (slots) hold.
  Document first;
  Document second;
  const ScopedSlotDocument lendFirst{0, first};
  const ScopedSlotDocument lendSecond{2, second};
  first.inUse = 1;
  second.inUse = 1;
  step(first, 10);
  step(second, 20);
  step(first, 30);
  ASSERT_EQ(SharedUndoHistory.entries[0].document, &first);
  ASSERT_EQ(SharedUndoHistory.entries[1].document, &second);
  ASSERT_EQ(SharedUndoHistory.entries[2].document, &first);

  // Closing: the document's parts go without a step.
  ClearAllParts(second);
  EXPECT_EQ(SharedUndoHistory.entries[1].document, &first);
  EXPECT_EQ(SharedUndoHistory.redoParts[1].dPosi_X, 30);
  EXPECT_EQ(SharedUndoHistory.undoParts[2], BlankPartsRec);

  DoUndo();
  EXPECT_EQ(host.frontSlots, (std::vector<int16_t>{0}));
  EXPECT_EQ(first.part(0).dPosi_X, 0) << "the step of x 30 recorded its part before the move";
  EXPECT_EQ(SharedUndoHistory.undoneCount, 1);
}

// Tells which slots' windows heard of a change of mark.
class MarkRecordingHost : public NullDocumentFileHost {
 public:
  MarkRecordingHost() : previous_(SetDocumentFileHost(this)) {}
  ~MarkRecordingHost() override { SetDocumentFileHost(previous_); }
  MarkRecordingHost(const MarkRecordingHost&) = delete;
  MarkRecordingHost& operator=(const MarkRecordingHost&) = delete;
  void showDocumentChanged(int16_t slot, bool changed) override { marks.emplace_back(slot, changed); }
  std::vector<std::pair<int16_t, bool>> marks;

 private:
  DocumentFileHost* previous_;
};

// Steps, marks, linked-part removal and clearing follow the document given, not the current
// one: a step names its document, Undo brings that document's window to the front, and a
// document's steps go with its parts while another document's stay.
TEST_F(DocumentTest, StepsMarksAndClearingFollowTheDocumentGiven) {
  test::FakeUndoHost host;
  MarkRecordingHost files;
  // The documents of three windows, the first current, and the open dialog's preview: undo
  // and the marks reach documents through the slots that hold them.
  Document current;
  Document doc;
  Document other;
  Document preview;
  const ScopedSlotDocument lendCurrent{0, current};
  const ScopedSlotDocument lendDoc{3, doc};
  const ScopedSlotDocument lendOther{5, other};
  const ScopedSlotDocument lendPreview{kScratchSlot, preview};
  test::PutParts(current, {MakePart(PartKind::kBox, QStringLiteral("current"))});
  const std::vector<PartsRec> before = test::PartsOf(current);

  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("L"), 1);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  test::PutParts(doc, {MakePart(PartKind::kText, QStringLiteral("SRC"), 0), linked,
                       MakePart(PartKind::kBox, QStringLiteral("B"), 2)});
  doc.pictures.setPicture(ImageArray::kDisp, 0, QImage(2, 2, QImage::Format_RGB32));
  test::PutParts(other, {MakePart(PartKind::kBox, QStringLiteral("O"))});
  const auto move = [](Document& target, int16_t n, double x) {
    SaveUndo(target, n, UndoOp::kChange);
    target.part(n).dPosi_X = x;
    SaveRedo(target, n, UndoOp::kChange);
  };

  move(other, 0, 70);
  move(doc, 2, 40);
  ASSERT_EQ(UndoEntry[0].document, &other);
  ASSERT_EQ(UndoEntry[1].document, &doc);
  EXPECT_EQ(UndoEntry[1].iPartsNo, 2);
  EXPECT_TRUE(doc.changed);
  EXPECT_TRUE(other.changed);
  EXPECT_FALSE(current.changed);
  EXPECT_EQ(files.marks, (std::vector<std::pair<int16_t, bool>>{{5, true}, {3, true}}));

  DoUndo();
  EXPECT_EQ(host.frontDocuments, std::vector<Document*>{&doc});
  EXPECT_EQ(host.frontSlots, (std::vector<int16_t>{3}));
  EXPECT_EQ(doc.part(2).dPosi_X, 0);
  DoRedo();
  EXPECT_EQ(doc.part(2).dPosi_X, 40);

  // Removing the part linked to SRC forgets the document's step (it names part 2) only.
  DeleteLinkedParts(doc, 0);
  EXPECT_EQ(test::PartsOf(doc).size(), 2U);
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("B"));
  EXPECT_EQ(UndoEntry[0].document, &other);
  EXPECT_EQ(UndoEntry[1], UndoEntryRow{});

  move(doc, 1, 50);
  ClearAllParts(doc);
  EXPECT_TRUE(test::PartsOf(doc).empty());
  EXPECT_TRUE(doc.pictures.picture(ImageArray::kDisp, 0).isNull());
  EXPECT_EQ(UndoEntry[0].document, &other);
  EXPECT_EQ(UndoEntry[1], UndoEntryRow{});
  EXPECT_EQ(test::PartsOf(other).size(), 1U);

  // A document no slot holds records no step and is marked with no window to tell; the open
  // dialog's preview is never marked.
  files.marks.clear();
  MarkDocumentUnchanged(doc);
  Document loose;
  test::PutParts(loose, {MakePart(PartKind::kBox, QStringLiteral("X"))});
  move(loose, 0, 10);
  EXPECT_EQ(UndoEntry[1], UndoEntryRow{});
  EXPECT_FALSE(DocumentChanged(loose));
  MarkDocumentChanged(loose);
  EXPECT_TRUE(DocumentChanged(loose));
  MarkDocumentChanged(preview);
  EXPECT_FALSE(DocumentChanged(preview));
  EXPECT_EQ(files.marks, (std::vector<std::pair<int16_t, bool>>{{3, false}}));

  EXPECT_EQ(test::PartsOf(current), before);
}

}  // namespace
}  // namespace qlt
