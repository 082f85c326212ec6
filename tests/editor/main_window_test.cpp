// The main window: new document windows in their slots, the document named on the command
// line, activation, and the workspace pointer.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QStatusTipEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/widgets/interface_language.h"
#include "editor/document_form.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/start_app.h"
#include "editor/status_panels.h"
#include "platform/screen_metrics.h"
#include "print/print_window_host.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/file_bytes.h"
#include "core/page_edit.h"

namespace {

using namespace qlt;
using namespace Qt::StringLiterals;

class MainWindowTest : public test::EditorTest {
 protected:
  MainWindowTest() { test::AddSamplePrinter(printers); }
  void start(const QString& commandLine = QString()) { ASSERT_TRUE(StartApp(*main, false, commandLine)); }
  QStringList windowTitles() const {
    QStringList titles;
    for (const QMdiSubWindow* frame : main->workspace()->subWindowList()) {
      if (frame->isVisible()) titles << frame->windowTitle();
    }
    return titles;
  }
  bool enabled(const char* band, const char* tool) const {
    return main->bar().tool(QLatin1String(band), QLatin1String(tool))->isEnabled();
  }
  // The document of the window of that number.
  Document& document(int16_t number) const { return main->documentWindow(number)->document(); }
};

// Answers the next modal dialog (the page set-up) with Cancel once it is shown.
void CancelNextDialog() {
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
}

// The menu bar, the four toolbars and the eight status panels of a shown window: each inside the
// window, none over another.
void ExpectBandsAndPanelsSideBySide(MainWindow& window) {
  // A change of font asks a panel for its new width, the panel asks the bar and the bar the
  // window: one pass for each.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QList<QRect> places;
  QStringList names = {QStringLiteral("mnuMain"), QStringLiteral("bndStandard"), QStringLiteral("bndFormText"),
                       QStringLiteral("bndInsert"), QStringLiteral("bndStatus")};
  for (const QString& name : names) {
    const QWidget* band = window.bar().band(name);
    EXPECT_TRUE(band->isVisible()) << name.toStdString();
    places << QRect(band->mapTo(&window, QPoint(0, 0)), band->size());
  }
  for (int panel = 1; panel <= StatusPanels::kPanels; ++panel) {
    const auto* label = window.findChild<QWidget*>(QStringLiteral("stsMain(%1)").arg(panel));
    ASSERT_NE(label, nullptr) << panel;
    EXPECT_TRUE(label->isVisible()) << panel;
    EXPECT_GT(label->width(), 0) << panel;
    names << label->objectName();
    places << QRect(label->mapTo(&window, QPoint(0, 0)), label->size());
  }
  for (qsizetype i = 0; i < places.size(); ++i) {
    EXPECT_TRUE(window.rect().contains(places[i])) << names[i].toStdString();
    for (qsizetype j = i + 1; j < places.size(); ++j) {
      EXPECT_FALSE(places[i].intersects(places[j])) << names[i].toStdString() << " overlaps " << names[j].toStdString();
    }
  }
}

TEST_F(MainWindowTest, TheWindowShowsTheMenuBarFourToolBarsAndEightStatusPanelsSideBySide) {
  start();
  QCoreApplication::processEvents();
  ExpectBandsAndPanelsSideBySide(*main);
}

// The interface language sets the application's font after the window is made (at start-up,
// and when the options change it), or before (a window made later): either way the status bar
// stays inside its window, the printer's panel giving up what the others need, and the window
// on its screen; each other panel is as wide as what it shows in that font.
TEST_F(MainWindowTest, TheStatusPanelsFollowTheInterfaceFontAndStayInsideTheWindow) {
  start();
  struct Case {
    int row;
    const char* what;
    int16_t language;
    bool beforeTheWindow;
  };
  const Case cases[] = {
      {1, "Japanese, on the shown window", 0, false},
      {2, "English, on the shown window", 1, false},
      {3, "Japanese, before the window is made", 0, true},
      {4, "English, before the window is made", 1, true},
  };
  // The longest texts of the resolution's panel and of a length's.
  const QString shown[] = {QStringLiteral("dpi: 600"), QStringLiteral("X: 123.45")};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.row << ": " << c.what);
    UseInterfaceLanguage(c.language);
    std::unique_ptr<MainWindow> made;
    if (c.beforeTheWindow) {
      made = std::make_unique<MainWindow>();
      made->Load(QString());
    }
    MainWindow& window = made ? *made : *main;
    window.show();
    QCoreApplication::processEvents();
    ExpectBandsAndPanelsSideBySide(window);
    EXPECT_LE(window.frameGeometry().width(), window.screen()->availableGeometry().width());
    for (int panel = 3; panel <= StatusPanels::kPanels; ++panel) {
      const auto* label = window.findChild<QWidget*>(QStringLiteral("stsMain(%1)").arg(panel));
      ASSERT_NE(label, nullptr) << panel;
      const QString& text = shown[panel == 3 ? 0 : 1];
      EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(text)) << panel;
    }
  }
}

// Window > Tile: one window above the other, each as wide as the workspace and as high as its
// share of it, also from a maximised window.
TEST_F(MainWindowTest, TileArrangesTheDocumentWindowsInBandsAcrossTheWorkspace) {
  start();
  main->show();
  for (int i = 0; i < 3; ++i) main->NewDocument(false);
  ASSERT_TRUE(main->workspace()->activeSubWindow()->isMaximized());
  main->bar().tool(QStringLiteral("mnuWindow"), QStringLiteral("miWTile"))->trigger();
  const QRect area = main->workspace()->viewport()->rect();
  const QList<QMdiSubWindow*> frames = main->workspace()->subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(frames.size(), 3);
  int top = 0;
  for (const QMdiSubWindow* frame : frames) {
    SCOPED_TRACE(frame->windowTitle().toStdString());
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry().left(), 0);
    EXPECT_EQ(frame->geometry().width(), area.width());
    EXPECT_EQ(frame->geometry().top(), top);
    EXPECT_NEAR(frame->geometry().height(), area.height() / 3.0, 1);
    top = frame->geometry().bottom() + 1;
  }
  EXPECT_EQ(top, area.height());
}

TEST_F(MainWindowTest, TenNewDocumentsTakeTheTenSlotsAndAnEleventhIsRefused) {
  start();
  for (int i = 0; i < 11; ++i) main->NewDocument(false);
  EXPECT_EQ(windowTitles().size(), 10);
  for (int slot = 0; slot < kDocumentSlots; ++slot) {
    EXPECT_EQ(main->documentWindow(static_cast<int16_t>(slot))->windowTitle(), QStringLiteral("form%1").arg(slot));
    EXPECT_EQ(main->documentWindow(static_cast<int16_t>(slot))->tag(), QString::number(slot));
  }
  EXPECT_EQ(messages.numbers(), std::vector<int>{0});
  EXPECT_TRUE(enabled("mnuFile", "miFileSaveAs"));
  EXPECT_FALSE(enabled("mnuFile", "miFileInfo")) << "a new document was never saved";
  EXPECT_EQ(document(9).fileInfo().sVersion.trimmed(), QStringLiteral("01.289"));
}

// Each window owns its document; a press on the canvas acts on that window's document, whichever
// window was made last.
TEST_F(MainWindowTest, EachWindowOwnsItsDocumentAndItsCanvasActsOnIt) {
  start();
  DocumentForm* first = main->NewDocument(false);
  DocumentForm* second = main->NewDocument(false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(&first->document(), &second->document());
  EXPECT_EQ(main->openDocuments(), (std::vector<DocumentForm*>{first, second}));
  EXPECT_EQ(main->currentDocument(), second);
  EXPECT_EQ(main->windowOf(first->document()), first);
  const PartsRec box = test::MakePart(PartKind::kBox, QString(), 0, 500, 500, 800, 500);
  test::PutParts(first->document(), {box});
  test::PutParts(second->document(), {box});
  QWidget& canvas = second->canvas();
  const QPointF at(900 / TwipsPerPixelX(), 750 / TwipsPerPixelY());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QApplication::sendEvent(&canvas, &event);
  }
  EXPECT_EQ(second->document().selectFlag()[0], -1);
  EXPECT_EQ(first->document().selectFlag()[0], 0);
}

TEST_F(MainWindowTest, ACancelledPageSetupMakesNoWindowAndFreesTheSlot) {
  start();
  CancelNextDialog();
  main->NewDocument(true);
  EXPECT_TRUE(windowTitles().isEmpty());
  EXPECT_FALSE(main->documentWindow(0)->showsOpenDocument());
  EXPECT_EQ(document(0).title(), QString());
  EXPECT_FALSE(enabled("mnuFile", "miFileSave"));
  main->NewDocument(false);
  EXPECT_EQ(windowTitles(), QStringList{QStringLiteral("form0")});
}

TEST_F(MainWindowTest, ClosingTheFirstOfTwoWindowsFreesItsSlotForTheNextNewDocument) {
  start();
  main->NewDocument(false);
  main->NewDocument(false);
  ASSERT_TRUE(main->documentWindow(0)->parentWidget()->close());
  EXPECT_FALSE(main->documentWindow(0)->showsOpenDocument());
  EXPECT_TRUE(enabled("mnuFile", "miFileSave")) << "one document is still open";
  main->NewDocument(false);
  EXPECT_EQ(main->currentDocument(), main->documentWindow(0));
  EXPECT_EQ(windowTitles().size(), 2);
  EXPECT_EQ(main->documentWindow(0)->windowTitle(), QStringLiteral("form0"));
}

TEST_F(MainWindowTest, ClosingADocumentWithPartsAsksAndTheLastOneDisablesTheTools) {
  start(test::SamplePath());
  ASSERT_GT(CountParts(document(0).partList()), 0);
  QWidget* frame = main->documentWindow(0)->parentWidget();
  messages.scriptAnswers({kAnswerCancel});
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(CountParts(document(0).partList()), 7) << "Cancel keeps the parts";
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(main->windowTitle(), MainWindowCaption()) << "no document, no name";
  EXPECT_EQ(messages.numbers(), (std::vector<int>{120, 120}));
  EXPECT_EQ(CountParts(document(0).partList()), 0);
  EXPECT_FALSE(main->documentWindow(0)->showsOpenDocument());
  EXPECT_FALSE(enabled("mnuFile", "miFileSave"));
  EXPECT_EQ(main->bar().comboText(QStringLiteral("miZoom")), QStringLiteral("100%"));
}

TEST_F(MainWindowTest, TheDocumentOnTheCommandLineOpensInSlotZero) {
  start(test::SamplePath());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(windowTitles(), QStringList{QStringLiteral("sample.qlt")});
  // The maximised document window's name stands in the main window's caption.
  EXPECT_EQ(main->windowTitle(), u"ORVANE KASTEL  Quillet Version 1.289 - [sample.qlt]"_s);
  EXPECT_EQ(document(0).path(), test::SamplePath());
  std::vector<int16_t> kinds;
  for (int16_t n = 0; n < CountParts(document(0).partList()); ++n) kinds.push_back(document(0).part(n).iKind);
  EXPECT_EQ(kinds, (std::vector<int16_t>{PartKind::kBox, PartKind::kText, PartKind::kText, PartKind::kBarcode,
                                         PartKind::kBar2D, PartKind::kBar2D, PartKind::kImage}));
  EXPECT_EQ(document(0).part(2).iNumbering, 1) << "the serial number";
  EXPECT_TRUE(enabled("mnuFile", "miFileSaveAs"));
  EXPECT_TRUE(enabled("mnuFile", "miFileInfo"));
  const QString printerPrefix = LangFlag == 1 ? u"Printer: "_s : u"プリンタ: "_s;
  EXPECT_EQ(main->status().panelText(1), printerPrefix + document(0).pageInfo().sPriName.text());
}

TEST_F(MainWindowTest, ACommandLineThatNamesNoDocumentShowsWhyAndTheWindowComesUpEmpty) {
  QTemporaryDir folder;
  test::WriteBytes(folder.filePath(QStringLiteral("notes")), "plain text");
  test::WriteBytes(folder.filePath(QStringLiteral("broken.qlt")), "not a label");
  struct Case {
    const char* name;
    QString commandLine;
    int message;
  } cases[] = {
      {"missing file", folder.filePath(QStringLiteral("missing.qlt")), 50},
      {"unreadable document", folder.filePath(QStringLiteral("broken.qlt")), 51},
      {"name without a point", folder.filePath(QStringLiteral("notes")), 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    start(c.commandLine);
    EXPECT_EQ(messages.numbers(), std::vector<int>{c.message});
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(CountParts(document(0).partList()), 0);
    main->hide();
  }
}

TEST_F(MainWindowTest, ActivationBringsTheLanguageChosenMeanwhileToTheBars) {
  start();
  LangFlag = 1;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(main.get(), &activate);
  EXPECT_EQ(main->bar().tool(QStringLiteral("mnuMain"), QStringLiteral("toolHelp"))->text(), QStringLiteral("Help(&H)"));
}

// The status bar names the file a print wrote until the next run begins, whatever that run
// comes to; a tip or a passing message over it does not take it away.
TEST_F(MainWindowTest, TheStatusBarNamesAPrintedFileUntilTheNextRunBegins) {
  start();
  LangFlag = 1;
  CurrentPrintWindowHost().showPrintedFile(QStringLiteral("/home/ann/Documents/label.pdf"));
  const QString printed = QStringLiteral("Printed to /home/ann/Documents/label.pdf");
  EXPECT_EQ(main->status().currentMessage(), printed);
  QStatusTipEvent tip{QString()};
  QApplication::sendEvent(main.get(), &tip);
  EXPECT_EQ(main->status().currentMessage(), printed) << "an empty tip of the tools";
  main->status().showMessage(QStringLiteral("a word of the moment"));
  main->status().clearMessage();
  EXPECT_EQ(main->status().currentMessage(), printed);
  CurrentPrintWindowHost().showPrintedFile(QString());
  EXPECT_TRUE(main->status().currentMessage().isEmpty());
}

// A new document takes a slot with nothing of what was read into it while no window showed it
// (parts, file, page record), and closing a window makes the next open one the active document.
TEST_F(MainWindowTest, ANewDocumentInheritsNothingAndClosingAWindowActivatesTheNext) {
  start();
  main->NewDocument(false);
  main->NewDocument(false);
  ASSERT_EQ(main->currentDocument(), main->documentWindow(1));
  QWidget* frame = main->documentWindow(1)->parentWidget();
  ASSERT_TRUE(frame->close());
  ASSERT_NE(main->activeDocument(), nullptr) << "the other window is active";
  EXPECT_EQ(main->activeDocument()->slot(), 0);
  EXPECT_EQ(main->currentDocument(), main->documentWindow(0));

  // What an open that no window showed left in the closed window's document.
  Document& left = document(1);
  PartsRec stale;
  stale.iKind = PartKind::kText;
  stale.sPartsName = u"stale"_s;
  left.adopt({stale});
  left.setPath(u"/labels/target.qlt"_s);
  EditPageInfo(left, [&](PageInfo& page) { page.iLaNum_P = 7; });
  main->NewDocument(false);
  ASSERT_EQ(main->currentDocument(), main->documentWindow(1));
  const Document& made = main->currentDocument()->document();
  EXPECT_EQ(CountParts(made.partList()), 0);
  EXPECT_TRUE(made.path().isEmpty());
  EXPECT_FALSE(made.file().has_value());
  EXPECT_EQ(made.pageInfo().iLaNum_P, 0);
  EXPECT_EQ(made.title(), u"form1"_s);
}

}  // namespace
