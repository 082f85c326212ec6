#include "editor/commands/undo_history.h"

#include <gtest/gtest.h>
#include <utility>

#include "core/document.h"
#include "core/document_listener.h"
#include "core/document_read.h"
#include "core/globals.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/recording_undo_history.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::PartNames;

QStringList Names(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return list;
}

// The parts a document's edits say they leave changed, as its window hears them.
struct EditRecorder : DocumentListener {
  explicit EditRecorder(Document& doc) : subscription(doc.subscribe(*this)) {}
  void partsEdited(const PartsEdit& edit) override { after.push_back(edit.after); }
  std::vector<std::vector<int16_t>> after;
  DocumentSubscription subscription;
};

class UndoHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    history.current = &doc_;
  }
  void TearDown() override { ResetGlobals(); }

  // The commands as the editor records them: one step per part.
  static void MoveTo(Document& doc, int16_t n, double x) {
    doc.editPart(n, UndoChoice::kStep, [x](PartsRec& part) {
      part.dPosi_X = x;
      SetGeometryFromSize(part);
    });
  }
  void MoveTo(int16_t n, double x) { MoveTo(doc_, n, x); }
  int16_t Create(const QString& name) {
    const int16_t n = GetFreePartsNo(doc_);
    if (CheckPartsNo(doc_, n + 1) != PartRoom::kFree) return -1;
    doc_.editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
      edit.change(n) = MakePart(PartKind::kText, name, 0, 100 * n, 0);
      SetPartsOrder(edit.records());
    });
    return n;
  }
  void Delete(std::initializer_list<int16_t> parts) {
    doc_.editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
      for (const int16_t n : parts) edit.remove(n);
    });
  }
  static void MakeParts(Document& doc, std::initializer_list<const char*> names) {
    int16_t order = 0;
    for (const char* name : names) {
      AppendPart(doc, MakePart(PartKind::kText, QString::fromLatin1(name), order, 100 * order, 0));
      ++order;
    }
  }
  void MakeParts(std::initializer_list<const char*> names) { MakeParts(doc_, names); }
  double X(int16_t n) const { return std::as_const(doc_).part(n).dPosi_X; }
  std::size_t Steps() const { return history.steps().size(); }

  test::RecordingMessageSink sink;
  // The documents of two windows, the first current.
  Document doc_;
  Document second_;
  test::RecordingUndoHistory history{&doc_, &second_};
};

TEST_F(UndoHistoryTest, TwoEditsUndoneAndRedoneWithTheToolStates) {
  MakeParts({"A"});
  MoveTo(0, 200);
  EXPECT_TRUE(history.undoEnabled);
  MoveTo(0, 300);

  history.undo();
  EXPECT_EQ(X(0), 200);
  EXPECT_TRUE(history.undoEnabled);
  EXPECT_TRUE(history.redoEnabled);
  history.undo();
  EXPECT_EQ(X(0), 0);
  EXPECT_EQ(std::as_const(doc_).part(0).dPosi_X2, 100);
  EXPECT_EQ(std::as_const(doc_).part(0).dPrevPosi_X, 0);
  EXPECT_FALSE(history.undoEnabled);
  EXPECT_TRUE(history.redoEnabled);
  history.undo();  // nothing left
  EXPECT_EQ(history.undone(), 2);

  history.redo();
  EXPECT_EQ(X(0), 200);
  EXPECT_TRUE(history.undoEnabled);
  EXPECT_TRUE(history.redoEnabled);
  history.redo();
  EXPECT_EQ(X(0), 300);
  EXPECT_EQ(std::as_const(doc_).part(0).dPrevPosi_X2, 400);
  EXPECT_FALSE(history.redoEnabled);
  history.redo();  // nothing undone
  EXPECT_EQ(X(0), 300);
  EXPECT_EQ(history.undone(), 0);
}

TEST_F(UndoHistoryTest, ElevenStepsLeaveTen) {
  MakeParts({"A"});
  for (int step = 1; step <= 11; ++step) MoveTo(0, step);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(history.undoEnabled) << i;
    history.undo();
  }
  EXPECT_EQ(X(0), 1);  // the first step is gone
  EXPECT_FALSE(history.undoEnabled);
  history.undo();
  EXPECT_EQ(X(0), 1);
}

TEST_F(UndoHistoryTest, CreateUndoRedoGivesTheSameNumber) {
  MakeParts({"A", "B", "C"});
  ASSERT_EQ(Create(QStringLiteral("N")), 3);
  const PartsRec created = std::as_const(doc_).part(3);
  EXPECT_EQ(std::as_const(doc_).part(3).iOrder, 3);

  history.undo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C"}));
  EXPECT_EQ(std::as_const(doc_).part(3), BlankPartsRec);

  history.redo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C", "N"}));
  EXPECT_EQ(std::as_const(doc_).part(3), created);
  EXPECT_EQ(history.steps()[0].n, 3);
}

TEST_F(UndoHistoryTest, DeletedPartComesBackAtItsNumberOnTop) {
  MakeParts({"A", "B", "C", "D", "E"});
  Delete({2});
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "D", "E"}));

  history.undo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 4, 2, 3}));
  EXPECT_EQ(std::as_const(doc_).part(2).dPosi_X, 200);

  history.redo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "D", "E"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 2, 3}));
}

TEST_F(UndoHistoryTest, DeletedPartGoesToTheEndOfAListGrownShorter) {
  MakeParts({"A", "B", "C", "D", "E"});
  // Several selected parts are deleted in one edit and the list is packed once at its end.
  Delete({3, 4});

  history.undo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C", "E"}));
  EXPECT_EQ(history.steps()[1].n, 3);
  history.redo();  // deletes the part where it now is
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C"}));
}

TEST_F(UndoHistoryTest, ANewStepAfterTwoUndosDiscardsBothRedos) {
  MakeParts({"A"});
  MoveTo(0, 1);
  MoveTo(0, 2);
  MoveTo(0, 3);
  history.undo();
  history.undo();
  ASSERT_TRUE(history.redoEnabled);

  MoveTo(0, 9);
  EXPECT_FALSE(history.redoEnabled);
  EXPECT_EQ(history.undone(), 0);
  EXPECT_EQ(Steps(), 2u);
  history.redo();
  EXPECT_EQ(X(0), 9);
  history.undo();
  EXPECT_EQ(X(0), 1);
  history.undo();
  EXPECT_EQ(X(0), 0);
  EXPECT_FALSE(history.undoEnabled);
}

TEST_F(UndoHistoryTest, PartsAppendedAfterACreatedPartSurviveItsUndo) {
  MakeParts({"A", "B"});
  ASSERT_EQ(Create(QStringLiteral("N")), 2);
  // Inserting an OLE object records no step.
  PartsRec ole = MakePart(PartKind::kOle, QStringLiteral("O"));
  ole.iOrder = 3;
  ASSERT_EQ(AppendPart(doc_, ole), 3);

  history.undo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "O"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 2}));

  history.redo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "N", "O"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 3, 2}));
  EXPECT_EQ(history.steps()[0].n, 2);
  history.undo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "O"}));
}

TEST_F(UndoHistoryTest, AStepRecordedAt200IsRestoredToTheBitAfterAZoomChange) {
  doc_.setZoomRate(200);
  AppendPart(doc_, MakePart(PartKind::kBox, QStringLiteral("A"), 0, 1000.1, 200.3, 500.7, 300.9));
  const PartsRec before = std::as_const(doc_).part(0);
  MoveTo(0, 2000);
  const PartsRec moved = std::as_const(doc_).part(0);
  // The zoom box changes to 50 %: the geometry is held at 100 % and stays as it is.
  doc_.setZoomRate(50);

  history.undo();
  const PartsRec& part = std::as_const(doc_).part(0);
  EXPECT_EQ(part.dPosi_X, before.dPosi_X);
  EXPECT_EQ(part.dPosi_Y, before.dPosi_Y);
  EXPECT_EQ(part.dSize_W, before.dSize_W);
  EXPECT_EQ(part.dPosi_X2, before.dPosi_X2);
  EXPECT_EQ(part.dPrevPosi_Y2, before.dPrevPosi_Y2);
  history.redo();
  EXPECT_EQ(std::as_const(doc_).part(0).dPosi_X, moved.dPosi_X);
  EXPECT_EQ(std::as_const(doc_).part(0).dPosi_X2, moved.dPosi_X2);
}

TEST_F(UndoHistoryTest, UndoOfAnotherDocumentActivatesItFirst) {
  MakeParts(second_, {"A", "B"});
  MoveTo(second_, 1, 700);
  MakeParts({"X"});
  doc_.setSelected(0, true);
  EditRecorder secondWindow(second_);

  history.undo();
  EXPECT_EQ(history.selectionClears, 1);
  EXPECT_EQ(doc_.selectFlag()[0], 0) << "the selection of the document that was current";
  EXPECT_EQ(history.frontDocuments, std::vector<Document*>{&second_});
  EXPECT_EQ(std::as_const(second_).part(1).dPosi_X, 100);
  EXPECT_EQ(std::as_const(doc_).part(0).sPartsName, QStringLiteral("X"));
  // The window of the step's document draws the part again.
  ASSERT_EQ(secondWindow.after.size(), 1u);
  EXPECT_EQ(secondWindow.after[0], std::vector<int16_t>{1});
}

TEST_F(UndoHistoryTest, CachedPicturesAreRebuiltAfterARestore) {
  PartsRec dot = MakePart(PartKind::kText, QStringLiteral("dot"));
  dot.iDotFont = 1;
  AppendPart(doc_, dot);
  PartsRec bar = MakePart(PartKind::kBarcode, QStringLiteral("bar"), 1);
  bar.sBarPicData = QStringLiteral("123");
  AppendPart(doc_, bar);
  PartsRec image = MakePart(PartKind::kImage, QStringLiteral("img"), 2);
  image.iImageNo = 0;
  AppendPart(doc_, image);
  PartsRec qr = MakePart(PartKind::kBar2D, QStringLiteral("qr"), 3);
  qr.sBar2DPicData = QStringLiteral("QR");
  AppendPart(doc_, qr);
  for (int16_t n = 0; n < 4; ++n) MoveTo(n, 50);
  ASSERT_TRUE(doc_.pictures.picture(ImageArray::kDisp, 0).isNull());
  for (int i = 0; i < 4; ++i) history.undo();

  EXPECT_EQ(std::as_const(doc_).part(0).iRedraw, 1);
  EXPECT_TRUE(std::as_const(doc_).part(1).sBarPicData.isEmpty());
  // The image part's picture is made again (blank: the part holds no picture bytes).
  EXPECT_FALSE(doc_.pictures.picture(ImageArray::kDisp, 0).isNull());
  EXPECT_TRUE(std::as_const(doc_).part(3).sBar2DPicData.isEmpty());
}

// One history holds the steps of every open document, oldest first; a document that closes
// takes its steps with it and leaves the others' in order.
TEST_F(UndoHistoryTest, ClosingADocumentDropsItsStepsOnly) {
  MakeParts({"A"});
  MoveTo(0, 10);
  MakeParts(second_, {"B"});
  MoveTo(second_, 0, 20);
  MoveTo(0, 30);
  history.undo();  // the first back to 10; redo possible

  // The second window unloads.
  ClearAllParts(second_);
  EXPECT_EQ(history.steps()[1].document, &doc_);
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(history.undone(), 1);
  EXPECT_TRUE(history.undoEnabled);
  EXPECT_TRUE(history.redoEnabled);

  history.redo();
  ASSERT_FALSE(history.frontDocuments.empty());
  EXPECT_EQ(history.frontDocuments.back(), &doc_);
  EXPECT_EQ(std::as_const(doc_).part(0).dPosi_X, 30);
  history.undo();
  history.undo();
  EXPECT_EQ(std::as_const(doc_).part(0).dPosi_X, 0);
  EXPECT_FALSE(history.undoEnabled);
  EXPECT_EQ(history.frontDocuments, (std::vector<Document*>{&doc_, &doc_, &doc_, &doc_}));
  EXPECT_TRUE(std::as_const(second_).part(0) == BlankPartsRec);
}

TEST_F(UndoHistoryTest, PartsReplacedOrClosedUpWithoutStepsDropTheDocumentsSteps) {
  MakeParts({"SRC", "B"});
  doc_.editPart(1, UndoChoice::kNoStep, [](PartsRec& part) {
    part.iDataMode = DataMode::kLinked;
    part.sLinkName[0] = QStringLiteral("SRC");
  });
  AppendPart(doc_, MakePart(PartKind::kText, QStringLiteral("C"), 2));
  MakeParts(second_, {"S"});
  MoveTo(second_, 0, 5);
  MoveTo(2, 500);

  doc_.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc_, edit, 0); });
  EXPECT_EQ(PartNames(doc_), Names({"SRC", "C"}));
  ASSERT_EQ(Steps(), 1u) << "the other document's step stays";
  history.undo();  // the other document's: the step named part 2, which no longer exists, went
  EXPECT_EQ(std::as_const(doc_).part(1).dPosi_X, 500);
  EXPECT_EQ(std::as_const(doc_).part(2), BlankPartsRec);
  EXPECT_EQ(std::as_const(second_).part(0).dPosi_X, 0);
  EXPECT_FALSE(history.undoEnabled);

  // Nothing linked: nothing removed, the history stays.
  MoveTo(1, 600);
  doc_.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc_, edit, 1); });
  EXPECT_TRUE(history.undoEnabled);

  // The document takes the parts of another one read: its steps name parts it no longer has.
  Document read;
  MakeParts(read, {"R"});
  AdoptReadDocument(doc_, read);
  EXPECT_FALSE(history.undoEnabled);
}

TEST_F(UndoHistoryTest, AChangeThatLeavesNoPartRecordsNoStep) {
  MakeParts({"A"});
  MoveTo(0, 10);
  ASSERT_EQ(CheckPartsNo(doc_, 2), PartRoom::kFree);
  doc_.editParts(UndoChoice::kStep, [](PartsEditor& edit) { edit.change(1); });
  EXPECT_EQ(Steps(), 1u);
  MoveTo(0, 20);
  EXPECT_EQ(history.steps()[1].n, 0);
}

// A drawing tool's part: its step is opened when the tool arms it (undoing the steps undone
// before it, as any new step does) and finished when the shape is drawn; a drawing given up
// leaves no step, and a step still open is never replayed.
TEST_F(UndoHistoryTest, AnArmedPartsStepIsFinishedWhenDrawnAndNeverReplayedOpen) {
  const auto arm = [this] {
    doc_.editParts(UndoChoice::kOpenStep, [](PartsEditor& edit) {
      edit.change(1) = MakePart(PartKind::kBox, QStringLiteral("B"), 1);
      edit.keepChangedMark();
    });
  };
  const auto finish = [this](const PartsRec& drawn) {
    doc_.editParts(UndoChoice::kFinishStep, [&drawn](PartsEditor& edit) { edit.change(1) = drawn; });
  };
  MakeParts({"A"});
  MoveTo(0, 10);
  MoveTo(0, 20);
  history.undo();
  ASSERT_TRUE(history.redoEnabled);

  arm();
  EXPECT_FALSE(history.redoEnabled);
  EXPECT_TRUE(history.undoEnabled);
  // Undo drops the open step and takes back the one before it.
  history.undo();
  EXPECT_EQ(X(0), 0);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(PartNames(doc_), Names({"A", "B"})) << "the armed part is the tool's to take off";
  history.redo();
  EXPECT_EQ(X(0), 10);
  finish(MakePart(PartKind::kBox, QStringLiteral("B"), 1, 500, 0));
  EXPECT_EQ(Steps(), 1u) << "no open step to finish";
  doc_.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) { edit.remove(1); });

  // Drawn: one step, which takes the part away again.
  arm();
  finish(MakePart(PartKind::kBox, QStringLiteral("B"), 1, 500, 0));
  ASSERT_EQ(Steps(), 2u);
  history.undo();
  EXPECT_EQ(PartNames(doc_), Names({"A"}));
  history.redo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B"}));
  EXPECT_EQ(X(1), 500);

  // Given up: the armed part goes and no step is left.
  ASSERT_EQ(CheckPartsNo(doc_, 3), PartRoom::kFree);
  doc_.editParts(UndoChoice::kOpenStep, [](PartsEditor& edit) { edit.change(2) = MakePart(PartKind::kBox, QStringLiteral("C"), 2); });
  EXPECT_EQ(Steps(), 3u);
  doc_.editParts(UndoChoice::kFinishStep, [](PartsEditor& edit) { edit.change(2) = BlankPartsRec; });
  EXPECT_EQ(Steps(), 2u);
  EXPECT_EQ(PartNames(doc_), Names({"A", "B"}));
  EXPECT_TRUE(history.undoEnabled);
}

// Undo puts a part back and has the parts linked to it show what it gives them now, but only when
// the step changed more than its place: undoing a move leaves every other record as it was, even
// a linked part whose data no longer follows its source (as a file may hold it).
TEST_F(UndoHistoryTest, OnlyAStepThatChangesMoreThanAPlaceRefreshesTheLinkedParts) {
  PartsRec source = test::GothicTextPart(QStringLiteral("SRC"), 0, 0, 0, 600, 200, QStringLiteral("one"), 8);
  source.iLinkSource = 1;
  PartsRec linked = MakePart(PartKind::kText, QStringLiteral("L"), 1, 0, 400);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  linked.sLinkText = QStringLiteral("stale");
  AppendPart(doc_, source);
  AppendPart(doc_, linked);
  const auto linkText = [this] { return std::as_const(doc_).part(1).sLinkText; };

  MoveTo(0, 500);
  history.undo();
  EXPECT_EQ(X(0), 0);
  EXPECT_EQ(linkText(), QStringLiteral("stale"));
  history.redo();
  EXPECT_EQ(linkText(), QStringLiteral("stale"));

  doc_.editPart(0, UndoChoice::kStep, [](PartsRec& part) { test::SetFixedLines(part, {QStringLiteral("two")}); });
  history.undo();
  EXPECT_EQ(linkText(), QStringLiteral("one"));
  history.redo();
  EXPECT_EQ(linkText(), QStringLiteral("two"));
}

// A document no window shows records no step; one whose window goes takes its steps along.
TEST_F(UndoHistoryTest, OnlyFollowedDocumentsRecordSteps) {
  Document loose;
  MakeParts(loose, {"L"});
  MoveTo(loose, 0, 10);
  EXPECT_EQ(Steps(), 0u);
  EXPECT_FALSE(loose.keepsSteps());
  EXPECT_TRUE(doc_.keepsSteps());

  MakeParts({"A"});
  MoveTo(0, 10);
  history.unfollow(doc_);
  EXPECT_EQ(Steps(), 0u);
  EXPECT_FALSE(doc_.keepsSteps());
  MoveTo(0, 20);
  EXPECT_EQ(Steps(), 0u);
}

TEST_F(UndoHistoryTest, ADeletedPartCannotComeBackIntoAFullList) {
  for (int i = 0; i < 200; ++i) AppendPart(doc_, MakePart(PartKind::kText, QString::number(i), static_cast<int16_t>(i)));
  Delete({5});
  AppendPart(doc_, MakePart(PartKind::kOle, QStringLiteral("O"), 199));  // no step
  ASSERT_EQ(GetFreePartsNo(doc_), -1);

  // The caller tells why (message 2, dialogs/part_room.h).
  EXPECT_EQ(history.undo(), PartRoom::kFull);
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(std::as_const(doc_).part(199).sPartsName, QStringLiteral("O"));
  EXPECT_EQ(std::as_const(doc_).part(5).sPartsName, QStringLiteral("6"));
  EXPECT_EQ(history.undone(), 0);
  EXPECT_TRUE(history.frontDocuments.empty());
}

TEST_F(UndoHistoryTest, ClearForgetsEverything) {
  MakeParts({"A"});
  MoveTo(0, 1);
  MoveTo(0, 2);
  history.undo();
  history.clear();
  EXPECT_FALSE(history.undoEnabled);
  EXPECT_FALSE(history.redoEnabled);
  EXPECT_EQ(history.undone(), 0);
  EXPECT_EQ(Steps(), 0u);
  history.undo();
  EXPECT_EQ(X(0), 1);
}

}  // namespace
}  // namespace qlt
