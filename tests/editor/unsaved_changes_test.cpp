// Nothing the user made is lost unasked: a change (an edit, an undo, a redo) marks the document
// and its window's title; closing it, ending the program and the end of the desktop session ask
// Save, Don't save or Cancel for each changed document, and Save writes it (Save As for one
// never saved); an unchanged document asks nothing new. Where nobody can be asked, each changed
// document is kept as a recovery copy, never over its own file, and the next start offers it.

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "core/document_changes.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/parts_list.h"
#include "core/recovery_copies.h"
#include "core/settings_values.h"
#include "services/unsaved_changes.h"
#include "editor/document_form.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/recovered_documents.h"
#include "editor/session_end.h"
#include "editor/shut_down.h"
#include "editor/start_app.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_file_dialogs.h"

namespace {

using namespace qlt;

class UnsavedChangesTest : public test::EditorTest {
 protected:
  UnsavedChangesTest() {
    test::AddSamplePrinter(printers);
    EXPECT_TRUE(StartApp(*main, false, QString()));
    // The questions are read in Japanese whatever the desktop's language; nothing is stored yet.
    LangFlag = 0;
  }
  void click(const char* band, const char* tool) { main->bar().tool(QLatin1String(band), QLatin1String(tool))->trigger(); }

  // A copy of the sample document opened through File > Open: its path.
  QString openCopy(const QString& name) {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(QFile::copy(test::SamplePath(), path));
    dialogs.scriptAnswer(path);
    click("mnuFile", "miFileOpen");
    return path;
  }
  // The user clicks the first part on the canvas and deletes it with the Delete tool.
  void deleteFirstPart() {
    selectFirstPart();
    click("mnuEdit", "miEditClear");
  }
  void selectFirstPart() {
    DocumentForm* window = main->currentDocument();
    ASSERT_NE(window, nullptr);
    LayoutCanvas& canvas = window->canvas();
    const PartsRec& part = window->document().part(0);
    const QPointF at(canvas.pixelX(part.dPosi_X + part.dSize_W / 2), canvas.pixelY(part.dPosi_Y + part.dSize_H / 2));
    for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, canvas.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&canvas, &event);
    }
  }
  QString title(int16_t number) const { return main->documentWindow(number)->windowTitle(); }
  // The document of the window of that number.
  Document& document(int16_t number) const { return main->documentWindow(number)->document(); }
  int partsInFile(const QString& path) const {
    const std::optional<test::ReadBack> read = test::ReadDocument(path);
    return read ? static_cast<int>(read->parts.size()) : -1;
  }

  test::ScriptedFileDialogs dialogs;
  QTemporaryDir folder;
};

TEST_F(UnsavedChangesTest, AnEditAnUndoAndARedoMarkTheTitleAndASaveClearsIt) {
  const QString path = openCopy(QStringLiteral("label.qlt"));
  ASSERT_EQ(CountParts(document(0).partList()), 7);
  EXPECT_EQ(title(0), QStringLiteral("label.qlt")) << "a document just opened holds no changes";
  deleteFirstPart();
  EXPECT_TRUE(DocumentChanged(document(0)));
  EXPECT_EQ(title(0), QStringLiteral("label.qlt *"));
  click("mnuFile", "miFileSave");
  EXPECT_EQ(title(0), QStringLiteral("label.qlt"));
  EXPECT_EQ(partsInFile(path), 6);
  click("mnuEdit", "miEditUndo");
  EXPECT_EQ(CountParts(document(0).partList()), 7);
  EXPECT_EQ(title(0), QStringLiteral("label.qlt *")) << "an undo is a change to the file";
  click("mnuFile", "miFileSave");
  click("mnuEdit", "miEditRedo");
  EXPECT_EQ(title(0), QStringLiteral("label.qlt *")) << "so is a redo";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UnsavedChangesTest, ClosingAChangedDocumentAsksSaveDontSaveOrCancel) {
  const QString path = openCopy(QStringLiteral("label.qlt"));
  const QByteArray original = test::FileBytes(path);
  deleteFirstPart();
  QWidget* frame = main->documentWindow(0)->parentWidget();

  messages.scriptAnswers({kAnswerCancel});
  EXPECT_FALSE(frame->close()) << "Cancel keeps the window";
  EXPECT_EQ(CountParts(document(0).partList()), 6);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].buttons, kButtonsSaveDiscardCancel);
  EXPECT_EQ(messages.shown[0].text, QStringLiteral("「label.qlt」への変更を保存しますか？"));
  EXPECT_EQ(messages.shown[0].buttonTexts,
            (QStringList{QStringLiteral("保存する"), QStringLiteral("保存しない"), QStringLiteral("キャンセル")}));

  messages.scriptAnswers({kAnswerDiscard});
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(test::FileBytes(path), original) << "Don't save leaves the file as it was";
  EXPECT_EQ(messages.shown.size(), 2u) << "and message 120 is not asked on top";

  openCopy(QStringLiteral("second.qlt"));
  deleteFirstPart();
  LangFlag = 1;
  messages.scriptAnswers({kAnswerSave});
  EXPECT_TRUE(main->documentWindow(0)->parentWidget()->close());
  EXPECT_EQ(messages.shown.back().text, QStringLiteral("Do you want to save the changes to \"second.qlt\"?"));
  EXPECT_EQ(messages.shown.back().buttonTexts,
            (QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")}));
  EXPECT_EQ(partsInFile(folder.filePath(QStringLiteral("second.qlt"))), 6) << "Save wrote the change";
}

TEST_F(UnsavedChangesTest, AnUnchangedDocumentAsksNothingNew) {
  openCopy(QStringLiteral("label.qlt"));
  QWidget* frame = main->documentWindow(0)->parentWidget();
  messages.scriptAnswers({kAnswerOk});
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(messages.numbers(), std::vector<int>{120}) << "as before: only the question about its parts";
  messages.shown.clear();
  messages.scriptAnswers({kAnswerOk});
  EXPECT_TRUE(QueryUnload(main->openDocumentList(), main->openCurrentDocument(), [this](const Document& doc) { main->bringForward(doc); }));
  EXPECT_EQ(messages.numbers(), std::vector<int>{119});
}

// File > End asks about each changed document in turn: Save writes a named one and asks the name
// of a new one; Cancel at any keeps the program and writes no setting.
TEST_F(UnsavedChangesTest, TheEndAsksForEachChangedDocumentAndSaveAsNamesANewOne) {
  const QString path = openCopy(QStringLiteral("label.qlt"));
  selectFirstPart();
  click("mnuEdit", "miEditCopy");
  deleteFirstPart();
  DocumentForm* second = main->NewDocument(false);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->number(), 1);
  ASSERT_EQ(main->currentDocument(), second);
  click("mnuEdit", "miEditPaste");
  ASSERT_EQ(CountParts(document(1).partList()), 1);
  EXPECT_EQ(title(1), QStringLiteral("form1 *"));

  messages.scriptAnswers({kAnswerOk, kAnswerDiscard, kAnswerCancel});
  EXPECT_FALSE(QueryUnload(main->openDocumentList(), main->openCurrentDocument(), [this](const Document& doc) { main->bringForward(doc); }));
  EXPECT_EQ(messages.numbers(), (std::vector<int>{119, -1, -1}));
  EXPECT_EQ(ReadSettingText(kSettingLanguage.name), QString()) << "a cancelled end writes no setting";
  EXPECT_TRUE(DocumentChanged(document(1)));

  messages.shown.clear();
  const QString named = folder.filePath(QStringLiteral("pasted.qlt"));
  dialogs.scriptAnswer(named);
  messages.scriptAnswers({kAnswerOk, kAnswerSave, kAnswerSave});
  EXPECT_TRUE(QueryUnload(main->openDocumentList(), main->openCurrentDocument(), [this](const Document& doc) { main->bringForward(doc); }));
  EXPECT_EQ(messages.numbers(), (std::vector<int>{119, -1, -1}));
  EXPECT_EQ(partsInFile(path), 6);
  EXPECT_EQ(partsInFile(named), 1) << "Save As for the document never saved";
  EXPECT_EQ(ReadSettingText(kSettingLanguage.name), QStringLiteral("0"));
}

// The desktop session's commit request asks only when the session lets the program ask, and a
// Cancel asks the session not to end.
TEST_F(UnsavedChangesTest, TheSessionsCommitRequestAsksWhenItMayAndCancelKeepsTheSession) {
  openCopy(QStringLiteral("label.qlt"));
  deleteFirstPart();
  EXPECT_TRUE(CommitSessionData(*main, false));
  EXPECT_TRUE(messages.shown.empty()) << "nobody may be asked";
  messages.scriptAnswers({kAnswerCancel});
  EXPECT_FALSE(CommitSessionData(*main, true));
  messages.scriptAnswers({kAnswerDiscard});
  EXPECT_TRUE(CommitSessionData(*main, true));
  EXPECT_EQ(messages.shown.size(), 2u);
}

// Where nobody can be asked (a session that does not let the program ask, and SIGTERM and
// SIGHUP through the same commit), each changed document is written whole into a private
// folder; its own file stays as it was, and a second end in the run replaces the first's copies.
TEST_F(UnsavedChangesTest, WhereNobodyCanBeAskedEachChangedDocumentIsKeptAsARecoveryCopy) {
  const QString path = openCopy(QStringLiteral("label.qlt"));
  const QByteArray original = test::FileBytes(path);
  deleteFirstPart();
  main->NewDocument(false);  // unchanged: nothing to keep
  EXPECT_TRUE(CommitSessionData(*main, false));
  EXPECT_TRUE(CommitSessionData(*main, false));
  EXPECT_TRUE(messages.shown.empty());
  const std::vector<RecoveryCopy> copies = RecoveryCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].documentPath, path);
  EXPECT_EQ(copies[0].title, QStringLiteral("label.qlt"));
  EXPECT_EQ(partsInFile(copies[0].copyPath), 6);
  EXPECT_EQ(test::FileBytes(path), original);
  struct stat kept {};
  ASSERT_EQ(::stat(QFile::encodeName(RecoveryFolder()).constData(), &kept), 0);
  EXPECT_EQ(kept.st_mode & 0777, 0700u);
}

// File > End, where the user answered for every document, takes back the copies of this run;
// those of an earlier run stay to be offered.
TEST_F(UnsavedChangesTest, TheEndWithAnswersRemovesTheCopiesOfThisRunOnly) {
  openCopy(QStringLiteral("label.qlt"));
  deleteFirstPart();
  ASSERT_TRUE(CommitSessionData(*main, false));
  const QString earlier = RecoveryFolder() + QStringLiteral("/document-7.qlt");
  ASSERT_TRUE(QFile::copy(test::SamplePath(), earlier));
  messages.scriptAnswers({kAnswerOk, kAnswerDiscard});
  EXPECT_TRUE(QueryUnload(main->openDocumentList(), main->openCurrentDocument(), [this](const Document& doc) { main->bringForward(doc); }));
  const std::vector<RecoveryCopy> left = RecoveryCopies();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].copyPath, earlier);
  EXPECT_EQ(left[0].title, QStringLiteral("document-7")) << "a copy without its note is named by its file";
}

// The next start offers each copy in the user's language: Discard removes it; Save opens it and
// asks where to save it, starting at its own file; a box closed otherwise opens it changed.
TEST_F(UnsavedChangesTest, TheStartOffersEachCopyToSaveOrDiscard) {
  const QString path = openCopy(QStringLiteral("label.qlt"));
  const QByteArray original = test::FileBytes(path);
  deleteFirstPart();
  const QString saved = folder.filePath(QStringLiteral("recovered.qlt"));
  struct Case {
    const char* name;
    int16_t answer;
    std::optional<QString> saveAs;  // the save box's answer
    bool opened;
    QString pathAfter;
    bool changedAfter;
  };
  const Case cases[] = {
      {"Discard", kAnswerDiscard, std::nullopt, false, QString(), false},
      {"Save", kAnswerSave, saved, true, saved, false},
      {"Save, the box cancelled", kAnswerSave, std::nullopt, true, path, true},
      {"the box closed", kAnswerNone, std::nullopt, true, path, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(CommitSessionData(*main, false));
    // The run that kept it ends there, as SIGTERM ends it: the next start offers it.
    LeaveThisRunsRecoveryCopies();
    messages.shown.clear();
    dialogs.asked.clear();
    messages.scriptAnswers({row.answer});
    if (row.answer == kAnswerSave) dialogs.scriptAnswer(row.saveAs);
    const DocumentForm* before = main->currentDocument();
    OfferRecoveredDocuments(*main);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.toStdString(),
              "「label.qlt」をQuilletの予期しない終了から復元しました。"
              "連番はSN-000001、SN-000001、https://example.com/p/SN-000001から続きます。保存しますか？");
    EXPECT_EQ(messages.shown[0].buttons, kButtonsSaveDiscard);
    EXPECT_EQ(messages.shown[0].buttonTexts, (QStringList{QStringLiteral("保存する"), QStringLiteral("破棄する")}));
    EXPECT_TRUE(RecoveryCopies().empty());
    EXPECT_EQ(test::FileBytes(path), original) << "the document's own file is never written";
    if (!row.opened) {
      EXPECT_EQ(main->currentDocument(), before);
      continue;
    }
    ASSERT_NE(main->currentDocument(), before) << "a window of its own";
    ASSERT_NE(main->currentDocument(), nullptr);
    Document& opened = main->currentDocument()->document();
    EXPECT_EQ(CountParts(opened.partList()), 6);
    EXPECT_EQ(opened.path(), row.pathAfter);
    EXPECT_EQ(DocumentChanged(opened), row.changedAfter);
    if (row.answer == kAnswerSave) {
      ASSERT_EQ(dialogs.asked.size(), 1u);
      EXPECT_EQ(dialogs.asked[0].request.fileName, path) << "the save box starts at its own file";
    }
    if (row.saveAs) {
      EXPECT_EQ(partsInFile(saved), 6);
    }
    // Only the first document stays changed for the next row's copy.
    MarkDocumentUnchanged(opened);
  }
  LangFlag = 1;
  ASSERT_TRUE(CommitSessionData(*main, false));
  LeaveThisRunsRecoveryCopies();
  messages.shown.clear();
  messages.scriptAnswers({kAnswerDiscard});
  OfferRecoveredDocuments(*main);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("\"label.qlt\" was recovered from an unexpected end of Quillet. Its serial numbers go on "
                           "from SN-000001, SN-000001, https://example.com/p/SN-000001. Do you want to save it?"));
  EXPECT_EQ(messages.shown[0].buttonTexts, (QStringList{QStringLiteral("Save"), QStringLiteral("Discard")}));
}

}  // namespace
