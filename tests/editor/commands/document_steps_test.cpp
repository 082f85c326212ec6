// Undo steps, changed marks and clearing follow the document an edit is given, among the
// documents of several windows, with one history for all of them.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_listener.h"
#include "core/globals.h"
#include "core/linked_parts.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_undo_history.h"

namespace qlt {
namespace {

using test::MakePart;

class DocumentStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
  }
  void TearDown() override { ResetGlobals(); }
};

// One history holds the steps of every open document, oldest first; a document that closes
// takes its steps with it and leaves the others' in order.
TEST_F(DocumentStepsTest, OneUndoHistoryForAllDocumentsForgetsAClosingOnesSteps) {
  const auto step = [](Document& doc, double x) {
    test::PutParts(doc, {MakePart(PartKind::kBox, QStringLiteral("box"))});
    doc.editPart(0, UndoChoice::kStep, [x](PartsRec& part) { part.dPosi_X = x; });
  };
  // Undo keeps the steps of documents that windows show.
  Document first;
  Document second;
  test::RecordingUndoHistory history{&first, &second};
  step(first, 10);
  step(second, 20);
  step(first, 30);
  ASSERT_EQ(history.steps().size(), 3u);
  ASSERT_EQ(history.steps()[0].document, &first);
  ASSERT_EQ(history.steps()[1].document, &second);
  ASSERT_EQ(history.steps()[2].document, &first);

  // Closing: the document's parts go without a step.
  ClearAllParts(second);
  ASSERT_EQ(history.steps().size(), 2u);
  EXPECT_EQ(history.steps()[1].document, &first);
  EXPECT_EQ(history.steps()[1].after.dPosi_X, 30);

  history.undo();
  EXPECT_EQ(history.frontDocuments, std::vector<Document*>{&first});
  EXPECT_EQ(first.part(0).dPosi_X, 0) << "the step of x 30 recorded its part before the move";
  EXPECT_EQ(history.undone(), 1);
}

// Hears, as the documents' windows do, the changes of mark of the documents it listens to.
class MarkRecorder {
 public:
  void listenTo(Document& doc) { listeners_.push_back(std::make_unique<Listener>(*this, doc)); }
  std::vector<std::pair<const Document*, bool>> marks;

 private:
  struct Listener : DocumentListener {
    Listener(MarkRecorder& owner, Document& heard) : recorder(owner), doc(heard), subscription(heard.subscribe(*this)) {}
    void changedMarkSet(bool changed) override { recorder.marks.emplace_back(&doc, changed); }
    MarkRecorder& recorder;
    const Document& doc;
    DocumentSubscription subscription;
  };
  std::vector<std::unique_ptr<Listener>> listeners_;
};

// Steps, marks, linked-part removal and clearing follow the document given, not the current
// one: a step names its document, Undo brings that document's window to the front, and a
// document's steps go with its parts while another document's stay.
TEST_F(DocumentStepsTest, StepsMarksAndClearingFollowTheDocumentGiven) {
  MarkRecorder files;
  // The documents of three windows, the first current.
  Document current;
  Document doc;
  Document other;
  test::RecordingUndoHistory history{&current, &doc, &other};
  for (Document* shown : {&current, &doc, &other}) files.listenTo(*shown);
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
    target.editPart(n, UndoChoice::kStep, [x](PartsRec& part) { part.dPosi_X = x; });
  };

  move(other, 0, 70);
  move(doc, 2, 40);
  ASSERT_EQ(history.steps().size(), 2u);
  ASSERT_EQ(history.steps()[0].document, &other);
  ASSERT_EQ(history.steps()[1].document, &doc);
  EXPECT_EQ(history.steps()[1].n, 2);
  EXPECT_TRUE(doc.isChanged());
  EXPECT_TRUE(other.isChanged());
  EXPECT_FALSE(current.isChanged());
  EXPECT_EQ(files.marks, (std::vector<std::pair<const Document*, bool>>{{&other, true}, {&doc, true}}));

  history.undo();
  EXPECT_EQ(history.frontDocuments, std::vector<Document*>{&doc});
  EXPECT_EQ(doc.part(2).dPosi_X, 0);
  history.redo();
  EXPECT_EQ(doc.part(2).dPosi_X, 40);

  // Removing the part linked to SRC forgets the document's step (it names part 2) only.
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) { DeleteLinkedParts(doc, edit, 0); });
  EXPECT_EQ(test::PartsOf(doc).size(), 2U);
  EXPECT_EQ(doc.part(1).sPartsName, QStringLiteral("B"));
  ASSERT_EQ(history.steps().size(), 1u);
  EXPECT_EQ(history.steps()[0].document, &other);

  move(doc, 1, 50);
  ClearAllParts(doc);
  EXPECT_TRUE(test::PartsOf(doc).empty());
  EXPECT_TRUE(doc.pictures.picture(ImageArray::kDisp, 0).isNull());
  ASSERT_EQ(history.steps().size(), 1u);
  EXPECT_EQ(history.steps()[0].document, &other);
  EXPECT_EQ(test::PartsOf(other).size(), 1U);

  // A document no window shows records no step, and its edit marks it all the same.
  files.marks.clear();
  MarkDocumentUnchanged(doc);
  Document loose;
  files.listenTo(loose);
  test::PutParts(loose, {MakePart(PartKind::kBox, QStringLiteral("X"))});
  move(loose, 0, 10);
  EXPECT_EQ(history.steps().size(), 1u);
  EXPECT_TRUE(DocumentChanged(loose));
  EXPECT_EQ(files.marks, (std::vector<std::pair<const Document*, bool>>{{&doc, false}, {&loose, true}}));

  EXPECT_EQ(test::PartsOf(current), before);
}

}  // namespace
}  // namespace qlt
