// Start-up and shut-down of the editor, in process: the refusals, the printer checks, the
// settings read at start and written at the end, and the document named on the command line.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <cups/cups.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/settings_values.h"
#include "editor/document_form.h"
#include "editor/main_bar.h"
#include "editor/shut_down.h"
#include "editor/splash_window.h"
#include "editor/start_app.h"
#include "platform/installed_print_system.h"
#include "platform/settings_store.h"
#include "platform/window_search.h"
#include "platform/work_folder.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/fifo_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"
#include "tests/support/scheduler_front.h"

namespace {

using namespace qlt;

// Fixture for start-up and exit: each test writes the stored settings it needs, then calls
// StartApp on the base's main window and checks the flags, the window and the messages recorded by
// the base, whose list some tests clear between cases.
class StartAppTest : public test::EditorTest {
 protected:
  // Returns a tool's caption, found on the main bar by band and tool name, so a test can compare
  // it with the text of the language chosen at start.
  QString caption(const char* band, const char* tool) const {
    return main->bar().tool(QLatin1String(band), QLatin1String(tool))->text();
  }
  // Writes the language, dialog and unit settings as text before start, so StartApp reads them
  // into LangFlag, CustomDlgFlag and UnitFlag; "0" and "1" are the only values the tests pass.
  void setSettings(const char* language, const char* dlg, const char* unit) {
    WriteSettingText(kSettingLanguage.name, QLatin1String(language));
    WriteSettingText(kSettingDlg.name, QLatin1String(dlg));
    WriteSettingText(kSettingUnit.name, QLatin1String(unit));
  }
  // Starts with the given language stored, together with the own dialogs and inches, and checks
  // the File menu caption, the font box text and the bar's font family.
  void expectStartIn(const char* language, const char16_t* fileMenu, const char16_t* fontBox, const char16_t* barFont);
};

// With no settings file every flag takes its default: the language from the desktop locale, unit 0
// and the common dialogs.
TEST_F(StartAppTest, WithoutSettingsTheEditorStartsInTheDesktopsLanguageWithMillimetresAndTheCommonDialogs) {
  ASSERT_FALSE(QFileInfo::exists(SettingsStore::filePath()));
  ASSERT_TRUE(StartApp(*main, false, QString()));
  EXPECT_EQ(LangFlag, DesktopLanguage(QLocale::system()));
  EXPECT_EQ(UnitFlag, 0);
  EXPECT_EQ(CustomDlgFlag, 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), QStringLiteral("ORVANE KASTEL  Quillet Version 1.289"));
  EXPECT_EQ(main->bar().comboText(QStringLiteral("miZoom")), QStringLiteral("100%"));
  EXPECT_EQ(main->bar().combo(QStringLiteral("miZoom"))->count(), 15);
  EXPECT_EQ(main->bar().comboText(QStringLiteral("miFontSize")), QStringLiteral("10"));
  EXPECT_FALSE(main->bar().tool(QStringLiteral("mnuFile"), QStringLiteral("miFileSaveAs"))->isEnabled());
  EXPECT_EQ(main->newDocumentPrinter().deviceName, QStringLiteral("Label Printer"));
  EXPECT_TRUE(QFileInfo(WorkFolder::path()).isDir());
  // Settings are written only at exit, so a start without a settings file must leave none behind.
  EXPECT_FALSE(QFileInfo::exists(SettingsStore::filePath())) << "start-up writes no setting";
}

// A FIFO where the settings file should be would hold the program for ever: it is neither read
// nor written, the editor starts on its defaults and says so once, in the desktop's language.
TEST_F(StartAppTest, ASettingsFileThatIsNotARegularFileIsToldAndTheDefaultsUsed) {
  // The settings folder must exist before the FIFO can be made at the settings path.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsStore::filePath()).path()));
  const test::FifoFile fifo(SettingsStore::filePath());
  ASSERT_TRUE(fifo.made());
  ASSERT_TRUE(StartApp(*main, false, QString()));
  EXPECT_EQ(LangFlag, DesktopLanguage(QLocale::system()));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, QStringLiteral("ORVANE KASTEL  Quillet"));
  EXPECT_TRUE(messages.shown[0].text.contains(SettingsStore::filePath()));
  // The notice is in whichever language the desktop gave, so the expected phrase is picked by
  // LangFlag.
  EXPECT_TRUE(messages.shown[0].text.contains(LangFlag == 1 ? QStringLiteral("default settings")
                                                            : QStringLiteral("既定の設定")));
  // A write after start must not open the FIFO either; readerWaited stays false only if the store
  // also refuses to write to a file that is not a regular one.
  WriteSettingText(kSettingUnit.name, QStringLiteral("1"));
  EXPECT_FALSE(fifo.readerWaited());
}

TEST_F(StartAppTest, TheDesktopsLocaleGivesJapaneseOrElseEnglish) {
  struct Case {
    const char* locale;
    int16_t language;
  } cases[] = {{"ja_JP", 0}, {"ja", 0}, {"en_US", 1}, {"en_GB", 1}, {"de_DE", 1}, {"zh_CN", 1}, {"C", 1}};
  // Only a Japanese locale, with or without a country, gives 0; every other locale in the table,
  // "C" among them, gives 1.
  for (const Case& c : cases) EXPECT_EQ(DesktopLanguage(QLocale(QLatin1String(c.locale))), c.language) << c.locale;
}

// A stored language wins over the desktop's, and with it come its menus, its font box and the
// menus' font, the same font at every start.
void StartAppTest::expectStartIn(const char* language, const char16_t* fileMenu, const char16_t* fontBox,
                                 const char16_t* barFont) {
  // The dialog and unit settings are fixed at "1", so both language cases also check that the own
  // dialogs and inches come from storage.
  setSettings(language, "1", "1");
  ASSERT_TRUE(StartApp(*main, false, QString()));
  // The stored text "0" or "1" converts to the short value LangFlag must then hold.
  EXPECT_EQ(LangFlag, QByteArray(language).toShort());
  EXPECT_EQ(UnitFlag, 1);
  EXPECT_EQ(CustomDlgFlag, 1);
  EXPECT_EQ(caption("mnuMain", "toolFile"), QString::fromUtf16(fileMenu));
  EXPECT_EQ(main->bar().comboText(QStringLiteral("miFont")), QString::fromUtf16(fontBox));
  EXPECT_EQ(main->bar().band(QStringLiteral("mnuFile"))->font().family(), QString::fromUtf16(barFont));
  // The bar's point size is 9 whichever language chose the family.
  EXPECT_EQ(main->bar().band(QStringLiteral("mnuFile"))->font().pointSize(), 9);
}

TEST_F(StartAppTest, StoredSettingsChooseEnglishInchesAndTheOwnDialogs) {
  expectStartIn("1", u"File(&F)", u"Times New Roman", u"Arial");
}

TEST_F(StartAppTest, StoredSettingsChooseJapaneseInchesAndTheOwnDialogs) {
  expectStartIn("0", u"ファイル(&F)", u"ＭＳ ゴシック", u"ＭＳ ゴシック");
}

TEST_F(StartAppTest, ASecondStartOrAnOpenEditionWindowIsRefusedInTheStoredLanguage) {
  struct Case {
    const char* name;
    const char* language;
    bool previousInstance;
    const char* publishedCaption;  // a main window open elsewhere
    const char16_t* title;
    const char16_t* text;
  } cases[] = {
      {"second start, Japanese", "0", true, nullptr, u"ｴﾗｰ", u"Quillet は既に起動されています。"},
      {"second start, English", "1", true, nullptr, u"Error", u"Quillet is already started."},
      {"print-only edition open, Japanese", "0", false, "ORVANE KASTEL  Quillet Light Version 1.289", u"ｴﾗｰ",
       u"Quillet を起動できません。"},
      {"editor window open, English", "1", false, "ORVANE KASTEL  Quillet Version 1.289", u"Error",
       u"Can't run the Quillet"},
  };
  // Each case clears the recorded messages and rewrites the language, so the refusal is checked in
  // that case's language.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    setSettings(c.language, "0", "0");
    // The published caption lives only through one pass of the loop, so a caption never carries
    // over into the next case.
    PublishedCaption other;
    if (c.publishedCaption != nullptr) other.publish(QLatin1String(c.publishedCaption));
    // A refusal returns false, shows exactly one Stop message and leaves the main window hidden.
    EXPECT_FALSE(StartApp(*main, c.previousInstance, QString()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, QString::fromUtf16(c.title));
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf16(c.text));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(main->isVisible());
  }
}

TEST_F(StartAppTest, AWindowWhoseCaptionOnlyResemblesTheEditionsDoesNotBlock) {
  PublishedCaption other;
  // The caption differs from the edition's only by a missing blank, and the start still succeeds,
  // so only the exact caption blocks it.
  other.publish(QStringLiteral("ORVANE KASTEL Quillet"));  // one blank
  EXPECT_TRUE(StartApp(*main, false, QString()));
}

TEST_F(StartAppTest, AnUnusablePrinterGivesWayToTheFirstInstalledPrinterThatWorks) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, bool>> printers;  // name, usable, in the system's order
    const char* defaultPrinter;
    bool starts;
    std::vector<int> messageNumbers;
    const char* current;
  } cases[] = {
      {"default usable", {{"A", true}, {"B", true}}, "B", true, {}, "B"},
      {"default unusable, the second works", {{"A", false}, {"B", true}}, "A", true, {134}, "B"},
      {"the first listed fails too", {{"A", false}, {"B", true}, {"C", false}}, "C", true, {134}, "B"},
      {"none usable", {{"A", false}, {"B", false}}, "A", false, {134, 4}, ""},
      {"no printer installed", {}, "", false, {1}, ""},
  };
  // Trace of "the first listed fails too": the default C is unusable, so message 134 is shown; the
  // search then goes in the system's order, passes over A without a message and takes B. With none
  // usable, 134 is followed by 4 and the start fails; with none installed, only message 1 is
  // shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Globals are reset in each case so the printer chosen in the previous case does not carry
    // over.
    ResetGlobals();
    messages.shown.clear();
    test::FakePrintSystem system;
    for (const auto& [name, usable] : c.printers) {
      test::AddLabelPrinter(system, QLatin1String(name));
      system.find(QLatin1String(name))->capabilitiesReadable = usable;
    }
    system.defaultName = QLatin1String(c.defaultPrinter);
    EXPECT_EQ(StartApp(*main, false, QString()), c.starts);
    EXPECT_EQ(messages.numbers(), c.messageNumbers);
    EXPECT_EQ(main->isVisible(), c.starts);
    if (c.starts) {
      EXPECT_EQ(main->newDocumentPrinter().deviceName, QLatin1String(c.current));
    }
    // The window is hidden so the next case's visibility check starts from a hidden window.
    main->hide();
  }
}

// The printer list and default come from a private scheduler, whose default queue's attributes
// come as a flood that is refused (tests/support/scheduler_front.h): message 134 names the
// refusal and the server, and the editor starts on the built-in PDF printer.
TEST_F(StartAppTest, AFloodedAnswerAboutTheDefaultPrinterIsNamedWithMessage134) {
  test::PrivateCupsd cupsd;
  QUILLET_REQUIRE_TOOL(cupsd.failure());
  // Creates a queue that prints to /dev/null and makes it the default, so start-up asks the
  // scheduler for that queue's attributes.
  ASSERT_TRUE(cupsd.run(QStringLiteral("lpadmin"), {"-p", "Flooded", "-E", "-v", "file:///dev/null"}) &&
              cupsd.run(QStringLiteral("lpadmin"), {"-d", "Flooded"}))
      << cupsd.lastOutput().toStdString();
  // The front sits between the client and the private scheduler and floods the answer to the
  // printer-attributes request.
  test::SchedulerFront front(cupsd.socket());
  ASSERT_TRUE(front.failure().isEmpty()) << front.failure().toStdString();
  front.floodPrinterAttributes();
  // Points the CUPS client library at the front's socket; setting nullptr afterwards returns later
  // tests to the default server.
  cupsSetServer(front.socket().toLocal8Bit().constData());
  InstalledPrintSystem installed;
  // Installs the real print system for this start only; the previous one is restored right after
  // StartApp, before any check can fail and return early.
  PrintSystem* const previous = SetPrintSystem(&installed);
  setSettings("1", "0", "0");

  EXPECT_TRUE(StartApp(*main, false, QString()));
  SetPrintSystem(previous);
  cupsSetServer(nullptr);
  EXPECT_EQ(messages.numbers(), std::vector<int>{134});
  ASSERT_EQ(messages.shown.size(), 1u);
  const QString& text = messages.shown[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Usually, a problem is in the printer to be used.\n")) &&
              text.contains(QStringLiteral("answered more than 50000 distinct names and values")) &&
              text.contains(front.socket()) && text.contains(QStringLiteral("\"Flooded\"")))
      << text.toStdString();
  // The flooded queue is the only one, so the editor falls back to the built-in PDF printer.
  EXPECT_EQ(main->newDocumentPrinter().deviceName, PdfPrinter::name());
}

TEST_F(StartAppTest, TheSplashWindowClosesItselfOnItsSecondTick) {
  SplashWindow splash;
  auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 1000);
  splash.show();
  // Timeout is invoked directly rather than waiting the 1000 ms; the first tick leaves the splash
  // up and the second closes it, accepted.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_TRUE(splash.isVisible());
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST_F(StartAppTest, ExitWithCancelKeepsRunningAndChangesNoFile) {
  setSettings("1", "0", "1");
  ASSERT_TRUE(StartApp(*main, false, QString()));
  // The flags are changed after start, so any write of the settings at exit would make the file's
  // bytes differ.
  LangFlag = 0;
  UnitFlag = 0;
  const QByteArray settingsBefore = test::FileBytes(SettingsStore::filePath());
  messages.scriptAnswers({kAnswerCancel});
  // Cancelling the exit question, message 119, keeps the window open and the work folder in place,
  // and leaves the settings file byte for byte as it was.
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(messages.numbers(), std::vector<int>{119});
  EXPECT_EQ(test::FileBytes(SettingsStore::filePath()), settingsBefore);
  EXPECT_TRUE(QFileInfo(WorkFolder::path()).isDir());
}

TEST_F(StartAppTest, ExitWritesTheSettingsAndRemovesTheWorkFolder) {
  struct Case {
    const char* name;
    bool current;
    const char* docPath;
    const char* path;  // the Path setting afterwards
  } cases[] = {
      {"current document with a path", true, "/labels/box.qlt", "/labels/"},
      {"current document never saved", true, "", "/kept/"},
      {"no document is current", false, "", "/kept/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case stores "/kept/" as the Path setting and sets all three flags to 1 before exit.
    WriteSettingText(kSettingPath, QStringLiteral("/kept/"));
    LangFlag = 1;
    CustomDlgFlag = 1;
    UnitFlag = 1;
    // The end takes the folder of the current document.
    Document current;
    current.setPath(QLatin1String(c.docPath));
    // The work folder's path is read before exit, so the final check looks at the folder that exit
    // removes.
    const QString work = WorkFolder::path();
    // The exit runs with no open windows, and with the current document or none.
    ASSERT_TRUE(QueryUnload({}, c.current ? &current : nullptr, {}));
    EXPECT_EQ(ReadSettingText(kSettingLanguage.name), QStringLiteral("1"));
    EXPECT_EQ(ReadSettingText(kSettingDlg.name), QStringLiteral("1"));
    EXPECT_EQ(ReadSettingText(kSettingUnit.name), QStringLiteral("1"));
    // A saved current document gives its folder with a trailing slash, e.g. "/labels/box.qlt"
    // gives "/labels/"; a document with an empty path, or no current document, leaves "/kept/".
    EXPECT_EQ(ReadSettingText(kSettingPath), QLatin1String(c.path));
    EXPECT_FALSE(QFileInfo::exists(work));
  }
}

}  // namespace
