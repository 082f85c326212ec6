#pragma once
// What a user does to the editor's windows on an X display, as QTest mouse and key events:
// menus and tool buttons clicked, boxes typed into, choices picked from lists, modal windows
// answered from the event loop they run, and pictures of the screen taken from the X server.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/wait_until.h"

namespace qlt::test {

inline constexpr int kPatienceMs = static_cast<int>(kPatience.count());

// The screen as the X server shows it once the last paint has reached it (two grabs a round of
// events apart agree), written to `folder`/`name`.png.
inline void ShootScreen(const QString& folder, const QString& name) {
  QPixmap screen;
  EXPECT_TRUE(WaitUntil([&screen] {
    QCoreApplication::processEvents();
    const QPixmap again = QGuiApplication::primaryScreen()->grabWindow(0);
    const bool settled = !screen.isNull() && again.toImage() == screen.toImage();
    screen = again;
    return settled;
  })) << "the screen never settled";
  EXPECT_TRUE(screen.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

// Whether `window` is the one called `name`: its objectName, or its class for the windows
// Qt makes (QFileDialog, QMessageBox).
inline bool Called(const QWidget& window, const QString& name) {
  return window.objectName() == name || QLatin1String(window.metaObject()->className()) == name;
}

// Once the modal window `name` is shown, gives it the keyboard and runs `act` on it from the
// event loop the window runs. A window that never comes is a failure.
inline void WhenShown(const QString& name, std::function<void(QWidget&)> act) {
  auto* timer = new QTimer;
  auto* waited = new QElapsedTimer;
  waited->start();
  timer->setInterval(50);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, name, act = std::move(act)] {
    QWidget* window = QApplication::activeModalWidget();
    const bool shown = window != nullptr && window->isVisible() && Called(*window, name);
    if (!shown && waited->elapsed() < 2 * kPatienceMs) return;
    timer->stop();
    timer->deleteLater();
    delete waited;
    if (!shown) {
      ADD_FAILURE() << "the window " << name.toStdString() << " never came";
      return;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 10000)) {
      // Without a window manager the server may leave the focus where it was; the events
      // below go to their controls all the same.
      std::fprintf(stderr, "%s was not made the active window\n", qPrintable(name));
    }
    act(*window);
  });
  timer->start();
}

// A modal window that nothing answers stays open at most so long: it fails the test and is
// closed, so that a run never hangs on an unexpected message.
class ModalWatch {
 public:
  explicit ModalWatch(QString shots) : shots_(std::move(shots)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
    timer_.start(500);
  }

 private:
  void check() {
    QWidget* window = QApplication::activeModalWidget();
    if (window != watched_) {
      watched_ = window;
      since_.start();
      return;
    }
    const auto* box = qobject_cast<QMessageBox*>(window);
    // Messages are answered at once when they are expected.
    if (window == nullptr || since_.elapsed() < (box != nullptr ? 15000 : 3 * kPatienceMs)) return;
    ShootScreen(shots_, QStringLiteral("journey_unanswered"));
    // The box's text goes in on its own: GCC 12 at -O3 takes " " + std::string for an
    // overlapping copy (-Wrestrict).
    ADD_FAILURE() << "nothing answered " << window->objectName().toStdString() << " "
                  << window->metaObject()->className() << (box != nullptr ? " " : "")
                  << (box != nullptr ? box->text().toStdString() : std::string());
    window->close();
  }

  QString shots_;
  QTimer timer_;
  QWidget* watched_ = nullptr;
  QElapsedTimer since_;
};

template <typename Control>
Control* Find(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << window.objectName().toStdString() << " has no " << name.toStdString();
  return control;
}

// Brings the page of a tabbed window that holds the control to the front by clicking its tab.
inline void Reveal(QWidget* control) {
  for (QWidget* page = control; page != nullptr && !control->isVisible(); page = page->parentWidget()) {
    QWidget* stack = page->parentWidget();
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs == nullptr || tabs->indexOf(page) < 0) continue;
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(page)).center());
    WaitUntil([page] { return page->isVisible(); }, std::chrono::seconds(10));
    // A page shown for the first time lays its controls out only now: a click aimed before
    // would land where they were never drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
}

// A click with the left button at the point (its middle when none is given), on the tab of
// its page first when that page is not in front.
inline void Click(QWidget* control, QPoint at = {}) {
  ASSERT_NE(control, nullptr);
  Reveal(control);
  ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
  QTest::mouseClick(control, Qt::LeftButton, {}, at.isNull() ? control->rect().center() : at);
}

// A click on the box of a check box or a choice button (where its mark is).
inline void ClickMark(QWidget* button) {
  ASSERT_NE(button, nullptr);
  Click(button, QPoint(6, button->height() / 2));
}

// Sets a check box to `on` by clicking it when it is not so already.
inline void SetChecked(QCheckBox* box, bool on) {
  ASSERT_NE(box, nullptr);
  if (box->isChecked() != on) ClickMark(box);
  EXPECT_EQ(box->isChecked(), on) << box->objectName().toStdString();
}

// Clicks into the box and takes away what it holds, selected from its end to its start with
// the keys (some boxes take no Ctrl+A).
inline void Empty(QLineEdit* box) {
  ASSERT_NE(box, nullptr);
  Click(box);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
}

// Clicks into the box and types the text over what it held.
inline void TypeInto(QLineEdit* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  Empty(box);
  QTest::keyClicks(box, text);
  EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
}
inline void TypeInto(const QWidget& window, const QString& name, const QString& text) {
  TypeInto(Find<QLineEdit>(window, name), text);
}

// Opens the list of the combo box and clicks the entry that reads `text`.
inline void Pick(QComboBox* combo, const QString& text) {
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << combo->objectName().toStdString() << " has no " << text.toStdString();
  Click(combo);
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); })) << "the list never opened";
  const QModelIndex entry = list->model()->index(index, combo->modelColumn(), list->rootIndex());
  list->scrollTo(entry);
  // The list ignores a click as quick as a double click's second one after it opened: click
  // until it takes one and closes.
  const QPoint at = list->visualRect(entry).center();
  QTest::mouseMove(list->viewport(), at);
  ASSERT_TRUE(WaitUntil([list, at] {
    if (list->isVisible()) QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    return !list->isVisible();
  }));
  EXPECT_EQ(combo->currentText(), text);
}

// Clicks the menu bar's menu `menu` and in it the item `item`.
inline void ChooseMenu(QMenuBar* bar, QAction* menu, QAction* item) {
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
  QMenu* list = menu->menu();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); })) << "the menu never opened";
  ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
  QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(item).center());
}

// Clicks the button of the tool bar that stands for `tool`.
inline void ClickTool(QToolBar* bar, QAction* tool) {
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(tool, nullptr);
  Click(bar->widgetForAction(tool));
}

}  // namespace qlt::test
