#include <gtest/gtest.h>

#include <array>
#include <new>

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
  void TearDown() override {
    PartsGrowthProbe = nullptr;
    ResetGlobals();
  }

  test::RecordingMessageSink sink;
};

TEST_F(DocumentSlotsTest, EmptyDocumentHasNothingToCountPackOrOrder) {
  EXPECT_EQ(Parts.upperBound(), 0);
  EXPECT_EQ(GetFreePartsNo(), 0);
  EXPECT_EQ(CountImageParts(), 0);
  EXPECT_EQ(CountOleParts(), 0);
  EXPECT_EQ(CountInputParts(), 0);
  EXPECT_EQ(CountClipParts(), 0);
  SetPartsOrder();
  PackParts(0);
  EXPECT_EQ(Parts(DocNo, 0), BlankPartsRec);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(DocumentSlotsTest, CheckPartsNoGrowsEverySlotAndTheClipboardKeepingRecords) {
  ASSERT_EQ(CheckPartsNo(4), 0);
  ASSERT_EQ(Parts.upperBound(), 5);
  Parts(3, 5).sPartsName = QStringLiteral("kept");
  Parts(10, 2).iKind = PartKind::kText;
  ClipParts[4].sPartsName = QStringLiteral("clip");

  EXPECT_EQ(CheckPartsNo(5), 0);
  EXPECT_EQ(Parts.upperBound(), 6);
  EXPECT_EQ(ClipParts.size(), 7u);
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(Parts(slot, 6), BlankPartsRec) << slot;
  EXPECT_EQ(Parts(3, 5).sPartsName, QStringLiteral("kept"));
  EXPECT_EQ(Parts(10, 2).iKind, PartKind::kText);
  EXPECT_EQ(ClipParts[4].sPartsName, QStringLiteral("clip"));

  // A smaller number never shrinks the table.
  EXPECT_EQ(CheckPartsNo(1), 0);
  EXPECT_EQ(Parts.upperBound(), 6);
  EXPECT_TRUE(sink.shown.empty());

  // The start-up sizing keeps part index 0 only, with what it holds.
  Parts(2, 0).sPartsName = QStringLiteral("first");
  InitPartsTables();
  EXPECT_EQ(Parts.upperBound(), 0);
  EXPECT_EQ(Parts(2, 0).sPartsName, QStringLiteral("first"));
  EXPECT_EQ(ClipParts.size(), 1u);
  EXPECT_EQ(PreviewParts.size(), 1u);
}

TEST_F(DocumentSlotsTest, CheckPartsNoRefusesNumbersOutsideTheDocumentWithMessage2) {
  for (int16_t n : {int16_t{-1}, int16_t{200}, int16_t{-7}}) {
    sink.shown.clear();
    EXPECT_EQ(CheckPartsNo(n), -1) << n;
    EXPECT_EQ(sink.numbers(), std::vector<int>{2}) << n;
    EXPECT_EQ(sink.shown.back().buttons, kButtonsOk);
    EXPECT_EQ(Parts.upperBound(), 0) << n;
  }
}

TEST_F(DocumentSlotsTest, FullDocumentsTakeNoFurtherPart) {
  for (int i = 0; i < 199; ++i) ASSERT_EQ(AppendPart(MakePart(PartKind::kText, QString::number(i))), i);
  // A property dialog checks the new part's number + 1.
  EXPECT_EQ(CheckPartsNo(GetFreePartsNo() + 1), -1);
  EXPECT_EQ(sink.numbers(), std::vector<int>{2});

  ASSERT_EQ(AppendPart(MakePart(PartKind::kText, QStringLiteral("199"))), 199);
  EXPECT_EQ(GetFreePartsNo(), -1);
  EXPECT_EQ(CountParts(DocNo), 200);
  EXPECT_EQ(CheckPartsNo(GetFreePartsNo()), -1);
  EXPECT_EQ(sink.numbers(), (std::vector<int>{2, 2}));
}

TEST_F(DocumentSlotsTest, CheckPartsNoReportsFailureWhenMemoryRunsOut) {
  ASSERT_EQ(CheckPartsNo(2), 0);
  Parts(0, 1).sPartsName = QStringLiteral("kept");
  PartsGrowthProbe = [](int) { throw std::bad_alloc(); };

  EXPECT_EQ(CheckPartsNo(50), -1);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].number, -1);
  EXPECT_EQ(sink.shown[0].text, QStringLiteral("Out of memory"));
  EXPECT_EQ(sink.shown[0].buttons, kButtonsOk);
  EXPECT_EQ(sink.shown[0].icon, MessageIcon::None);
  EXPECT_EQ(Parts.upperBound(), 3);
  EXPECT_EQ(ClipParts.size(), 4u);
  EXPECT_EQ(Parts(0, 1).sPartsName, QStringLiteral("kept"));
}

TEST_F(DocumentSlotsTest, FreeSlotsAreTakenLowestFirst) {
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) EXPECT_EQ(GetFreeDocNo(), slot);
  EXPECT_EQ(GetFreeDocNo(), -1);
  EXPECT_EQ(IsAnyDocFlag(), -1);
  DocInUse[4] = 0;
  EXPECT_EQ(GetFreeDocNo(), 4);
  DocInUse.fill(0);
  EXPECT_EQ(IsAnyDocFlag(), 0);
}

TEST_F(DocumentSlotsTest, PartNamesAreUniqueByExactCaseSensitiveText) {
  AppendPart(MakePart(PartKind::kText, QStringLiteral("Price")));
  AppendPart(MakePart(PartKind::kBarcode, QStringLiteral("Code")));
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
  EXPECT_EQ(CountImageParts(), 2);
  EXPECT_EQ(CountOleParts(), 1);
  EXPECT_EQ(CountInputParts(), 1);
  EXPECT_EQ(GetFreePartsNo(), 4);

  ClearAllParts();
  EXPECT_EQ(GetFreePartsNo(), 0);
  for (int n = 0; n <= Parts.upperBound(); ++n) EXPECT_EQ(Parts(DocNo, n), BlankPartsRec);
}

TEST_F(DocumentSlotsTest, ClipboardIsEmptiedToTheTableSize) {
  CheckPartsNo(3);
  ClipParts[0].iKind = PartKind::kText;
  ClipParts[1].iKind = PartKind::kBox;
  EXPECT_EQ(CountClipParts(), 2);
  ClearClipParts();
  EXPECT_EQ(ClipParts.size(), 5u);
  EXPECT_EQ(CountClipParts(), 0);
}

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

  std::array<int16_t, 7> flags{};
  FindLinkedParts(0, flags);
  EXPECT_EQ(flags, (std::array<int16_t, 7>{0, 1, 0, 0, 1, 0, 0}));

  std::array<int16_t, 7> none{};
  FindLinkedParts(5, none);  // a part without a name is no source
  EXPECT_EQ(none, (std::array<int16_t, 7>{}));
}

TEST_F(DocumentSlotsTest, DeletingLinkedPartsClosesTheList) {
  AppendPart(MakePart(PartKind::kText, QStringLiteral("A"), 3));
  AppendPart(LinkedTo(QStringLiteral("B"), {QStringLiteral("A")}));
  Parts(DocNo, 1).iOrder = 0;
  AppendPart(MakePart(PartKind::kText, QStringLiteral("C"), 1));
  AppendPart(LinkedTo(QStringLiteral("D"), {QStringLiteral("A")}));
  Parts(DocNo, 3).iOrder = 2;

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
