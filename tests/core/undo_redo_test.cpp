#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/parts_order.h"
#include "core/undo_redo.h"
#include "tests/support/document_parts.h"
#include "tests/support/fake_undo_host.h"
#include "tests/support/recording_message_sink.h"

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

class UndoRedoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    host.current = &doc_;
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
  void Delete(int16_t n) {
    doc_.editParts(UndoChoice::kStep, [n](PartsEditor& edit) { edit.remove(n); });
  }
  static void MakeParts(Document& doc, std::initializer_list<const char*> names) {
    int16_t order = 0;
    for (const char* name : names) {
      AppendPart(doc, MakePart(PartKind::kText, QString::fromLatin1(name), order, 100 * order, 0));
      ++order;
    }
  }
  void MakeParts(std::initializer_list<const char*> names) { MakeParts(doc_, names); }
  double X(int16_t n) const { return doc_.part(n).dPosi_X; }

  test::FakeUndoHost host;
  test::RecordingMessageSink sink;
  UndoHistory& history = SharedUndoHistory();
  // The documents of two windows, the first current.
  Document doc_;
  Document second_;
};

TEST_F(UndoRedoTest, TwoEditsUndoneAndRedoneWithTheToolStates) {
  MakeParts({"A"});
  MoveTo(0, 200);
  EXPECT_TRUE(host.undoEnabled);
  MoveTo(0, 300);

  DoUndo();
  EXPECT_EQ(X(0), 200);
  EXPECT_TRUE(host.undoEnabled);
  EXPECT_TRUE(host.redoEnabled);
  DoUndo();
  EXPECT_EQ(X(0), 0);
  EXPECT_EQ(doc_.part(0).dPosi_X2, 100);
  EXPECT_EQ(doc_.part(0).dPrevPosi_X, 0);
  EXPECT_FALSE(host.undoEnabled);
  EXPECT_TRUE(host.redoEnabled);
  DoUndo();  // nothing left
  EXPECT_EQ(history.undoneCount, 2);

  DoRedo();
  EXPECT_EQ(X(0), 200);
  EXPECT_TRUE(host.undoEnabled);
  EXPECT_TRUE(host.redoEnabled);
  DoRedo();
  EXPECT_EQ(X(0), 300);
  EXPECT_EQ(doc_.part(0).dPrevPosi_X2, 400);
  EXPECT_FALSE(host.redoEnabled);
  DoRedo();  // nothing undone
  EXPECT_EQ(X(0), 300);
  EXPECT_EQ(history.undoneCount, 0);
}

TEST_F(UndoRedoTest, ElevenStepsLeaveTen) {
  MakeParts({"A"});
  for (int step = 1; step <= 11; ++step) MoveTo(0, step);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(host.undoEnabled) << i;
    DoUndo();
  }
  EXPECT_EQ(X(0), 1);  // the first step is gone
  EXPECT_FALSE(host.undoEnabled);
  DoUndo();
  EXPECT_EQ(X(0), 1);
}

TEST_F(UndoRedoTest, CreateUndoRedoGivesTheSameNumber) {
  MakeParts({"A", "B", "C"});
  ASSERT_EQ(Create(QStringLiteral("N")), 3);
  const PartsRec created = doc_.part(3);
  EXPECT_EQ(doc_.part(3).iOrder, 3);

  DoUndo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C"}));
  EXPECT_EQ(doc_.part(3), BlankPartsRec);

  DoRedo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C", "N"}));
  EXPECT_EQ(doc_.part(3), created);
  EXPECT_EQ(history.entries[0].iPartsNo, 3);
}

TEST_F(UndoRedoTest, DeletedPartComesBackAtItsNumberOnTop) {
  MakeParts({"A", "B", "C", "D", "E"});
  Delete(2);
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "D", "E"}));

  DoUndo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 4, 2, 3}));
  EXPECT_EQ(doc_.part(2).dPosi_X, 200);

  DoRedo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "D", "E"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 2, 3}));
}

TEST_F(UndoRedoTest, DeletedPartGoesToTheEndOfAListGrownShorter) {
  MakeParts({"A", "B", "C", "D", "E"});
  // Several selected parts are deleted and the list is packed once at the end.
  doc_.editParts(UndoChoice::kStep, [](PartsEditor& edit) {
    edit.remove(3);
    edit.remove(4);
  });

  DoUndo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C", "E"}));
  EXPECT_EQ(history.entries[1].iPartsNo, 3);
  DoRedo();  // deletes the part where it now is
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "C"}));
}

TEST_F(UndoRedoTest, ANewStepAfterTwoUndosDiscardsBothRedos) {
  MakeParts({"A"});
  MoveTo(0, 1);
  MoveTo(0, 2);
  MoveTo(0, 3);
  DoUndo();
  DoUndo();
  ASSERT_TRUE(host.redoEnabled);

  MoveTo(0, 9);
  EXPECT_FALSE(host.redoEnabled);
  EXPECT_EQ(history.undoneCount, 0);
  EXPECT_EQ(history.undoParts[2], BlankPartsRec);
  DoRedo();
  EXPECT_EQ(X(0), 9);
  DoUndo();
  EXPECT_EQ(X(0), 1);
  DoUndo();
  EXPECT_EQ(X(0), 0);
  EXPECT_FALSE(host.undoEnabled);
}

TEST_F(UndoRedoTest, PartsAppendedAfterACreatedPartSurviveItsUndo) {
  MakeParts({"A", "B"});
  ASSERT_EQ(Create(QStringLiteral("N")), 2);
  // Inserting an OLE object records no step.
  PartsRec ole = MakePart(PartKind::kOle, QStringLiteral("O"));
  ole.iOrder = 3;
  ASSERT_EQ(AppendPart(doc_, ole), 3);

  DoUndo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "O"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 2}));

  DoRedo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "N", "O"}));
  EXPECT_EQ(test::PartOrders(doc_), (std::vector<int16_t>{0, 1, 3, 2}));
  EXPECT_EQ(history.entries[0].iPartsNo, 2);
  DoUndo();
  EXPECT_EQ(PartNames(doc_), Names({"A", "B", "O"}));
}

TEST_F(UndoRedoTest, AStepRecordedAt200IsRestoredToTheBitAfterAZoomChange) {
  doc_.setZoomRate(200);
  AppendPart(doc_, MakePart(PartKind::kBox, QStringLiteral("A"), 0, 1000.1, 200.3, 500.7, 300.9));
  const PartsRec before = doc_.part(0);
  MoveTo(0, 2000);
  const PartsRec moved = doc_.part(0);
  // The zoom box changes to 50 %: the geometry is held at 100 % and stays as it is.
  doc_.setZoomRate(50);

  DoUndo();
  const PartsRec& part = doc_.part(0);
  EXPECT_EQ(part.dPosi_X, before.dPosi_X);
  EXPECT_EQ(part.dPosi_Y, before.dPosi_Y);
  EXPECT_EQ(part.dSize_W, before.dSize_W);
  EXPECT_EQ(part.dPosi_X2, before.dPosi_X2);
  EXPECT_EQ(part.dPrevPosi_Y2, before.dPrevPosi_Y2);
  DoRedo();
  EXPECT_EQ(doc_.part(0).dPosi_X, moved.dPosi_X);
  EXPECT_EQ(doc_.part(0).dPosi_X2, moved.dPosi_X2);
}

TEST_F(UndoRedoTest, UndoOfAnotherDocumentActivatesItFirst) {
  MakeParts(second_, {"A", "B"});
  MoveTo(second_, 1, 700);
  MakeParts({"X"});
  doc_.setSelected(0, true);

  DoUndo();
  EXPECT_EQ(host.selectionClears, 1);
  EXPECT_EQ(doc_.selectFlag()[0], 0) << "the selection of the document that was current";
  EXPECT_EQ(host.frontDocuments, std::vector<Document*>{&second_});
  EXPECT_EQ(second_.part(1).dPosi_X, 100);
  EXPECT_EQ(doc_.part(0).sPartsName, QStringLiteral("X"));
  ASSERT_EQ(host.redrawn.size(), 1u);
  EXPECT_EQ(host.redrawn[0][1], -1);
}

TEST_F(UndoRedoTest, CachedPicturesAreRebuiltAfterARestore) {
  PartsRec dot = MakePart(PartKind::kText, QStringLiteral("dot"));
  dot.iDotFont = 1;
  AppendPart(doc_, dot);
  PartsRec bar = MakePart(PartKind::kBarcode, QStringLiteral("bar"), 1);
  bar.sBarPicData = QStringLiteral("123");
  AppendPart(doc_, bar);
  AppendPart(doc_, MakePart(PartKind::kImage, QStringLiteral("img"), 2));
  PartsRec qr = MakePart(PartKind::kBar2D, QStringLiteral("qr"), 3);
  qr.sBar2DPicData = QStringLiteral("QR");
  AppendPart(doc_, qr);
  for (int16_t n = 0; n < 4; ++n) MoveTo(n, 50);
  for (int i = 0; i < 4; ++i) DoUndo();

  EXPECT_EQ(doc_.part(0).iRedraw, 1);
  EXPECT_TRUE(doc_.part(1).sBarPicData.isEmpty());
  EXPECT_EQ(host.rebuiltImages, std::vector<int16_t>{2});
  EXPECT_TRUE(doc_.part(3).sBar2DPicData.isEmpty());
}

TEST_F(UndoRedoTest, ClosingADocumentDropsItsStepsOnly) {
  MakeParts({"A"});
  MoveTo(0, 10);
  MakeParts(second_, {"B"});
  MoveTo(second_, 0, 20);
  MoveTo(0, 30);
  DoUndo();  // the first back to 10; redo possible

  // The second window unloads.
  ClearAllParts(second_);
  EXPECT_EQ(history.entries[1].document, &doc_);
  EXPECT_EQ(history.undoParts[2], BlankPartsRec);
  EXPECT_EQ(history.undoneCount, 1);
  EXPECT_TRUE(host.undoEnabled);
  EXPECT_TRUE(host.redoEnabled);

  DoRedo();
  ASSERT_FALSE(host.frontDocuments.empty());
  EXPECT_EQ(host.frontDocuments.back(), &doc_);
  EXPECT_EQ(doc_.part(0).dPosi_X, 30);
  DoUndo();
  DoUndo();
  EXPECT_EQ(doc_.part(0).dPosi_X, 0);
  EXPECT_FALSE(host.undoEnabled);
  EXPECT_EQ(host.frontDocuments, (std::vector<Document*>{&doc_, &doc_, &doc_, &doc_}));
  EXPECT_TRUE(second_.part(0) == BlankPartsRec);
}

TEST_F(UndoRedoTest, RemovingLinkedPartsDropsTheDocumentsSteps) {
  MakeParts({"SRC", "B"});
  test::EditPart(doc_, 1, [](PartsRec& part) {
    part.iDataMode = DataMode::kLinked;
    part.sLinkName[0] = QStringLiteral("SRC");
  });
  AppendPart(doc_, MakePart(PartKind::kText, QStringLiteral("C"), 2));
  MoveTo(2, 500);

  doc_.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc_, edit, 0); });
  EXPECT_EQ(PartNames(doc_), Names({"SRC", "C"}));
  EXPECT_FALSE(host.undoEnabled);
  DoUndo();  // the step named part 2, which no longer exists
  EXPECT_EQ(doc_.part(1).dPosi_X, 500);
  EXPECT_EQ(doc_.part(2), BlankPartsRec);

  // Nothing linked: nothing removed, the history stays.
  MoveTo(1, 600);
  doc_.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc_, edit, 1); });
  EXPECT_TRUE(host.undoEnabled);
}

TEST_F(UndoRedoTest, AnUnfinishedStepIsNeverReplayed) {
  MakeParts({"A"});
  MoveTo(0, 10);
  // Drawing a new box starts, and is abandoned before the mouse button is released.
  ASSERT_EQ(CheckPartsNo(doc_, 2), PartRoom::kFree);
  SaveUndo(doc_, 1, UndoOp::kChange);

  DoUndo();
  EXPECT_EQ(X(0), 0);
  EXPECT_EQ(PartNames(doc_), Names({"A"}));
  EXPECT_FALSE(host.undoEnabled);
  DoRedo();
  EXPECT_EQ(X(0), 10);

  // An after-state with no part in it closes nothing.
  SaveUndo(doc_, 1, UndoOp::kChange);
  SaveRedo(doc_, 1, UndoOp::kChange);
  EXPECT_EQ(history.undoParts[1], BlankPartsRec);
  MoveTo(0, 20);
  EXPECT_EQ(history.entries[1].iPartsNo, 0);
}

TEST_F(UndoRedoTest, ADeletedPartCannotComeBackIntoAFullList) {
  for (int i = 0; i < 200; ++i) AppendPart(doc_, MakePart(PartKind::kText, QString::number(i), static_cast<int16_t>(i)));
  Delete(5);
  AppendPart(doc_, MakePart(PartKind::kOle, QStringLiteral("O"), 199));  // no step
  ASSERT_EQ(GetFreePartsNo(doc_), -1);

  // The caller tells why (message 2, dialogs/part_room.h).
  EXPECT_EQ(DoUndo(), PartRoom::kFull);
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(doc_.part(199).sPartsName, QStringLiteral("O"));
  EXPECT_EQ(doc_.part(5).sPartsName, QStringLiteral("6"));
  EXPECT_EQ(history.undoneCount, 0);
  EXPECT_TRUE(host.frontDocuments.empty());
}

TEST_F(UndoRedoTest, ClearUndoForgetsEverything) {
  MakeParts({"A"});
  MoveTo(0, 1);
  MoveTo(0, 2);
  DoUndo();
  ClearUndo();
  EXPECT_FALSE(host.undoEnabled);
  EXPECT_FALSE(host.redoEnabled);
  EXPECT_EQ(history.undoneCount, 0);
  for (int i = 0; i < kUndoSteps; ++i) {
    EXPECT_EQ(history.undoParts[static_cast<std::size_t>(i)], BlankPartsRec);
    EXPECT_EQ(history.entries[static_cast<std::size_t>(i)], UndoEntryRow{});
  }
  DoUndo();
  EXPECT_EQ(X(0), 1);
}

}  // namespace
}  // namespace qlt
