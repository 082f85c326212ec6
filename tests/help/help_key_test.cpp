// F1 and the Help menus of both editions open the manual in the browser (a fake here) in the
// language of the interface: F1 over the print window its page, in every other window and panel
// its own place, in a message box the place of its message; Help > Topics the contents and
// Help > Search the search page.

#include "core/widgets/help_key.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/document.h"
#include "core/help_pages.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/bar_font_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/composite_help_dialog.h"
#include "dialogs/control_code_dialog.h"
#include "dialogs/draw_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/multi_line_dialog.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/scanner_source_dialog.h"
#include "dialogs/text_dialog.h"
#include "dialogs/variable_name_prompt.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/document_form.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/document_file_dialog.h"
#include "editor/shell_dialogs/file_info_dialog.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "editor/start_app.h"
#include "light/document_dialog.h"
#include "light/light_window.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/resources.h"
#include "platform/widgets/message_box_dialog.h"
#include "print/widgets/page_setup_dialog.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_window.h"
#include "services/manual_pages.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/recording_runner.h"
#include "tests/editor/sample_paths.h"
#include "tests/help/manual_pages.h"
#include "tests/support/opened_addresses.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt::test {
namespace {

// Sends only the key press, through sendEvent, so the widget's own handling runs synchronously and
// the browser record can be read as soon as the call returns.
void PressF1(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// Starts the editor over EditorTest with a sample printer; `browser` records every address the
// help asks the browser to open, and `dialogs` answers the file boxes from a script.
class HelpKeyTest : public EditorTest {
 protected:
  HelpKeyTest() {
    AddSamplePrinter(printers);
    InitColorPalette();
    InitQrCapTable();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a constructor.
    EXPECT_TRUE(StartApp(*main, false, QString()));
    // The Japanese interface, whatever the desktop's language; the tests switch to English.
    LangFlag = 0;
  }

  // The place of the manual the browser was last asked to show ("ja/print_window.html",
  // "en/messages.html#m103"), taken from the record; empty when it was asked for none.
  QString opened() {
    // takeLast consumes the newest address, so consecutive calls read the record backwards and two
    // F1 presses are checked last one first.
    if (browser.urls.isEmpty()) return {};
    const QUrl url = browser.urls.takeLast();
    // The local file is made relative to the resources' help folder: .../help/ja/messages.html
    // with fragment m103 gives ja/messages.html#m103.
    const QString place = QDir(ResourcesFolder() + QStringLiteral("/help")).relativeFilePath(url.toLocalFile());
    return url.hasFragment() ? place + QLatin1Char('#') + url.fragment() : place;
  }

  // Triggers the main bar's tool found by its band and name, as choosing it from the menu would.
  void click(const char* band, const char* tool) {
    main->bar().tool(QLatin1String(band), QLatin1String(tool))->trigger();
  }
  void openSample() {
    // The answer is scripted before the click, because the open box is shown while the Open tool
    // runs.
    dialogs.scriptAnswer(SamplePath());
    click("mnuFile", "miFileOpen");
  }

  ScriptedFileDialogs dialogs;
  OpenedAddresses browser;
};

TEST_F(HelpKeyTest, F1OverThePrintWindowOpensItsPageAndTheHelpMenuTheContentsAndTheSearch) {
  openSample();
  RecordingRunner runner;
  // Runs while the print dialog is shown: F1 over its table in Japanese, then over the dialog
  // itself in English. The language is put back so the menu checks below start in Japanese.
  runner.script = [](QDialog& print) {
    PressF1(print.findChild<QTableWidget*>());
    LangFlag = 1;
    PressF1(&print);
    LangFlag = 0;
  };
  click("mnuFile", "miFilePrint");
  // Only the print window may have been shown, or the presses went to some other dialog.
  ASSERT_EQ(runner.shown, QStringList{QStringLiteral("frmPrint")});
  ASSERT_EQ(browser.urls.size(), 2);
  // The newest comes first: the English press, then the Japanese one.
  EXPECT_EQ(opened(), QStringLiteral("en/print_window.html"));
  EXPECT_EQ(opened(), QStringLiteral("ja/print_window.html"));

  click("mnuHelp", "miHTopics");
  EXPECT_EQ(opened(), QStringLiteral("ja/index.html"));
  // miHContents is the tool that leads to the search page.
  click("mnuHelp", "miHContents");
  EXPECT_EQ(opened(), QStringLiteral("ja/search.html"));
  LangFlag = 1;
  click("mnuHelp", "miHTopics");
  EXPECT_EQ(opened(), QStringLiteral("en/index.html"));
  EXPECT_TRUE(messages.shown.empty());
}

// The light window is built on its own, over document dialogs that use the current file dialogs;
// its tools are clicked by name through PrintBarToolClick.
TEST_F(HelpKeyTest, QuilletLightOpensItsOwnPageAndItsHelpMenuTheContentsAndTheSearch) {
  FileDialogs& boxes = CurrentFileDialogs();
  light::DocumentDialogs documents(boxes);
  light::LightWindow window(documents, {});
  PressF1(window.findChild<QTableWidget*>());
  EXPECT_EQ(opened(), QStringLiteral("ja/light.html"));
  window.PrintBarToolClick(QStringLiteral("miHTopics"));
  EXPECT_EQ(opened(), QStringLiteral("ja/index.html"));
  LangFlag = 1;
  window.PrintBarToolClick(QStringLiteral("miHContents"));
  EXPECT_EQ(opened(), QStringLiteral("en/search.html"));
}

// Each F1 is checked by consuming the address it added, and a press that opened nothing leaves
// opened() empty. The same dialog class gets a different place by the face it loaded, and a field
// of the numbering panel inside the text dialog gets the panel's place, not the dialog's.
TEST_F(HelpKeyTest, F1InAWindowOrPanelOpensItsOwnPlace) {
  openSample();
  ASSERT_NE(main->activeDocument(), nullptr);
  Document& doc = main->activeDocument()->document();
  TextPartDialog text;
  ASSERT_TRUE(text.Load(doc, -1, TextFace::kPlain));
  TextPartDialog dotFont;
  ASSERT_TRUE(dotFont.Load(doc, -1, TextFace::kDotFont));
  TextPartDialog assist;
  ASSERT_TRUE(assist.Load(doc, -1, TextFace::kGs1Assist));
  PageSetupDialog pageSetup;
  struct Case {
    const char* name;
    QWidget* widget;
    const char* place;
  } cases[] = {
      {"main window", main.get(), "ja/main_window.html"},
      {"document window", main->activeDocument(), "ja/document_window.html"},
      {"text dialog", &text, "ja/text_dialog.html"},
      {"its numbering panel", text.numbering->txtStartFig, "ja/numbering.html"},
      {"dot-font face", &dotFont, "ja/dot_font.html"},
      {"assist face", &assist, "ja/ean128_assist.html"},
      {"page set-up", &pageSetup, "ja/page_setup.html"},
  };
  for (const Case& c : cases) {
    PressF1(c.widget);
    EXPECT_EQ(opened(), QLatin1String(c.place)) << c.name;
  }
}

TEST_F(HelpKeyTest, F1InAMessageBoxOpensThePlaceOfItsMessage) {
  MessageBoxDialogSink boxes;
  const auto showWithF1 = [&boxes](int number) {
    // Queued before show(), which blocks in the box's modal loop: the timer fires inside that
    // loop, presses F1 over the box and closes it so show() returns.
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      PressF1(box);
      box->close();
    });
    MessageRequest request;
    request.number = number;
    // The text is taken with language flag 0, the Japanese interface the fixture starts with.
    request.text = MessageText(0, number);
    boxes.show(request);
  };
  showWithF1(103);
  EXPECT_EQ(opened(), QStringLiteral("ja/messages.html#m103"));
  // A number with no row of its own: -1 goes to the messages page's #other place.
  showWithF1(-1);
  EXPECT_EQ(opened(), QStringLiteral("ja/messages.html#other"));
}

TEST_F(HelpKeyTest, AMissingPageIsToldNamingItsFile) {
  // The path is built with flag 1, the English folder, matching the language set next; the message
  // must name that exact file after its first line.
  const QString missing = HelpFilePath(1, u"no_such_page.html");
  LangFlag = 1;
  EXPECT_FALSE(OpenManualPage(u"no_such_page.html"));
  EXPECT_TRUE(browser.urls.isEmpty());
  // Message 59 alone, and no address: a missing page is reported instead of being sent to the
  // browser.
  ASSERT_EQ(messages.numbers(), std::vector<int>{59});
  EXPECT_EQ(messages.shown[0].text, QStringLiteral("The help page can not be opened.\n") + missing);
}

// Builds one of each window directly and asks HelpPageOfWidget for its place. Every place must
// differ from the contents page, and in each language its page must read without error and hold
// its anchor, if it has one.
TEST_F(HelpKeyTest, EveryWindowOfTheProgramsHasItsPlaceInBothLanguages) {
  openSample();
  ASSERT_NE(main->activeDocument(), nullptr);
  Document& doc = main->activeDocument()->document();
  // Declared before `windows`, so it is destroyed after them.
  Document saved;  // what the save box is given; it outlives the windows
  std::vector<std::unique_ptr<QWidget>> windows;
  windows.push_back(std::make_unique<PrintWindow>(doc));
  windows.push_back(std::make_unique<PageSetupDialog>());
  windows.push_back(std::make_unique<PreviewWindow>(doc));
  windows.push_back(std::make_unique<BarcodePartDialog>());
  windows.push_back(std::make_unique<BarFontDialog>());
  windows.push_back(std::make_unique<CompositeHelpDialog>());
  windows.push_back(std::make_unique<Bar2DPartDialog>());
  windows.push_back(std::make_unique<LinePartDialog>());
  windows.push_back(std::make_unique<DrawPartDialog>());
  windows.push_back(std::make_unique<ImagePartDialog>());
  windows.push_back(std::make_unique<ScannerSourceDialog>());
  windows.push_back(std::make_unique<MultiLineDialog>());
  windows.push_back(std::make_unique<ControlCodeDialog>());
  windows.push_back(std::make_unique<VariableNamePrompt>());
  windows.push_back(std::make_unique<OptionDialog>(QString()));
  windows.push_back(std::make_unique<AboutDialog>());
  windows.push_back(std::make_unique<FileInfoDialog>(DocFileInfoRec{}));
  windows.push_back(std::make_unique<FileReadDialog>());
  windows.push_back(std::make_unique<FileWriteDialog>(saved));
  QList<const QWidget*> every{main.get(), main->activeDocument()};
  for (const auto& window : windows) every << window.get();
  for (const QWidget* window : every) {
    const QString place = HelpPageOfWidget(window);
    EXPECT_NE(place, kHelpContentsPage) << window->objectName().toStdString() << " has no place of its own";
    for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
      // Flag 0 is the Japanese folder, 1 the English one.
      const QString folder = HelpFolder(language == u"ja" ? 0 : 1);
      // The place is split at '#': the file to read, then the anchor, which is empty when there is
      // none.
      const ManualPage page = ReadManualPage(folder, place.section(u'#', 0, 0));
      EXPECT_TRUE(page.error.isEmpty()) << language.toStdString() << "/" << place.toStdString();
      const QString anchor = place.section(u'#', 1);
      EXPECT_TRUE(anchor.isEmpty() || page.ids.contains(anchor))
          << language.toStdString() << "/" << place.toStdString();
    }
  }
}

}  // namespace
}  // namespace qlt::test
