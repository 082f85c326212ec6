#include "tests/support/dialog_shot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "platform/resources.h"
#include "tests/support/private_folders.h"
#include "tests/support/test_services.h"

namespace qlt::test {
namespace {

// Room a push button's frame takes on either side of its text.
constexpr int kShotButtonPadding = 8;

// Whether a control's caption is drawn whole within it.
bool CaptionFits(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return true;
    const QRect room = label->contentsRect();
    if (label->wordWrap() || label->text().contains(u'\n')) {
      // Text on several lines: the lines it takes, wrapped as the label wraps them, fit.
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
      return needed.width() <= room.width() && needed.height() <= room.height();
    }
    return label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    // Push buttons ask for a minimum width whatever their text: measure the text itself.
    return button->fontMetrics().horizontalAdvance(button->text()) + kShotButtonPadding <= button->width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->sizeHint().width() <= button->width();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    return frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width();
  }
  return true;
}

// The named child widgets of the window (Qt's own inner widgets left out).
QJsonArray DescribeControls(const QWidget& window) {
  QJsonArray controls;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || control->objectName().startsWith(QStringLiteral("qt_"))) continue;
    const QPoint at = control->mapTo(&window, QPoint(0, 0));
    const QWidget* parent = control->parentWidget();
    QJsonObject entry;
    entry[QStringLiteral("name")] = control->objectName();
    entry[QStringLiteral("parent")] = parent == &window ? QString() : parent->objectName();
    entry[QStringLiteral("visible")] = control->isVisible();
    entry[QStringLiteral("x")] = at.x();
    entry[QStringLiteral("y")] = at.y();
    entry[QStringLiteral("width")] = control->width();
    entry[QStringLiteral("height")] = control->height();
    entry[QStringLiteral("fits")] = CaptionFits(control);
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* status = qobject_cast<const QStatusBar*>(control);
    entry[QStringLiteral("blank")] = (label != nullptr && label->text().isEmpty() && label->frameShape() == QFrame::NoFrame) ||
                                     (status != nullptr && status->currentMessage().isEmpty());
    entry[QStringLiteral("hint")] = control->sizeHint().width();
    controls.append(entry);
  }
  return controls;
}

bool WriteShot(const QWidget& window, const QString& stem) {
  const QRect area = window.geometry();
  const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (shot.isNull() || !shot.save(stem + QStringLiteral(".png"))) return false;
  QJsonObject report;
  report[QStringLiteral("width")] = window.width();
  report[QStringLiteral("height")] = window.height();
  report[QStringLiteral("title")] = window.windowTitle();
  report[QStringLiteral("controls")] = DescribeControls(window);
  QFile json(stem + QStringLiteral(".json"));
  return json.open(QIODevice::WriteOnly) && json.write(QJsonDocument(report).toJson()) > 0;
}

}  // namespace

bool WaitForExposure(QWindow* window) {
  QElapsedTimer waited;
  waited.start();
  while (!window->isExposed() && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return window->isExposed();
}

bool ShowForShot(QWidget& window) {
  window.show();
  if (WaitForExposure(window.windowHandle())) return true;
  std::fprintf(stderr, "the window was never shown on the display\n");
  return false;
}

bool SaveDialogShot(const QWidget& window, const QString& stem) {
  if (WriteShot(window, stem)) return true;
  std::fprintf(stderr, "could not take or save %s\n", qPrintable(stem));
  return false;
}

bool ShootWindow(QWidget& window, const QString& stem) {
  window.move(16, 16);
  if (!ShowForShot(window) || !SaveDialogShot(window, stem)) return false;
  window.hide();
  return true;
}

int ShotProgramMain(int argc, char** argv, const std::function<bool(const QString& folder)>& shoot) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n",
                 argc > 0 ? qPrintable(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()) : "shot");
    return 2;
  }
  UseShippedFontConfig();
  QApplication app(argc, argv);
  InstallTestServices();
  PrivateFolders settings;
  return shoot(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

}  // namespace qlt::test
