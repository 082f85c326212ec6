// The print-only edition's window in process: the document of the command line, File > Open
// with the write-back of the document before it, failed opens, Cancel, the end of the program
// with what it writes, and the options and About boxes of its menu.

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/document_file_reader.h"
#include "core/picture_store.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "print/widgets/print_data_grid.h"
#include "print/print_window_host.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/light/light_fixture.h"
#include "tests/support/file_bytes.h"
#include "core/page_edit.h"

namespace qlt {
namespace {

using test::kLotData;
using test::kLotPart;
using test::StoredLotData;

class LightWindowTest : public test::LightTest {
 protected:
  // Each test below calls start(...) before using c(), since c() reads the controls through
  // window.
  const PrintWindowControls& c() const { return window->controls(); }
  // The data cell of the grid's row of the part of per-print data.
  void typeLotData(const QString& data) {
    // Rows are counted from 1 up to iGridRows() inclusive. Column 1 holds the part's name and
    // column 3 its data. Every row whose name equals kLotPart gets the data, so a name that
    // appears twice is filled twice.
    PrintDataGrid& grid = window->grid();
    for (int row = 1; row <= grid.iGridRows(); ++row) {
      if (grid.cellText(1, row) == kLotPart) grid.setCellText(3, row, data);
    }
  }
};

TEST_F(LightWindowTest, TheCommandLineNamesTheDocumentEvenWithBlanksAndAMissingOneLeavesPrint) {
  const QString blanks = dir.filePath(QStringLiteral("my label.qlt"));
  ASSERT_TRUE(QFile::copy(document, blanks));
  // commands says whether the Page button and File > Print are enabled; messages lists the numbers
  // shown during the start, in order.
  struct Case {
    const char* name;
    QString commandLine;
    QString caption;
    bool commands;
    std::vector<int> messages;
  };
  const QString version = QStringLiteral("ORVANE KASTEL  Quillet Light Version 1.289");
  // A blank in the path is passed as one argument and shows whole in the caption. An empty command
  // line gives the bare version caption. A missing file gives caption "Print" with message 50, and
  // a name that is not a document gives 52.
  const Case cases[] = {
      {"document", blanks, version + QStringLiteral(" -[my label.qlt]"), true, {}},
      {"none", QString(), version, false, {}},
      {"missing", dir.filePath(QStringLiteral("gone.qlt")), QStringLiteral("Print"), false, {50}},
      {"not a document name", dir.filePath(QStringLiteral("label.txt")), QStringLiteral("Print"), false, {52}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Cleared on each row so that numbers() compares only this start's messages.
    messages.shown.clear();
    start(row.commandLine);
    EXPECT_EQ(window->windowTitle(), row.caption);
    EXPECT_EQ(c().cmdPage->isEnabled(), row.commands);
    EXPECT_EQ(c().menu.miFilePrint->isEnabled(), row.commands);
    EXPECT_TRUE(c().menu.barPrint->isVisible());
    EXPECT_EQ(messages.numbers(), row.messages);
    if (row.commandLine.isEmpty()) {
      EXPECT_EQ(window->document().pageInfo().sPriName.text(), PdfPrinter::name())
          << "a new page record for the printer the program starts with, the default one";
    }
  }
}

// A document whose printer is gone takes the printer the edition started with for new
// documents, as the editor's does, not whatever the print system's default is.
TEST_F(LightWindowTest, ADocumentWhosePrinterIsGoneTakesThePrinterTheEditionStartedWith) {
  test::AddLabelPrinter(printers);
  Document doc;
  // Open and save both return 0 on success; the document is saved naming the printer "Gone", so
  // the next start cannot find it.
  ASSERT_EQ(light::OpenDocument(doc, document), 0);
  EditPageInfo(doc, [&](PageInfo& page) { page.sPriName = u"Gone"; });
  ASSERT_EQ(light::SaveDocument(doc), 0);
  InitMessages();
  // Set before start so the window takes this printer for new documents rather than the print
  // system's default, PdfPrinter.
  newDocumentPrinter = PrinterSetup{.deviceName = QStringLiteral("Label Printer"), .paperSize = 9};
  start(document);
  EXPECT_EQ(window->document().pageInfo().sPriName.text(), QStringLiteral("Label Printer"));
  // The gone printer named, 117; then the paper that printer lacks named, 114.
  EXPECT_EQ(messages.numbers(), (std::vector<int>{-1, 117, -1, 114}));
  ASSERT_FALSE(messages.shown.empty());
  // The first recorded message is the one for the gone printer, so its text must carry the saved
  // name.
  EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("Gone"))) << messages.shown.front().text.toStdString();
}

// Where a print run's file went is told on the window's status line below its controls, until
// the next run begins.
TEST_F(LightWindowTest, WhereARunsFileWentStaysOnTheStatusLine) {
  // Set before start so the panel's text below is expected in English.
  LangFlag = 1;
  start(document);
  auto* status = window->findChild<QStatusBar*>(QStringLiteral("stsLight"));
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
  EXPECT_TRUE(window->rect().contains(status->geometry()));
  // Only direct, visible, non-window children are checked, and the status bar itself is skipped;
  // none may reach below the bar's top edge.
  for (const QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control == status || control->isWindow() || !control->isVisible()) continue;
    EXPECT_LE(control->geometry().bottom(), status->y()) << control->objectName().toStdString();
  }
  auto* panel = status->findChild<QLabel*>(QStringLiteral("stsLight(1)"));
  ASSERT_NE(panel, nullptr);
  // The report goes through CurrentPrintWindowHost(), not the window, and still lands in this
  // window's panel.
  CurrentPrintWindowHost().showPrintedFile(QStringLiteral("/home/ann/Documents/label.pdf"));
  EXPECT_EQ(panel->text(), QStringLiteral("Printed to /home/ann/Documents/label.pdf"));
  // A word of the moment on the line (a refused key) passes over it and leaves it.
  status->showMessage(QStringLiteral("a word of the moment"));
  status->clearMessage();
  EXPECT_TRUE(panel->isVisible());
  // An empty path empties the panel, as the start of the next run does.
  CurrentPrintWindowHost().showPrintedFile(QString());
  EXPECT_TRUE(panel->text().isEmpty());
}

TEST_F(LightWindowTest, OpeningLoadsTheImagePicturesAndTheGridAtOnce) {
  start(document);
  const Document& doc = window->document();
  const int16_t count = CountParts(doc.partList());
  bool image = false;
  // Parts are indexed from 0 to CountParts()-1; only image parts are checked.
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = doc.part(n);
    if (part.iKind != PartKind::kImage) continue;
    image = true;
    // Each image part already has its display picture after start, with no paint or print needed,
    // and it carries its own bytes.
    EXPECT_FALSE(doc.pictures.picture(ImageArray::kDisp, part.iImageNo).isNull());
    EXPECT_FALSE(part.embedded.isEmpty()) << "the picture the document carries";
  }
  // Keeps the loop from passing with no image part at all.
  EXPECT_TRUE(image);
  EXPECT_EQ(window->grid().cellText(3, 1), kLotData);
}

TEST_F(LightWindowTest, OpeningThroughTheMenuWritesTheOpenDocumentBackFirst) {
  const QString second = writeDocument(QStringLiteral("second.qlt"));
  start(document);
  typeLotData(QStringLiteral("LOT-7"));
  // std::nullopt makes the file box report a cancel; the write-back must still have happened
  // before the box.
  scripted.scriptAnswer(std::nullopt);  // the box cancelled
  window->PrintBarToolClick(QStringLiteral("miFileOpen"));
  EXPECT_EQ(StoredLotData(document), QStringLiteral("LOT-7"));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" -[label.qlt]")));

  scripted.scriptAnswer(second);
  // Message 120 comes before the second document loads; OK lets the open go on.
  messages.scriptAnswers({kAnswerOk});  // message 120
  window->PrintBarToolClick(QStringLiteral("miFileOpen"));
  EXPECT_EQ(messages.numbers(), std::vector<int>{120});
  EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" -[second.qlt]")));
  EXPECT_EQ(window->document().path(), second);
  EXPECT_EQ(window->grid().cellText(3, 1), kLotData);
}

TEST_F(LightWindowTest, AFailedOpenKeepsTheDocumentAndAnUnreadableFileIsNeverWrittenOver) {
  const QString unreadable = dir.filePath(QStringLiteral("broken.qlt"));
  {
    QFile file(unreadable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a label document");
  }
  struct Case {
    const char* name;
    QString chosen;
    int message;
    bool documentKept;
  };
  // A missing file (50) or a wrong extension (52) leaves the open document in place. An unreadable
  // file (51) drops it, which empties the path and disables Page.
  const Case cases[] = {
      {"missing", dir.filePath(QStringLiteral("gone.qlt")), 50, true},
      {"not a document name", dir.filePath(QStringLiteral("label.txt")), 52, true},
      {"unreadable", unreadable, 51, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Each row starts a fresh window on label.qlt, so an earlier row's failure cannot carry over.
    start(document);
    messages.shown.clear();
    scripted.scriptAnswer(row.chosen);
    messages.scriptAnswers({kAnswerOk, kAnswerOk});  // message 120, then the failure
    window->PrintBarToolClick(QStringLiteral("miFileOpen"));
    EXPECT_EQ(messages.numbers(), (std::vector<int>{120, row.message}));
    EXPECT_EQ(c().cmdPage->isEnabled(), row.documentKept);
    EXPECT_EQ(window->document().path(), row.documentKept ? document : QString());
    EXPECT_EQ(window->windowTitle().endsWith(QStringLiteral(" -[label.qlt]")), row.documentKept);
    // The bytes are taken after the failed open. The comparison therefore checks only that the
    // close, with its write-back, leaves broken.qlt as it was.
    const QByteArray before = test::FileBytes(unreadable);
    messages.scriptAnswers({kAnswerOk});  // message 119
    EXPECT_TRUE(window->close());
    EXPECT_EQ(test::FileBytes(unreadable), before);
  }
}

TEST_F(LightWindowTest, AFailedWriteBackBeforeAnotherOpenShowsMessage53) {
  QTemporaryDir gone;
  const QString path = gone.filePath(QStringLiteral("label.qlt"));
  ASSERT_TRUE(QFile::copy(document, path));
  start(path);
  // QTemporaryDir::remove deletes the folder with the copy inside, so the write-back that File >
  // Open does first cannot succeed. Only 53 is recorded.
  gone.remove();
  window->PrintBarToolClick(QStringLiteral("miFileOpen"));
  EXPECT_EQ(messages.numbers(), std::vector<int>{53});
}

// While the window is open, the document's name is given to a link to another of the user's
// files: the end writes nothing through it. The user is told and asked where to save; with the
// box cancelled, the document is not written anywhere (message 53) and the link's file is as it
// was.
TEST_F(LightWindowTest, TheEndNeverWritesTheDocumentBackThroughALinkPutInItsPlace) {
  start(document);
  typeLotData(QStringLiteral("LOT-9"));
  const QString keys = dir.filePath(QStringLiteral("authorized_keys"));
  // Marker bytes, compared after the end to show the link's target was not written.
  test::WriteBytes(keys, "ssh-ed25519 AAAA mine");
  ASSERT_TRUE(QFile::remove(document));
  // The document's path now names a symbolic link to the keys file, swapped in while the window is
  // open.
  ASSERT_TRUE(QFile::link(keys, document));
  c().cmdCancel->click();  // message 119: OK, the end
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(test::FileBytes(keys), QByteArray("ssh-ed25519 AAAA mine"));
  EXPECT_TRUE(QFileInfo(document).isSymLink());
  // Three messages in order: 119 to end, one naming the document's path, and 53 once the save box,
  // asked exactly once, comes back cancelled.
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[0].number, 119);
  EXPECT_TRUE(messages.shown[1].text.contains(document));
  EXPECT_EQ(messages.shown[2].number, 53);
  EXPECT_EQ(scripted.asked.size(), 1u);
}

TEST_F(LightWindowTest, CancelStoresTheWindowsChoicesAndTheEndWritesTheDocumentBack) {
  start(document);
  typeLotData(QStringLiteral("LOT-9"));
  // Index 0 is chosen so that a known combo text is what the stored setting must match.
  c().cmbStartY->setCurrentIndex(0);
  messages.scriptAnswers({kAnswerCancel});  // message 119: stay
  c().cmdCancel->click();
  EXPECT_TRUE(window->isVisible());
  // The first Cancel, answered Cancel at 119, still stores the start positions and display choice.
  // It leaves the document file and the Starting setting untouched.
  EXPECT_EQ(ReadSettingText(kSettingPStartT), c().cmbStartY->currentText());
  EXPECT_EQ(ReadSettingText(kSettingPStartL), c().cmbStartX->currentText());
  EXPECT_FALSE(ReadSettingText(kSettingPDisp.name).isEmpty());
  EXPECT_EQ(StoredLotData(document), kLotData) << "nothing written before the end";
  EXPECT_TRUE(ReadSettingText(kSettingStarting).isEmpty());

  // Changed between the two Cancels, so the stored "1" shows the language is read at the end and
  // not at the first Cancel.
  LangFlag = 1;
  c().cmdCancel->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(StoredLotData(document), QStringLiteral("LOT-9"));
  EXPECT_EQ(ReadSettingText(kSettingLanguage.name), QStringLiteral("1"));
  EXPECT_EQ(ReadSettingText(kSettingStarting), QStringLiteral("0"));
  // The Path setting stays empty because no document box was shown in this run.
  EXPECT_TRUE(ReadSettingText(kSettingPath).isEmpty()) << "no document box was shown";
}

TEST_F(LightWindowTest, TheEndRemembersTheFolderOfTheLastDocumentBox) {
  start(QString());
  scripted.scriptAnswer(document);
  window->PrintBarToolClick(QStringLiteral("miFileOpen"));
  ASSERT_TRUE(c().cmdPage->isEnabled());
  window->PrintBarToolClick(QStringLiteral("miFileExit"));
  // The folder is stored with a trailing slash. For example, a document at /tmp/x/label.qlt stores
  // "/tmp/x/".
  EXPECT_EQ(ReadSettingText(kSettingPath), QFileInfo(document).absolutePath() + QLatin1Char('/'));
}

TEST_F(LightWindowTest, TheOptionsSetTheLanguageFontAndTextsOfTheWindowForThisRunOnly) {
  struct Case {
    const char* name;
    int16_t languageBefore;
    int chosenLanguage;
    bool ok;
    int16_t languageAfter;
    const char* font;
    QString fileTool;
  };
  // A null font means the bars keep their fonts from before the options. The cancelled row
  // therefore expects them unchanged and the language still 0.
  const Case cases[] = {
      // The font a start in that language gives: the same before and after the options.
      {"English", 0, 1, true, 1, "Arial", QStringLiteral("File(&F)")},
      {"Japanese", 1, 0, true, 0, "ＭＳ ゴシック", QStringLiteral("ファイル(&F)")},
      {"cancelled", 0, 1, false, 0, nullptr, QStringLiteral("ファイル(&F)")},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // All three flags are reset on each row, since an earlier row with OK leaves them changed.
    LangFlag = row.languageBefore;
    UnitFlag = 0;
    CustomDlgFlag = 0;
    start(document);
    const std::vector<const QWidget*> bars{c().menu.barPrint, c().menu.mnuFile, c().menu.mnuHelp};
    std::vector<QString> fontsBefore;
    // Font families are captured before the dialog, for the cancelled row to compare against.
    for (const QWidget* bar : bars) fontsBefore.push_back(bar->font().family());
    // The script sets language, unit 1 and dialog kind 1, then presses OK or Cancel. With Cancel,
    // none of the three flags may change.
    const test::ScriptedRunner<OptionDialog> runner([&row](OptionDialog& options) {
      options.optLangage[row.chosenLanguage]->click();
      options.optUnit[1]->click();
      options.optDlg[1]->click();
      (row.ok ? options.cmdOK : options.cmdCancel)->click();
    });
    window->PrintBarToolClick(QStringLiteral("miToolOption"));
    EXPECT_EQ(runner.shown, std::vector<QString>{QStringLiteral("frmOption")});
    EXPECT_EQ(LangFlag, row.languageAfter);
    EXPECT_EQ(UnitFlag, row.ok ? 1 : 0);
    EXPECT_EQ(CustomDlgFlag, row.ok ? 1 : 0);
    EXPECT_EQ(c().menu.toolFile->text(), row.fileTool);
    for (std::size_t i = 0; i < bars.size(); ++i) {
      SCOPED_TRACE(bars[i]->objectName().toStdString());
      EXPECT_EQ(bars[i]->font().family(), row.font != nullptr ? QString::fromUtf8(row.font) : fontsBefore[i]);
      if (row.font != nullptr) {
        // The point size is checked only where the options are expected to set a font.
        EXPECT_EQ(bars[i]->font().pointSize(), 9);
      }
    }
    messages.scriptAnswers({kAnswerOk});  // message 119
    window->PrintBarToolClick(QStringLiteral("miFileExit"));
    // At the end only the language is written. The unit and dialog kind settings stay empty, so
    // they last for this run only.
    EXPECT_EQ(ReadSettingText(kSettingLanguage.name), QString::number(row.languageAfter));
    EXPECT_TRUE(ReadSettingText(kSettingUnit.name).isEmpty()) << "the unit lasts for this run";
    EXPECT_TRUE(ReadSettingText(kSettingDlg.name).isEmpty()) << "the dialog kind lasts for this run";
  }
}

TEST_F(LightWindowTest, AboutIsShownFromTheHelpMenu) {
  start(document);
  // The runner records each dialog shown; here it must be the About box alone, and the window
  // stays open after it.
  const test::ScriptedRunner<> runner;
  window->PrintBarToolClick(QStringLiteral("miHAbout"));
  EXPECT_EQ(runner.shown, std::vector<QString>{QStringLiteral("frmAbout")});
  EXPECT_TRUE(window->isVisible());
}

TEST_F(LightWindowTest, TheCustomOpenBoxStandsInForTheStandardOneWhenChosen) {
  CustomDlgFlag = 1;
  start(QString());
  const test::ScriptedRunner<> runner;  // the box cancelled
  window->PrintBarToolClick(QStringLiteral("miFileOpen"));
  // The custom box named dlgRead is shown, and the scripted standard box is never asked. With it
  // cancelled, no document loads, so Page stays disabled.
  EXPECT_EQ(runner.shown, std::vector<QString>{QStringLiteral("dlgRead")});
  EXPECT_TRUE(scripted.asked.empty());
  EXPECT_FALSE(c().cmdPage->isEnabled());
  messages.scriptAnswers({kAnswerOk});  // message 119
  window->PrintBarToolClick(QStringLiteral("miFileExit"));
  EXPECT_TRUE(ReadSettingText(kSettingPath).isEmpty()) << "the standard box was not shown";
}

}  // namespace
}  // namespace qlt
