// The print window on a small document of variable parts: its captions, the count box, the
// count options, Cancel and the close box, the preview and page set-up buttons, and closing
// during a print run.

#include <QTest>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>
#include <utility>
#include <vector>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/settings_values.h"
#include "core/widgets/up_down_buttons.h"
#include "print/print_window_host.h"
#include "print/widgets/print_data_grid.h"
#include "print/widgets/print_window.h"
#include "symbology/bar_type_names.h"
#include "tests/print/page_setup_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::FixturePart;
using test::RecordingMessageSink;

// Pages of a run go nowhere; each one first lets the test act on the window.
class PageOutput : public PrintJobOutput {
 public:
  explicit PageOutput(std::function<void()>* onPage) : onPage_(onPage) {}
  bool addPage(const QImage&) override {
    if (*onPage_) (*onPage_)();
    return true;
  }
  bool finish() override { return true; }
  void abandon() override {}
  QString errorString() const override { return {}; }

 private:
  std::function<void()>* onPage_;
};

class FakeJobPrinter : public JobPrinter {
 public:
  std::function<void()> onPage;
  QString setFontName(const PrinterSetup&, const QString& fontName) override { return fontName; }
  OpenedJob openJob(const Document&, const PrinterSetup&, const QString&) override {
    OpenedJob job;
    job.output = std::make_unique<PageOutput>(&onPage);
    job.pixels = QSize(200, 100);
    job.dpi = 360;
    return job;
  }
};

class PrintWindowTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitMessages();
    SetBarTypeNames(1);
    printers_.add(QStringLiteral("Roll"), {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700),
                                           test::FakePrintSystem::paper(QStringLiteral("Tag 50 x 30"), 300, 5000, 3000)});
    PageInfo page = doc_.pageInfo();
    page.sPriName = QStringLiteral("Roll");
    page.iPaperNo = 300;
    page.iOrientation = 1;
    page.iLaNum_P = 2;
    page.iLaNum_L = 3;
    page.lLabelSize_W = 1440;
    page.lLabelSize_H = 720;
    doc_.setPageInfo(page);
    AppendPart(doc_, FixturePart(PartKind::kBox, DataMode::kFixed, 0));
    PartsRec text = FixturePart(PartKind::kText, DataMode::kVariable, 1);
    text.iMultiLine = 0;
    text.iNumbering = 0;
    text.iLinkSource = 0;
    text.iCheckDigit = 0;
    text.sVarLine[0] = QStringLiteral("first");
    text.iVarLen[0] = 20;
    AppendPart(doc_, text);
    PartsRec code = FixturePart(PartKind::kBarcode, DataMode::kVariable, 2);
    code.iMultiLine = 0;
    code.iNumbering = 0;
    code.iLinkSource = 0;
    code.iFixLength = 0;
    code.iBarType = BarType::kCode128;  // in code set A
    code.iCode128Set = 0;
    code.sBarVarData = QStringLiteral("AB12");
    code.iBarVarInLen = 10;
    AppendPart(doc_, code);
  }

  // A window loaded for the test's document and shown.
  PrintWindow& open() {
    window_ = std::make_unique<PrintWindow>(doc_, nullptr, PrintWindowSeams{nullptr, nullptr, &printer_});
    window_->showPreview = [this](int32_t count) {
      previews_.push_back(count);
      EXPECT_EQ(window_->previewOpen(), -1);
    };
    window_->Load();
    window_->show();
    return *window_;
  }

  const PrintWindowControls& c() const { return window_->controls(); }
  PrintDataGrid& grid() { return window_->grid(); }

  static void Leave(QWidget* control) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &out);
  }

  static void Press(QWidget* control, QChar key) {
    const int code = key == QChar(8) ? int{Qt::Key_Backspace} : int{key.toUpper().unicode()};
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(control, &press);
  }

  FakeJobPrinter printer_;
  std::unique_ptr<PrintWindow> window_;
  std::vector<int32_t> previews_;
};

TEST_F(PrintWindowTest, CaptionsFollowTheLanguage) {
  struct Caption {
    const char* name;
    const char16_t* japanese;
    const char16_t* english;
  };
  const Caption captions[] = {
      {"toolFile", u"ファイル(&F)", u"File(&F)"},
      {"toolTools", u"ツール(&T)", u"Tool(&T)"},
      {"toolHelp", u"ヘルプ(&H)", u"Help(&H)"},
      {"miFileOpen", u"開く(&O)", u"Open(&O)"},
      {"miFilePageSetup", u"ページ設定...", u"Page..."},
      {"miFilePrintPreview", u"印刷プレビュー", u"Preview"},
      {"miFilePrint", u"印刷(&P)...", u"Print(&P)..."},
      {"miFileExit", u"終了(&X)", u"End(&X)"},
      {"miToolOption", u"オプション", u"Option"},
      {"miHTopics", u"トピック(&T)", u"Topics(&T)"},
      {"miHContents", u"トピックの検索", u"Search"},
      {"miHAbout", u"バージョン情報(&A)", u"About(&A)"},
      {"cmdDispChg", u"表示切替", u"Change"},
      {"cmdStart", u"印刷", u"Print"},
      {"cmdPreview", u"プレビュー", u"Preview"},
      {"cmdCancel", u"キャンセル", u"Cancel"},
      {"cmdUp", u"上へ移動", u"Up"},
      {"cmdDown", u"下へ移動", u"Down"},
      {"cmdPage", u"ページ設定", u"Page Setting"},
      {"cmdMulti", u"複数行入力", u"Multi Line"},
      {"cmbCtrlIn", u"制御コード", u"Control Code"},
      {"cmdUndo", u"データを印刷前に戻す", u"Restore Data"},
      {"cmdStop", u"印刷中止", u"Print Cancel"},
      {"framStart", u"印字開始位置", u"Print Start Position"},
      {"lblStartY", u"縦　：", u"Top   :"},
      {"lblStartX", u"横　：", u"Left  :"},
      {"lblPrint", u"使用するプリンタ :", u"Printer Name :"},
      {"lblPaper", u"選択されている用紙 :", u"Paper Size :"},
      {"framCount", u"印刷枚数", u"Pages"},
      {"lblSend", u"送信枚数　:", u"Spool Pages :"},
      {"optPage(0)", u"ページ数で指定", u"Print Pages"},
      {"optPage(1)", u"ラベル数で指定", u"Label Pages"},
      {"cmdJob", u"印刷ｼﾞｮﾌﾞ", u"Print JOB"},
  };
  for (const int16_t language : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(language);
    LangFlag = language;
    PrintWindow& window = open();
    EXPECT_EQ(window.windowTitle(), language == 0 ? QStringLiteral("印刷") : QStringLiteral("Print"));
    for (const Caption& caption : captions) {
      const QString name = QString::fromLatin1(caption.name);
      const QString expected = QString::fromUtf16(language == 0 ? caption.japanese : caption.english);
      QString shown;
      if (const auto* tool = window.findChild<QAction*>(name)) {
        shown = tool->text();
      } else if (const auto* frame = window.findChild<QGroupBox*>(name)) {
        shown = frame->title();
      } else if (const auto* button = window.findChild<QAbstractButton*>(name)) {
        shown = button->text();
      } else if (const auto* label = window.findChild<QLabel*>(name)) {
        shown = label->text();
      }
      EXPECT_EQ(shown, expected) << caption.name;
    }
    const QStringList titles = language == 0 ? QStringList{"変数名", "バイト数", "印字データ"}
                                             : QStringList{"Variable Name", "Byte", "Print Data"};
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(grid().columnTitle(col), titles[col - 1]);
    // The comment header keeps its mode in the other language.
    grid().dispChgClicked();
    window.SetPrintTexts(static_cast<int16_t>(1 - language));
    EXPECT_EQ(grid().columnTitle(2), language == 0 ? QStringLiteral("Comment") : QStringLiteral("コメント"));
    // The menu is never offered in the editor.
    EXPECT_TRUE(c().menu.barPrint->isHidden());
    window_.reset();
  }
}

// Up, Down and Change act on rows: without a part of per-print data there is none to act on.
// The grid shows the columns that have a heading; the row's part number stays the program's.
TEST_F(PrintWindowTest, TheRowButtonsWaitForRowsAndEveryShownColumnHasAHeading) {
  for (const bool variableParts : {true, false}) {
    SCOPED_TRACE(variableParts ? "parts of per-print data" : "fixed data only");
    if (!variableParts) {
      doc_.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
        for (int16_t n = 1; n < edit.count(); ++n) edit.change(n).iDataMode = DataMode::kFixed;
      });
    }
    open();
    for (QPushButton* button : grid().rowButtons()) {
      EXPECT_EQ(button->isEnabled(), variableParts) << button->objectName().toStdString();
    }
    // A run's end enables the window again, the row buttons still by the rows.
    window_->EnablePrintWindow(0);
    window_->EnablePrintWindow(-1);
    for (QPushButton* button : grid().rowButtons()) {
      EXPECT_EQ(button->isEnabled(), variableParts) << button->objectName().toStdString();
    }
    const QTableWidget* table = grid().vaSpread();
    for (int col = 0; col < table->columnCount(); ++col) {
      if (table->isColumnHidden(col)) continue;
      EXPECT_FALSE(table->horizontalHeaderItem(col)->text().isEmpty()) << "column " << col + 1;
    }
    EXPECT_TRUE(table->isColumnHidden(PrintDataSet::kPartCol - 1));
    window_.reset();
  }
}

TEST_F(PrintWindowTest, TheCountBoxTakesWholeNumbersFromOneOnly) {
  open();
  QLineEdit* count = c().txtCount;
  EXPECT_EQ(count->text(), QStringLiteral("1"));
  for (const char* text : {"0", "", "00"}) {
    count->setText(QString::fromLatin1(text));
    Leave(count);
    EXPECT_EQ(count->text(), QStringLiteral("1")) << '"' << text << '"';
  }
  count->setText(QStringLiteral("25"));
  Leave(count);
  EXPECT_EQ(count->text(), QStringLiteral("25"));

  count->clear();
  for (const QChar key : QStringLiteral("4a-Z.2")) Press(count, key);
  EXPECT_EQ(count->text(), QStringLiteral("42"));
  Press(count, QChar(8));
  EXPECT_EQ(count->text(), QStringLiteral("4"));
  // Pasted text is held to digits as typed text is.
  count->clear();
  count->insert(QStringLiteral("12ab"));
  EXPECT_EQ(count->text(), QString());

  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  count->setText(QStringLiteral("123"));
  QCoreApplication::sendEvent(count, &in);
  EXPECT_EQ(count->selectedText(), QStringLiteral("123"));

  // Enter moves on as Tab does.
  QApplication::setActiveWindow(window_.get());
  count->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(count, &enter);
  QCoreApplication::processEvents();
  EXPECT_EQ(count->text(), QStringLiteral("123"));
  EXPECT_NE(QApplication::focusWidget(), count);

  UpDownButtons* steps = c().udCount;
  count->setText(QStringLiteral("99999"));
  steps->stepUp();
  EXPECT_EQ(count->text(), QStringLiteral("99999"));
  count->setText(QStringLiteral("1"));
  steps->stepDown();
  EXPECT_EQ(count->text(), QStringLiteral("1"));
  steps->stepUp();
  EXPECT_EQ(count->text(), QStringLiteral("2"));
}

// Enter prints wherever the key has no meaning of its own: Print is the window's default button.
TEST_F(PrintWindowTest, EnterOnTheChoicesPrints) {
  open();
  EXPECT_TRUE(c().cmdStart->isDefault());
  int pages = 0;
  printer_.onPage = [&pages] { ++pages; };
  QApplication::setActiveWindow(window_.get());
  for (QWidget* control : std::initializer_list<QWidget*>{c().optPage[0], c().cmbStartY}) {
    SCOPED_TRACE(control->objectName().toStdString());
    const int before = pages;
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(pages, before + 1);
  }
}

TEST_F(PrintWindowTest, CountOptionsFollowThePageRecord) {
  EditPageInfo(doc_, [&](PageInfo& page) { page.iCountMode = 1; });
  open();
  EXPECT_TRUE(c().optPage[1]->isChecked());
  EXPECT_FALSE(c().optPage[0]->isHidden());
  EXPECT_FALSE(c().optPage[1]->isHidden());
  EXPECT_EQ(c().lblPriName->text(), QStringLiteral("Roll"));
  EXPECT_EQ(c().lblPaperName->text(), QStringLiteral("Tag 50 x 30"));
  EXPECT_EQ(grid().iGridRows(), 2);
  EXPECT_TRUE(c().cmdStart->isEnabled());
  EXPECT_TRUE(c().menu.miFilePrint->isEnabled());

  // One label a page: nothing to choose. A paper the printer lacks keeps the caption.
  EditPageInfo(doc_, [&](PageInfo& page) {
    page.iLaNum_P = 1;
    page.iLaNum_L = 1;
    page.iPaperNo = 77;
  });
  window_.reset();
  open();
  EXPECT_TRUE(c().optPage[0]->isHidden());
  EXPECT_TRUE(c().optPage[1]->isHidden());
  EXPECT_EQ(c().lblPaperName->text(), QStringLiteral("A4"));
}

TEST_F(PrintWindowTest, CancelStoresAndSavesBeforeItChecksAndClosesOnlyOnValidData) {
  test::RecordingPageSetupHost layout;
  open();
  c().cmbStartY->setCurrentIndex(85);
  c().cmbStartX->setCurrentIndex(103);
  grid().setCellText(3, 1, QStringLiteral("second"));
  grid().setCellText(3, 2, QStringLiteral("ab"));  // not in code set A
  {
    RecordingMessageSink sink;
    window_->cancelClicked();
    EXPECT_EQ(sink.numbers(), std::vector<int>{122});
  }
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(window_->stopRequested());
  EXPECT_EQ(ReadSettingText(kSettingPStartT), QStringLiteral("+1.5 mm"));
  EXPECT_EQ(ReadSettingText(kSettingPStartL), QStringLiteral("-0.3 mm"));
  EXPECT_EQ(std::as_const(doc_).part(1).sVarLine[0], QStringLiteral("second"));
  EXPECT_EQ(std::as_const(doc_).part(2).sBarVarData, QStringLiteral("ab"));
  EXPECT_TRUE(layout.calls.empty());

  // A linked barcode's picture is built again from the new data.
  PartsRec linked = FixturePart(PartKind::kBarcode, DataMode::kLinked, 3);
  linked.sBarPicData = QStringLiteral("old");
  AppendPart(doc_, linked);
  grid().setCellText(3, 2, QStringLiteral("AB"));
  RecordingMessageSink sink;
  window_->cancelClicked();
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(window_->result(), QDialog::Accepted);
  EXPECT_EQ(std::as_const(doc_).part(2).sBarVarData, QStringLiteral("AB"));
  EXPECT_TRUE(std::as_const(doc_).part(3).sBarPicData.isEmpty());
  EXPECT_EQ(layout.calls, (std::vector<std::string>{"clear", "redraw"}));
}

TEST_F(PrintWindowTest, TheCloseBoxKeepsTheDataOutOfTheParts) {
  open();
  grid().setCellText(3, 1, QStringLiteral("edited"));
  EXPECT_TRUE(window_->close());
  EXPECT_EQ(std::as_const(doc_).part(1).sVarLine[0], QStringLiteral("first"));
  EXPECT_TRUE(ReadSettingText(kSettingPStartT).isEmpty());
}

TEST_F(PrintWindowTest, PreviewShowsTheLabelCountOrTheWholeFirstPage) {
  open();
  c().optPage[1]->setChecked(true);
  c().txtCount->setText(QStringLiteral("5"));
  grid().setCellText(3, 1, QStringLiteral("shown"));
  window_->previewClicked();
  c().optPage[0]->setChecked(true);
  window_->previewClicked();
  EXPECT_EQ(previews_, (std::vector<int32_t>{5, 0}));
  EXPECT_EQ(window_->previewOpen(), 0);
  EXPECT_EQ(std::as_const(doc_).part(1).sVarLine[0], QStringLiteral("shown"));

  // Invalid data: its message, and no preview.
  grid().setCellText(3, 2, QStringLiteral("ab"));
  RecordingMessageSink sink;
  window_->previewClicked();
  EXPECT_EQ(sink.numbers(), std::vector<int>{122});
  EXPECT_EQ(previews_.size(), 2u);
}

TEST_F(PrintWindowTest, PageSettingShowsTheNewPrinterAndTheStoredCountMode) {
  open();
  std::vector<const Document*> pageSetups;
  window_->showPageSetup = [&](Document& doc) {
    pageSetups.push_back(&doc);
    EditPageInfo(doc, [&](PageInfo& page) { page.sPriName = QStringLiteral("Label"); });
  };
  c().optPage[1]->setChecked(true);
  window_->pageClicked();
  EXPECT_EQ(pageSetups, std::vector<const Document*>{&doc_});
  EXPECT_TRUE(c().optPage[0]->isChecked());
  EXPECT_EQ(c().lblPriName->text(), QStringLiteral("Label"));
  EXPECT_EQ(host_.printerStatus, std::vector<const Document*>{&doc_});
}

TEST_F(PrintWindowTest, TheWindowStaysOpenUntilARunEnds) {
  open();
  c().txtCount->setText(QStringLiteral("2"));
  std::vector<bool> openDuringRun;
  printer_.onPage = [&] {
    EXPECT_TRUE(c().cmdStop->isVisible());
    EXPECT_FALSE(c().cmdCancel->isEnabled());
    window_->close();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window_.get(), &escape);
    openDuringRun.push_back(window_->isVisible() && !window_->stopRequested());
  };
  RecordingMessageSink sink;
  window_->startClicked();
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(openDuringRun, (std::vector<bool>{true, true}));
  EXPECT_EQ(c().lblSendCnt->text(), QStringLiteral("2"));
  EXPECT_FALSE(c().cmdStop->isVisible());
  EXPECT_TRUE(c().cmdCancel->isEnabled());
  // Idle again, the close box works.
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(window_->stopRequested());
}

// The stop button reaches the run under way, which ends after the page it is on; with no run
// under way there is nothing to stop, and nothing for the program's end to wait for.
TEST_F(PrintWindowTest, TheStopButtonEndsTheRunAfterItsPage) {
  open();
  c().txtCount->setText(QStringLiteral("4"));
  EXPECT_FALSE(window_->stopRun());
  int taken = 0;
  printer_.onPage = [&] {
    // Page 1 goes to the printer as page 2 begins.
    if (++taken == 1) QTest::mouseClick(c().cmdStop, Qt::LeftButton);
  };
  RecordingMessageSink sink;
  window_->startClicked();
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(taken, 2) << "page 2 was finished, no page 3 begun";
  EXPECT_EQ(c().lblSendCnt->text(), QStringLiteral("2"));
  EXPECT_FALSE(window_->stopRun());
}

// A stored JAN-13 part of three digits (an old document's) makes no symbol: Start stops with the
// error that names the part, nothing counts as sent and the grid keeps what was typed.
TEST_F(PrintWindowTest, StartWithAStoredBarcodeThatMakesNoSymbolStopsNamingThePart) {
  PartsRec jan = FixturePart(PartKind::kBarcode, DataMode::kFixed, 3);
  jan.sPartsName = QStringLiteral("JAN123");
  jan.iNoPrint = 0;
  jan.iNumbering = 0;
  jan.iLinkSource = 0;
  jan.iBarType = BarType::kJan13;
  jan.dNarrow = 2;
  jan.dBarHeight = 300;
  jan.sBarData = QStringLiteral("123");
  AppendPart(doc_, jan);
  LangFlag = 1;
  open();
  grid().data().setCellText(3, 1, QStringLiteral("typed"));
  c().txtCount->setText(QStringLiteral("2"));
  int pages = 0;
  printer_.onPage = [&pages] { ++pages; };
  RecordingMessageSink sink;
  // What the window tells of printed files: a run that begins takes back the file of an earlier
  // one, and a failed one names none.
  struct ToldFiles : PrintWindowHost {
    void showPrintedFile(const QString& path) override { told << path; }
    QStringList told;
  } host;
  PrintWindowHost* previous = SetPrintWindowHost(&host);
  window_->startClicked();
  SetPrintWindowHost(previous);
  EXPECT_EQ(host.told, QStringList{QString()});
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, QStringLiteral("The picture of part \"JAN123\" could not be made: the data takes 12 "
                                                "digits (13 with the check digit); 3 given."));
  EXPECT_EQ(sink.shown[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(c().lblSendCnt->text(), QStringLiteral("0")) << "no page went out";
  EXPECT_EQ(grid().data().cellText(3, 1), QStringLiteral("typed"));
}
}  // namespace
}  // namespace qlt
