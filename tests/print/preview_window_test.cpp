#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <utility>

#include "content/numbering.h"
#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "platform/message_box.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/scrolling_viewport.h"
#include "render/preview_page_renderer.h"
#include "tests/content/recording_text_engine.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::FakePrintSystem;

constexpr int16_t kLabelPaper = 300;  // 100 x 60 mm, 3 mm margins
constexpr double kTwipsPerPixel = 15;

int Pixels(double twips) { return ToInt32(twips / kTwipsPerPixel); }

bool IsBlue(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu; }

// The test's document on the 100 x 60 mm paper of a 300-dpi printer: 2 x 2 labels of 1440 x 720
// twips from (300, 300) with gaps of 150, a serial number on each. The screen is 320 x 240
// pixels, so the window (95 % x 90 % of it) scrolls the sheet at 100 %.
class PreviewWindowTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    test::FakePrinter& printer = *printers_.find(u"Label"_s);
    printer.dpi = 300;
    printer.papers = {FakePrintSystem::paper(u"Label 100 x 60"_s, kLabelPaper, 10000, 6000, 300),
                      FakePrintSystem::paper(u"User"_s, 256, 0, 0)};
    printer.defaultPaper = kLabelPaper;
    InitScreenMetrics(240 * 15, 320 * 15);
    PageInfo page = doc_.pageInfo();
    page.sPriName = u"Label";
    page.iPaperNo = kLabelPaper;
    page.iOrientation = 1;
    test::SetLabelGrid(page, 2, 2, 1440, 720, 300, 150);
    doc_.setPageInfo(page);
    test::AppendPart(doc_, test::SerialNumberText(0));
  }

  template <typename Control>
  static Control* control(const PreviewWindow& window, const QString& name) {
    Control* found = window.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static void open(PreviewWindow& window) {
    window.show();
    QApplication::processEvents();
  }
  // The cells of the drawn page outlined in blue.
  static int outlinedCells(const QImage& page) {
    int outlined = 0;
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 2; ++column) {
        const int top = Pixels(300 + 870 * row);
        const int left = Pixels(300 + 1590 * column);
        bool blue = false;
        for (int x = left; x < left + Pixels(1440) && !blue; ++x) blue = IsBlue(page, x, top);
        outlined += blue ? 1 : 0;
      }
    }
    return outlined;
  }
};

// The list holds the 15 steps with "100%" chosen. Each step scales the sheet and the printable
// area, centred on it, by its percent: "25%" and "600%" exactly by 0.25 and 6.
TEST_F(PreviewWindowTest, ZoomStepsScaleTheSheetAndItsMargins) {
  LangFlag = 1;
  PreviewWindow window(doc_);
  open(window);
  EXPECT_EQ(window.objectName(), u"frmPreview"_s);
  EXPECT_EQ(window.windowTitle(), u"Preview"_s);
  EXPECT_EQ(control<QPushButton>(window, u"cmdCancel"_s)->text(), u"Close"_s);
  EXPECT_EQ(control<QPushButton>(window, u"cmdSave"_s)->text(), u"Save Preview"_s);
  EXPECT_EQ(window.size(), QSize(304, 216));  // 95 % and 90 % of the screen

  auto* mag = control<QComboBox>(window, u"cmbMag"_s);
  const std::vector<int16_t> steps = {600, 500, 450, 400, 350, 300, 250, 200, 175, 150, 125, 100, 75, 50, 25};
  ASSERT_EQ(mag->count(), 15);
  EXPECT_EQ(mag->currentIndex(), 11);
  const PreviewGeometry base = window.zoomGeometry();
  EXPECT_EQ(base.paper, QSizeF(5669, 3402));  // 100 x 60 mm in whole twips
  EXPECT_NEAR(base.printable.width(), 5329.1, 0.5);  // 94 x 54 mm
  EXPECT_NEAR(base.printable.height(), 3061.4, 0.5);

  auto* paper = control<QWidget>(window, u"PicPaper"_s);
  auto* layout = control<QWidget>(window, u"piclayout"_s);
  for (int index = 0; index < mag->count(); ++index) {
    const double z = steps[static_cast<std::size_t>(index)];
    SCOPED_TRACE(z);
    EXPECT_EQ(mag->itemText(index), u"%1%"_s.arg(z));
    mag->setCurrentIndex(index);
    const PreviewGeometry at = window.zoomGeometry();
    EXPECT_DOUBLE_EQ(at.paper.width(), base.paper.width() * z / 100);
    EXPECT_NEAR(at.printable.height(), base.printable.height() * z / 100, 1e-6);
    EXPECT_NEAR(at.printable.left(), base.printable.left() * z / 100, 1e-6);
    // The labels are laid out over the whole sheet, from its corner, as they are printed.
    EXPECT_EQ(paper->geometry(), QRect(0, 0, Pixels(at.paper.width()), Pixels(at.paper.height())));
    EXPECT_EQ(layout->geometry(), paper->geometry());
    EXPECT_EQ(window.page().size(), layout->size());
    if (z == 25 || z == 600) {
      EXPECT_EQ(at.paper, base.paper * (z / 100));
    }
  }
  EXPECT_EQ(window.zoomBusy(), 0);
}

// From "100%" to "200%" the scroll positions double, so the same place stays in view. A window
// too small for the viewport leaves its height alone.
TEST_F(PreviewWindowTest, DoublingTheZoomDoublesTheScrollPositions) {
  PreviewWindow window(doc_);
  open(window);
  auto* view = control<ScrollingViewport>(window, u"viewLayout"_s);
  ASSERT_TRUE(view->isVisible());
  // The window's size with its frame, less 100 twips across and 390 down.
  const QRect frame = window.frameGeometry();
  EXPECT_EQ(view->geometry(), QRect(0, 28, frame.width() - 7, frame.height() - 26 - 28));
  view->setScrollLeft(40);
  view->setScrollTop(30);
  ASSERT_EQ(view->scrollLeft(), 40);
  ASSERT_EQ(view->scrollTop(), 30);
  control<QComboBox>(window, u"cmbMag"_s)->setCurrentIndex(7);  // 200%
  EXPECT_EQ(window.zoom(), 200);
  EXPECT_EQ(view->scrollLeft(), 80);
  EXPECT_EQ(view->scrollTop(), 60);
  EXPECT_EQ(view->virtualSize(), QSize(Pixels(2 * 5669 + 100), Pixels(2 * 3402 + 100)));

  const int height = view->height();
  window.resize(200, 1);
  QApplication::processEvents();
  ASSERT_LT(window.frameGeometry().height(), 26 + 28);
  EXPECT_EQ(view->height(), height);
  EXPECT_EQ(view->width(), window.frameGeometry().width() - 7);
}

// A wheel notch moves the sheet by a useful step, and Page Down and Page Up by what is seen,
// wherever the keyboard is in the window.
TEST_F(PreviewWindowTest, TheWheelAndPageKeysScrollTheSheet) {
  PreviewWindow window(doc_);
  open(window);
  auto* view = control<ScrollingViewport>(window, u"viewLayout"_s);
  control<QComboBox>(window, u"cmbMag"_s)->setCurrentIndex(7);  // 200%: the sheet scrolls both ways
  ASSERT_EQ(view->scrollTop(), 0);
  QWheelEvent notch(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view->viewport(), &notch);
  const int notchStep = view->scrollTop();
  EXPECT_GE(notchStep, view->viewport()->height() / 10) << "a notch moves a tenth of the view or more";
  EXPECT_LT(notchStep, view->viewport()->height()) << "and less than all of it";

  // The keyboard in the zoom list, which would take the keys for itself.
  auto* zoomList = control<QComboBox>(window, u"cmbMag"_s);
  QApplication::setActiveWindow(&window);
  zoomList->setFocus();
  const int page = view->verticalScrollBar()->pageStep();
  const int bottom = view->verticalScrollBar()->maximum();
  QTest::keyClick(zoomList, Qt::Key_PageDown);
  EXPECT_EQ(window.zoom(), 200) << "the key is not the zoom list's";
  const int down = view->scrollTop();
  EXPECT_EQ(down, std::min(notchStep + page, bottom));
  QTest::keyClick(zoomList, Qt::Key_PageUp);
  EXPECT_EQ(view->scrollTop(), std::max(0, down - page));
}

// The arrow by the 180-degree turn and the orientation; none for an orientation of neither.
TEST_F(PreviewWindowTest, ArrowShowsThePrintDirection) {
  struct Case {
    int16_t reversal;
    int16_t orientation;
    int arrow;
  };
  for (const Case c : {Case{0, 1, 0}, Case{0, 2, 1}, Case{1, 1, 2}, Case{1, 2, 3}, Case{1, 0, -1}}) {
    SCOPED_TRACE(c.arrow);
    EditPageInfo(doc_, [&](PageInfo& page) {
      page.iReversal = c.reversal;
      page.iOrientation = c.orientation;
    });
    PreviewWindow window(doc_);
    open(window);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(control<QLabel>(window, u"picOrient(%1)"_s.arg(i))->isVisible(), i == c.arrow) << i;
    }
    window.reject();
  }
}

// Opening sets up the document's printer with its paper and orientation; a printer that is not
// installed gives way to the default one. The user paper takes its user size when one is set.
TEST_F(PreviewWindowTest, OpeningUsesTheDocumentsPaperOnTheDefaultPrinterWhenItsOwnIsGone) {
  printers_.add(u"Office"_s, {FakePrintSystem::paper(u"A4"_s, 9, 21000, 29700)});
  PageInfo page = doc_.pageInfo();
  page.sPriName = u"Gone";
  page.iPaperNo = 256;
  page.iOrientation = 2;
  page.bPaperSize = 1;
  page.lUserPaper_W = 4500;
  page.lUserPaper_H = 3000;
  doc_.setPageInfo(page);
  PreviewWindow window(doc_);
  open(window);
  window.reject();
  EXPECT_EQ(window.printer().deviceName, u"Label"_s);
  EXPECT_EQ(window.printer().paperSize, 256);
  EXPECT_EQ(window.printer().orientation, 2);
  EXPECT_EQ(window.zoomGeometry().paper, QSizeF(4500, 3000));
}

// A count of 3 on the 2 x 2 page shows three labels, each with its own number; the numbers
// come back after every drawing, and closing sets the count back to 0.
TEST_F(PreviewWindowTest, LabelCountShowsThatManyAndClosingClearsIt) {
  test::RecordingTextEngine engine;
  PreviewWindow window(doc_);
  window.plPrintCnt = 3;
  open(window);
  EXPECT_EQ(outlinedCells(window.page()), 3);
  QStringList texts;
  for (const test::DrawnLine& line : engine.drawn) texts << line.text;
  EXPECT_EQ(texts, QStringList({u"0001"_s, u"0002"_s, u"0003"_s}));
  EXPECT_EQ(std::as_const(doc_).part(0).sLine[0], u"0001"_s);

  // Repainting shows the page drawn; it draws nothing anew.
  engine.drawn.clear();
  window.repaint();
  EXPECT_TRUE(engine.drawn.empty());

  window.reject();
  EXPECT_EQ(window.plPrintCnt, 0);
  PreviewWindow later(doc_);
  open(later);
  EXPECT_EQ(outlinedCells(later.page()), 4);
  EXPECT_EQ(std::as_const(doc_).part(0).sLine[0], u"0001"_s);
}

// Save asks for a bitmap file: cancelled it writes and draws nothing, a path that cannot be
// written shows message 53, and a good one gets label 1 at the zoom, the numbers back after.
TEST_F(PreviewWindowTest, SaveWritesLabelOneAtTheZoom) {
  PreviewWindow window(doc_);
  open(window);
  control<QComboBox>(window, u"cmbMag"_s)->setCurrentIndex(7);  // 200%
  QTemporaryDir folder;
  test::ScriptedFileDialogs dialogs;
  test::RecordingMessageSink messages;
  test::RecordingTextEngine engine;

  dialogs.scriptAnswer(std::nullopt);
  window.saveClicked();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_TRUE(dialogs.asked[0].save);
  EXPECT_EQ(dialogs.asked[0].request.filter, u"Bitmap(*.bmp)|*.bmp"_s);
  EXPECT_EQ(dialogs.asked[0].request.fileName, QString());
  EXPECT_EQ(dialogs.asked[0].request.flags, 4);
  EXPECT_TRUE(engine.drawn.empty());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());

  dialogs.scriptAnswer(folder.filePath(u"missing/label.bmp"_s));
  window.saveClicked();
  EXPECT_EQ(messages.numbers(), std::vector<int>({53}));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());

  const QString path = folder.filePath(u"label.bmp"_s);
  dialogs.scriptAnswer(path);
  window.saveClicked();
  EXPECT_EQ(messages.numbers().size(), 1u);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(2) == "BM");
  EXPECT_EQ(QImage(path).size(), QSize(Pixels(2 * 1440), Pixels(2 * 720)));
  EXPECT_EQ(std::as_const(doc_).part(0).sLine[0], u"0001"_s);
  EXPECT_TRUE(window.isVisible());
}

// A stored JAN-13 part of three digits makes no symbol: the preview shows the error that names
// the part and why instead of a label without it, and closes.
TEST_F(PreviewWindowTest, ABarcodeThatMakesNoSymbolStopsThePreviewNamingThePart) {
  PartsRec jan = test::MakePart(PartKind::kBarcode, u"JAN123"_s, 1, 100, 100, 0, 0);
  jan.iBarType = BarType::kJan13;
  jan.dNarrow = 2;
  jan.dBarHeight = 300;
  jan.sBarData = u"123"_s;
  test::AppendPart(doc_, jan);
  test::RecordingMessageSink messages;
  PreviewWindow window(doc_);
  open(window);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, u"部品「JAN123」の画像を作成できません。データは 12 桁（検査数字を付けて 13 桁）です（3 桁あります）。"_s);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible()) << "the preview ended";
  EXPECT_EQ(window.result(), QDialog::Rejected);

  // The bitmap of label 1 is refused the same way, and no file is written.
  QTemporaryDir folder;
  EXPECT_FALSE(SavePreviewBitmap(doc_, folder.filePath(u"label.bmp"_s), 100));
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
}  // namespace
}  // namespace qlt
