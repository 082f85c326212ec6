// The custom open and save boxes on documents written into a temporary folder: the preview and
// comment of the open box, its percent table, the save box's name, comment and questions, the
// previews read into each box's own document with the program's documents and the current one
// left alone however a box closes, and the choice between the custom and the standard boxes.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "core/document.h"
#include "services/document_saving.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "editor/shell_dialogs/custom_file_dialogs.h"
#include "editor/shell_dialogs/document_file_dialog.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

// Each character is sent as a KeyPress with key code 0 and the character as its text, with no
// release. The event goes through the widget's own key handling, so input limits apply, which
// setText would bypass.
void Type(QWidget* box, const QString& keys) {
  for (const QChar c : keys) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

void Backspace(QWidget* box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
}

// Exactly one entry must match. setCurrentItem alone does not emit itemClicked, so the signal is
// emitted by hand to run the dialog's click handler, which loads the preview. A failed ASSERT
// leaves only this helper, not the calling test.
void Choose(DocumentFileDialog& dialog, const QString& entry) {
  const QList<QListWidgetItem*> found = dialog.List1->findItems(entry, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << entry.toStdString();
  dialog.List1->setCurrentItem(found.first());
  emit dialog.List1->itemClicked(found.first());
}

// Every pixel must equal opaque white, since qRgb sets alpha to 255. An empty picture counts as
// all white.
bool AllWhite(const QPixmap& picture) {
  const QImage image = picture.toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

class DocumentFileDialogTest : public ::testing::Test {
 protected:
  // The default printer "Label" at 300 dpi matches the printer and dpi of the written documents.
  // open_ holds one part, "OPEN", that every box must leave untouched. The empty notes.txt is
  // there so the open box's filter can be checked.
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    InitDefaults();
    printers_.add(u"Label"_s).dpi = 300;
    printers_.defaultName = u"Label"_s;
    // The open document the boxes must leave alone.
    open_.setTitle(u"form0"_s);
    open_.setComment(u"old comment"_s);
    PutParts(open_, {MakePart(PartKind::kBox, u"OPEN"_s)});
    // The document being saved is the test's own.
    saved_.setTitle(u"form0"_s);
    saved_.setComment(u"old comment"_s);
    writeDocument(u"wide.qlt"_s, 3000, 1500, u"横長"_s);
    writeDocument(u"tall.qlt"_s, 3000, 6000, QString());
    writeDocument(u"blank.qlt"_s, 0, 0, u"no size"_s);
    QFile(dir_.filePath(u"notes.txt"_s)).open(QIODevice::WriteOnly);
  }
  void TearDown() override { ResetGlobals(); }

  // A document of one box part on a label of w x h twips.
  void writeDocument(const QString& name, int32_t w, int32_t h, const QString& comment) {
    // Each document sits on printer "Label" with one label across and one down, w x h twips.
    // blank.qlt gets a 0 x 0 label. The save must return 0, or the fixture fails.
    Document written;
    PageInfo page = written.pageInfo();
    page.sPriName = u"Label";
    page.sPaperName = u"A4";
    page.iPaperNo = 9;
    page.iDPI = 300;
    page.iLaNum_P = 1;
    page.iLaNum_L = 1;
    page.lLabelSize_W = w;
    page.lLabelSize_H = h;
    written.setPageInfo(page);
    PartsRec box = MakePart(PartKind::kBox, u"BOX"_s, 0, 100, 100, 1000, 600);
    box.dLineWidth = 20;
    PutParts(written, {box});
    written.setComment(comment);
    written.setPath(dir_.filePath(name));
    ASSERT_EQ(SaveDocument(written, kSaveModeSave), std::optional<int16_t>(0));
  }

  QString folder() const { return dir_.path(); }

  // The open document still holds its one part and comment.
  void ExpectDocumentsLeftAlone() const {
    // The check covers only open_. saved_ is the document the save box is allowed to change.
    EXPECT_EQ(CountParts(open_.partList()), 1);
    EXPECT_EQ(open_.part(0).sPartsName, u"OPEN"_s);
    EXPECT_EQ(open_.comment(), u"old comment"_s);
  }

  Document saved_;
  Document open_;

  QTemporaryDir dir_;
  PrivateFolders folders_;
  FakePrintSystem printers_;
  RecordingMessageSink messages_;
};

TEST_F(DocumentFileDialogTest, OpenBoxPreviewsTheLabelAndItsCommentInItsOwnDocument) {
  const ScriptedRunner<FileReadDialog> runner([this](FileReadDialog& box) {
    ExpectDocumentsLeftAlone();
    EXPECT_EQ(box.windowTitle(), u"ファイル読み込み"_s);
    QStringList entries;
    for (int i = 0; i < box.List1->count(); ++i) entries << box.List1->item(i)->text();
    // Entries come sorted by name, and notes.txt is left out as not a document.
    EXPECT_EQ(entries, (QStringList{u"blank.qlt"_s, u"tall.qlt"_s, u"wide.qlt"_s}));
    // OK with nothing chosen must not accept the box.
    box.OKButton->click();  // nothing chosen yet
    EXPECT_NE(box.result(), QDialog::Accepted);

    Choose(box, u"wide.qlt"_s);
    // The tall label, 3000 x 6000, is twice as high as the wide one and shows at 50 percent, where
    // the wide one shows at 100. The size-less blank.qlt gives 0 and an all-white picture.
    EXPECT_EQ(box.previewPercent(), 100);
    EXPECT_EQ(box.lblComment->text(), u"横長"_s);
    EXPECT_FALSE(AllWhite(box.Picture1->pixmap()));
    ASSERT_EQ(CountParts(box.preview().partList()), 1);
    EXPECT_EQ(box.preview().part(0).sPartsName, u"BOX"_s);
    EXPECT_EQ(box.preview().pageInfo().lLabelSize_W, 3000);
    ExpectDocumentsLeftAlone();
    // The preview shown is not read again: the file may even be gone.
    QFile::remove(folder() + u"/wide.qlt"_s);
    Choose(box, u"wide.qlt"_s);
    EXPECT_EQ(box.lblComment->text(), u"横長"_s);

    Choose(box, u"tall.qlt"_s);
    EXPECT_EQ(box.previewPercent(), 50);
    EXPECT_EQ(box.lblComment->text(), QString());
    Choose(box, u"blank.qlt"_s);
    EXPECT_EQ(box.previewPercent(), 0);
    EXPECT_EQ(box.lblComment->text(), u"no size"_s);
    EXPECT_TRUE(AllWhite(box.Picture1->pixmap()));

    Choose(box, u"tall.qlt"_s);
    box.OKButton->click();
  });
  // StartCustum takes the folder in path and replaces it with the chosen file's full path. It
  // leaves path empty when nothing is chosen, as the next test shows.
  QString path = folder();
  FileReadDialog::StartCustum(path);
  EXPECT_EQ(path, folder() + u"/tall.qlt"_s);
  ExpectDocumentsLeftAlone();
}

// Each way out is tried on both boxes. Only OK returns a path, and only OK writes the typed
// comment into saved_.
TEST_F(DocumentFileDialogTest, EveryWayOutLeavesTheDocumentsAndOnlyOkGivesAPath) {
  struct Case {
    const char* name;
    std::function<void(DocumentFileDialog&)> leave;
    bool chosen;
  };
  const Case cases[] = {
      {"OK", [](DocumentFileDialog& box) { box.OKButton->click(); }, true},
      {"Cancel", [](DocumentFileDialog& box) { box.CancelButton->click(); }, false},
      {"close box", [](DocumentFileDialog& box) { box.close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      const ScriptedRunner<FileReadDialog> runner([&c](FileReadDialog& box) {
        box.show();
        Choose(box, u"tall.qlt"_s);
        c.leave(box);
      });
      QString path = folder();
      FileReadDialog::StartCustum(path);
      EXPECT_EQ(path, c.chosen ? folder() + u"/tall.qlt"_s : QString());
      ExpectDocumentsLeftAlone();
    }
    const ScriptedRunner<FileWriteDialog> runner([&c](FileWriteDialog& box) {
      box.show();
      box.txtComment->setText(u"new comment"_s);
      c.leave(box);
    });
    QString path = folder();
    FileWriteDialog::StartCustum(path, saved_);
    // The save box proposes the title "form0" without an extension.
    EXPECT_EQ(path, c.chosen ? folder() + u"/form0"_s : QString());
    EXPECT_EQ(saved_.comment(), c.chosen ? u"new comment"_s : u"old comment"_s);
    ExpectDocumentsLeftAlone();
    // The comment is reset so the next case starts from "old comment" again.
    saved_.setComment(u"old comment"_s);
  }
}

// A document with a file proposes that file's name as it stands, whatever its title: the box
// never makes a MyLabel.QLT beside MyLabel.qlt.
TEST_F(DocumentFileDialogTest, SaveBoxProposesTheDocumentsOwnFileName) {
  // The title and the file name differ only in the extension's case. The proposal comes from the
  // path, not the title.
  saved_.setPath(folder() + u"/MyLabel.qlt"_s);
  saved_.setTitle(u"MyLabel"_s);
  QString proposed;
  const ScriptedRunner<FileWriteDialog> runner([&proposed](FileWriteDialog& box) {
    proposed = box.txtFile->text();
    box.CancelButton->click();
  });
  QString path = folder();
  FileWriteDialog::StartCustum(path, saved_);
  EXPECT_EQ(proposed, u"MyLabel.qlt"_s);
}

TEST_F(DocumentFileDialogTest, SaveBoxTakesNameAndCommentRefusesSlashesAndAsksBeforeReplacing) {
  LangFlag = 1;
  const ScriptedRunner<FileWriteDialog> runner([this](FileWriteDialog& box) {
    EXPECT_EQ(box.windowTitle(), u"File Write"_s);
    EXPECT_EQ(box.txtFile->text(), u"form0"_s);
    EXPECT_EQ(box.txtComment->text(), u"old comment"_s);
    EXPECT_EQ(&box.savedDocument(), &saved_);
    ExpectDocumentsLeftAlone();

    // 40 bytes of comment in the Japanese code page, whatever the characters.
    box.txtComment->clear();
    // 19 'あ' at two bytes each make 38 bytes, and "AB" brings the total to the 40-byte limit, so
    // "C" is refused. Two backspaces take off B and A, leaving 38 bytes, and a two-byte 'い' fills
    // the limit again.
    Type(box.txtComment, QString(19, u'あ') + u"AB"_s);
    EXPECT_EQ(box.txtComment->text(), QString(19, u'あ') + u"AB"_s);
    Type(box.txtComment, u"C"_s);
    EXPECT_EQ(box.txtComment->text(), QString(19, u'あ') + u"AB"_s);
    Backspace(box.txtComment);
    Backspace(box.txtComment);
    Type(box.txtComment, u"い"_s);
    EXPECT_EQ(box.txtComment->text(), QString(20, u'あ').replace(19, 1, u'い'));
    box.txtComment->selectAll();
    Type(box.txtComment, u"x"_s);
    EXPECT_EQ(box.txtComment->text(), u"x"_s);

    // An existing document takes over its name and comment; it is read into the box's own.
    Choose(box, u"wide.qlt"_s);
    EXPECT_EQ(box.txtFile->text(), u"wide.qlt"_s);
    EXPECT_EQ(box.txtComment->text(), u"横長"_s);
    EXPECT_EQ(box.preview().part(0).sPartsName, u"BOX"_s);
    EXPECT_EQ(CountParts(box.savedDocument().partList()), 0);
    ExpectDocumentsLeftAlone();

    box.show();
    // A name with a slash brings exactly one message, and the box stays open.
    box.txtFile->setText(u"sub/name"_s);
    box.OKButton->click();
    ASSERT_EQ(messages_.shown.size(), 1U);
    EXPECT_TRUE(messages_.shown[0].text.contains(u'/'));
    EXPECT_TRUE(box.isVisible());

    // The document the save routine would write exists: a question comes first.
    box.txtFile->setText(u"wide.qlt"_s);
    // The scripted answers are consumed in order. Cancel keeps the box open, and OK on the second
    // click lets it close; the third message is shown on that second click.
    messages_.scriptAnswers({kAnswerCancel, kAnswerOk});
    box.OKButton->click();
    ASSERT_EQ(messages_.shown.size(), 2U);
    EXPECT_EQ(messages_.shown[1].buttons, kButtonsOkCancel);
    EXPECT_TRUE(messages_.shown[1].text.contains(u"wide.qlt"_s));
    EXPECT_TRUE(box.isVisible());
    box.OKButton->click();
    EXPECT_EQ(messages_.shown.size(), 3U);
    EXPECT_FALSE(box.isVisible());
  });
  QString path = folder();
  FileWriteDialog::StartCustum(path, saved_);
  EXPECT_EQ(path, folder() + u"/wide.qlt"_s);
  EXPECT_EQ(saved_.comment(), u"横長"_s);
  ExpectDocumentsLeftAlone();
}

// A name typed without the extension names the file the save writes: the question about
// replacing it comes first, naming that file.
TEST_F(DocumentFileDialogTest, SaveBoxAsksAboutTheFileANameWithoutTheExtensionGives) {
  LangFlag = 1;
  const ScriptedRunner<FileWriteDialog> runner([this](FileWriteDialog& box) {
    box.show();
    box.txtFile->setText(u"wide"_s);
    // "wide" is completed to wide.qlt before the check, so the question names that file. The path
    // returned keeps the name as typed, because the save adds the extension itself.
    messages_.scriptAnswers({kAnswerCancel, kAnswerOk});
    box.OKButton->click();
    ASSERT_EQ(messages_.shown.size(), 1U);
    EXPECT_EQ(messages_.shown[0].text, u"\"wide.qlt\" already exists. Do you want to replace it?"_s);
    EXPECT_TRUE(box.isVisible());
    box.OKButton->click();
    EXPECT_FALSE(box.isVisible());
  });
  QString path = folder();
  FileWriteDialog::StartCustum(path, saved_);
  EXPECT_EQ(path, folder() + u"/wide"_s) << "the save completes the name";
}

TEST_F(DocumentFileDialogTest, CustomBoxesServeDocumentsOnlyWhenChosen) {
  ScriptedFileDialogs standard;
  CustomFileDialogs dialogs(standard);
  FileDialogRequest documents;
  documents.filter = u"Quillet File(*.qlt)|*.qlt"_s;
  documents.fileName = folder();
  FileDialogRequest pages;
  pages.filter = u"Page files|*.lay"_s;

  // With CustomDlgFlag 0, both requests go to the standard dialogs. The scripted standard dialogs
  // answer nullopt and count two asks.
  CustomDlgFlag = 0;
  EXPECT_EQ(dialogs.showOpen(documents), std::nullopt);
  EXPECT_EQ(dialogs.showSave(documents), std::nullopt);
  EXPECT_EQ(standard.asked.size(), 2U);

  // With the flag set, only the .qlt open request uses the custom box, recorded as "dlgRead". The
  // save for *.lay pages still goes to the standard dialog, making three asks.
  CustomDlgFlag = 1;
  const ScriptedRunner<DocumentFileDialog> runner([](DocumentFileDialog& box) {
    Choose(box, u"tall.qlt"_s);
    box.OKButton->click();
  });
  EXPECT_EQ(dialogs.showOpen(documents), std::optional<QString>(folder() + u"/tall.qlt"_s));
  EXPECT_EQ(dialogs.showSave(pages), std::nullopt);
  EXPECT_EQ(standard.asked.size(), 3U);
  EXPECT_EQ(runner.shown, (std::vector<QString>{u"dlgRead"_s}));
}

}  // namespace
}  // namespace qlt::test
