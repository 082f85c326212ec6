// Shows the page set-up dialog on the display it is given (an Xvfb server started by the
// screenshot test), takes the window's pixels from the X server and writes, for each language
// and paper state, a PNG and a JSON list of the dialog's named controls: where each lies, whether
// it is visible and whether its caption fits it.
//
//   page_setup_shot <output folder>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWindow>
#include <cstdio>

#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "platform/resources.h"
#include "print/page_setup_dialog.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"

namespace {

using namespace qlt;

// Room a push button's frame takes on either side of its text.
constexpr int kButtonPadding = 8;

// Whether a control's caption is drawn whole within it.
bool CaptionFits(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return true;
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    // Push buttons ask for a minimum width whatever their text: measure the text itself.
    return button->fontMetrics().horizontalAdvance(button->text()) + kButtonPadding <= button->width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->sizeHint().width() <= button->width();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    return frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width();
  }
  return true;
}

QJsonArray DescribeControls(const QWidget& dialog) {
  QJsonArray controls;
  for (const QWidget* control : dialog.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || control->objectName().startsWith(QStringLiteral("qt_"))) continue;
    const QPoint at = control->mapTo(&dialog, QPoint(0, 0));
    const QWidget* parent = control->parentWidget();
    QJsonObject entry;
    entry[QStringLiteral("name")] = control->objectName();
    entry[QStringLiteral("parent")] = parent == &dialog ? QString() : parent->objectName();
    entry[QStringLiteral("visible")] = control->isVisible();
    entry[QStringLiteral("x")] = at.x();
    entry[QStringLiteral("y")] = at.y();
    entry[QStringLiteral("width")] = control->width();
    entry[QStringLiteral("height")] = control->height();
    entry[QStringLiteral("fits")] = CaptionFits(control);
    entry[QStringLiteral("hint")] = control->sizeHint().width();
    controls.append(entry);
  }
  return controls;
}

bool WaitForExposure(QWindow* window) {
  QElapsedTimer waited;
  waited.start();
  while (!window->isExposed() && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  // Let the first paint reach the server.
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return window->isExposed();
}

bool Shoot(const QString& folder, int16_t language, bool userPaper) {
  ResetGlobals();
  InitMessages();
  InitDefaults();
  LangFlag = language;
  test::FakePrintSystem printers;
  printers.add(QStringLiteral("Label Printer"),
               {test::FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700, 500),
                test::FakePrintSystem::paper(QStringLiteral("User Defined Size"), 256, 0, 0)});
  printers.defaultName = QStringLiteral("Label Printer");

  InitPageInfo(0, QStringLiteral("Label Printer"), userPaper ? 256 : 9);
  PageInfo& page = PageInfos[0];
  page.iLaNum_P = 3;
  page.iLaNum_L = 2;
  page.lPosition_T = page.lPosition_L = 283;
  page.lPosiSpace_TB = page.lPosiSpace_LR = 142;
  page.bJobChk = 1;
  page.bJobCnt = 5;
  page.bOfflineChk = 1;
  page.bFunction = 1;
  page.bLabelPitch = page.bPrintSpeed = page.bPrintDensity = page.bPeelPosi = 1;
  page.iPrintDensity = 101;
  page.iPeelPosi = -15;
  page.bPaperSize = userPaper ? 1 : 0;
  page.lUserPaper_W = 8504;
  page.lUserPaper_H = 11339;

  PageSetupDialog dialog;
  dialog.Load(0);
  dialog.move(16, 16);
  dialog.show();
  if (!WaitForExposure(dialog.windowHandle())) {
    std::fprintf(stderr, "the dialog was never shown on the display\n");
    return false;
  }
  const QString stem = folder + QStringLiteral("/page_setup_") + (language == 0 ? QStringLiteral("ja") : QStringLiteral("en")) +
                       (userPaper ? QStringLiteral("_user_paper") : QStringLiteral("_paper"));
  const QRect area = dialog.geometry();
  const QPixmap shot = dialog.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (shot.isNull() || !shot.save(stem + QStringLiteral(".png"))) {
    std::fprintf(stderr, "could not take or save %s.png\n", qPrintable(stem));
    return false;
  }
  QJsonObject report;
  report[QStringLiteral("width")] = dialog.width();
  report[QStringLiteral("height")] = dialog.height();
  report[QStringLiteral("title")] = dialog.windowTitle();
  report[QStringLiteral("controls")] = DescribeControls(dialog);
  QFile json(stem + QStringLiteral(".json"));
  if (!json.open(QIODevice::WriteOnly)) return false;
  json.write(QJsonDocument(report).toJson());
  dialog.hide();
  ResetGlobals();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_setup_shot <output folder>\n");
    return 2;
  }
  qlt::UseShippedFontConfig();
  QApplication app(argc, argv);
  qlt::test::PrivateFolders settings;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (const int16_t language : {int16_t{0}, int16_t{1}}) {
    for (const bool userPaper : {false, true}) {
      if (!Shoot(folder, language, userPaper)) return 1;
    }
  }
  return 0;
}
