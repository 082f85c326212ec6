// The print-only edition's start offers the copy it kept after a print it did not outlive, with
// the editor's question naming this edition: Save reads the copy into the window in place of the
// document read from the command line and writes it back to its file at once, so that the
// window and the file both go on from the numbers the print used; Discard removes the copy and
// leaves the file; a box closed without an answer leaves both for the next start. Where the file
// was written after the copy (the editor's save of a moved part), the copy is offered all the
// same and the question says that the file changed since: Save puts the copy's numbers in place
// of that change, Discard keeps the file. The question names the serial the copy goes on from and
// those Discard prints again. The editor's copy of the document opened is offered too, that of
// another file is not; a copy a running program holds is offered by none.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "core/document.h"
#include "core/recovery_copies.h"
#include "light/light_document.h"
#include "light/recovered_documents.h"
#include "tests/light/light_fixture.h"

namespace qlt::test {
namespace {

const QString kPrinted = QStringLiteral("SN-000043");

// The serial the sample's numbered barcode goes on from set to `serial`, as a print moves it.
void SetSerial(Document& doc, const QString& serial) {
  doc.editParts(UndoChoice::kNoStep, [&serial](PartsEditor& parts) {
    for (int16_t n = 0; n < parts.count(); ++n) {
      if (parts.part(n).sPartsName == u"SerialBars") parts.change(n).sBarData = serial;
    }
  });
}

class LightRecoveredDocumentsTest : public LightTest {
 protected:
  // The stored document read as a run of the program reads it, its serial moved on as a print
  // moves it, and kept as `program`'s copy; the copy.
  RecoveryCopy keepPrinted(RecoveryProgram program) {
    Document printed;
    EXPECT_EQ(light::OpenDocument(printed, document), 0);
    SetSerial(printed, kPrinted);
    const std::optional<RecoveryCopy> copy = WriteRecoveryCopy(printed, program);
    EXPECT_TRUE(copy.has_value());
    // The run that kept it ends without a word, as a crash ends it.
    LeaveThisRunsRecoveryCopies();
    return copy.value_or(RecoveryCopy{});
  }
  // The document's file written anew after the copy, as another program's save writes it: its
  // serial as before, a part moved.
  void changeFileAfterCopy(const RecoveryCopy& copy) {
    Document saved;
    ASSERT_EQ(light::OpenDocument(saved, document), 0);
    saved.editPart(0, UndoChoice::kNoStep, [](PartsRec& part) { part.dPosi_X += 100; });
    ASSERT_EQ(light::SaveDocument(saved), 0);
    // Later than the copy by more than the clock's grain, however fast the machine.
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(copy.copyPath).lastModified().addSecs(1), QFileDevice::FileModificationTime));
  }
  // The serial the window's document goes on from.
  QString windowSerial() {
    const Document& doc = window->document();
    for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
      if (doc.part(n).sPartsName == u"SerialBars") return doc.part(n).sBarData;
    }
    return {};
  }
};

TEST_F(LightRecoveredDocumentsTest, TheStartOffersItsCopyToSaveIntoTheFileOrDiscard) {
  const QString asked = QStringLiteral(
      "「mylabel.qlt」をQuillet Lightの予期しない終了から復元しました。連番はSN-000001、SN-000043、https://example.com/p/SN-000001から続きます。"
      "破棄すると、連番SN-000001からSN-000042までをもう一度印刷します。保存しますか？");
  const QString askedChanged = QStringLiteral(
      "「mylabel.qlt」をQuillet Lightの予期しない終了から復元しました。連番はSN-000001、SN-000043、https://example.com/p/SN-000001から続きます。"
      "そのファイルはその後に変更されています。復元したドキュメントで上書きすると、その変更は失われます。"
      "破棄すると、連番SN-000001からSN-000042までをもう一度印刷します。保存しますか？");
  const struct {
    const char* name;
    bool fileChanged;  // the file written after the copy
    int16_t answer;
    QString window;  // the serial the window goes on from
    QString file;    // the serial the document's file holds
    bool copyLeft;
  } cases[] = {
      {"0: Save", false, kAnswerSave, kPrinted, kPrinted, false},
      {"1: Discard", false, kAnswerDiscard, QStringLiteral("SN-000001"), QStringLiteral("SN-000001"), false},
      {"2: the box closed", false, kAnswerNone, QStringLiteral("SN-000001"), QStringLiteral("SN-000001"), true},
      {"3: the file changed since, Save", true, kAnswerSave, kPrinted, kPrinted, false},
      {"4: the file changed since, Discard", true, kAnswerDiscard, QStringLiteral("SN-000001"),
       QStringLiteral("SN-000001"), false},
      {"5: the file changed since, the box closed", true, kAnswerNone, QStringLiteral("SN-000001"),
       QStringLiteral("SN-000001"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    document = writeDocument(QStringLiteral("mylabel.qlt"));
    const RecoveryCopy copy = keepPrinted(RecoveryProgram::kLight);
    if (c.fileChanged) {
      ASSERT_NO_FATAL_FAILURE(changeFileAfterCopy(copy));
    }
    start(document);
    messages.shown.clear();
    messages.scriptAnswers({c.answer});
    light::OfferRecoveredDocuments(*window);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.toStdString(), (c.fileChanged ? askedChanged : asked).toStdString());
    EXPECT_EQ(messages.shown[0].buttons, kButtonsSaveDiscard);
    EXPECT_EQ(messages.shown[0].buttonTexts, (QStringList{QStringLiteral("保存する"), QStringLiteral("破棄する")}));
    EXPECT_EQ(windowSerial(), c.window);
    EXPECT_EQ(window->document().path(), document);
    EXPECT_EQ(StoredSerial(document), c.file);
    EXPECT_EQ(QFileInfo::exists(copy.copyPath), c.copyLeft);
    EXPECT_EQ(window->windowTitle(), light::VersionCaption() + QStringLiteral(" -[mylabel.qlt]"));
    EXPECT_TRUE(window->documentOpen());
    RemoveThisRunsRecoveryCopies();
    for (const RecoveryCopy& left : RecoveryCopies()) RemoveRecoveryCopy(left);
  }
}

TEST_F(LightRecoveredDocumentsTest, TheEditorsCopyOfTheDocumentOpenedIsOfferedAndNoneOfAnotherFile) {
  const QString other = writeDocument(QStringLiteral("other.qlt"));
  document = other;
  const RecoveryCopy ofOther = keepPrinted(RecoveryProgram::kEditor);
  document = writeDocument(QStringLiteral("mylabel.qlt"));
  const RecoveryCopy copy = keepPrinted(RecoveryProgram::kEditor);
  start(document);
  messages.scriptAnswers({kAnswerSave});
  light::OfferRecoveredDocuments(*window);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.toStdString(),
            QStringLiteral("「mylabel.qlt」をQuilletの予期しない終了から復元しました。連番はSN-000001、SN-000043、https://example.com/p/SN-000001から続きます。"
                           "破棄すると、連番SN-000001からSN-000042までをもう一度印刷します。保存しますか？").toStdString());
  EXPECT_EQ(windowSerial(), kPrinted);
  EXPECT_EQ(StoredSerial(document), kPrinted);
  EXPECT_FALSE(QFileInfo::exists(copy.copyPath));
  EXPECT_TRUE(QFileInfo::exists(ofOther.copyPath)) << "left for the editor or an open of its file";
  EXPECT_EQ(StoredSerial(other), QStringLiteral("SN-000001"));
  RemoveRecoveryCopy(ofOther);
}

// A file a later run printed from since (its serial ahead of the copy's): the question says that
// Save prints the numbers from the copy's up to the file's again, and Discard keeps the file.
TEST_F(LightRecoveredDocumentsTest, AFileAheadOfTheCopyIsNamedAsWhatSavePrintsAgain) {
  document = writeDocument(QStringLiteral("mylabel.qlt"));
  const RecoveryCopy copy = keepPrinted(RecoveryProgram::kEditor);
  Document ahead;
  ASSERT_EQ(light::OpenDocument(ahead, document), 0);
  SetSerial(ahead, QStringLiteral("SN-000050"));
  ASSERT_EQ(light::SaveDocument(ahead), 0);
  QFile file(document);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QFileInfo(copy.copyPath).lastModified().addSecs(1), QFileDevice::FileModificationTime));
  file.close();
  LangFlag = 1;
  start(document);
  messages.scriptAnswers({kAnswerDiscard});
  light::OfferRecoveredDocuments(*window);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.toStdString(),
            QStringLiteral("\"mylabel.qlt\" was recovered from an unexpected end of Quillet. Its serial numbers go on from "
                           "SN-000001, SN-000043, https://example.com/p/SN-000001. Its file has been changed since; saving the recovered document over it replaces "
                           "those changes. Saving it prints the serial numbers SN-000043 to SN-000049 again. Do you "
                           "want to save it?")
                .toStdString());
  EXPECT_EQ(StoredSerial(document), QStringLiteral("SN-000050"));
  EXPECT_FALSE(QFileInfo::exists(copy.copyPath));
}

// A copy written by a run still going (the editor printing the same file meanwhile) is no
// leftover of a crash: the edition opening the file says nothing and leaves it.
TEST_F(LightRecoveredDocumentsTest, ACopyOfARunningProgramIsNotOffered) {
  Document printed;
  ASSERT_EQ(light::OpenDocument(printed, document), 0);
  const std::optional<RecoveryCopy> copy = WriteRecoveryCopy(printed, RecoveryProgram::kEditor);
  ASSERT_TRUE(copy.has_value());
  start(document);
  light::OfferRecoveredDocuments(*window);
  light::OfferCopiesOfOpenedDocument(*window);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(QFileInfo::exists(copy->copyPath));
  RemoveThisRunsRecoveryCopies();
}

}  // namespace
}  // namespace qlt::test
