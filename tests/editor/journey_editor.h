#pragma once
// The editor as the journey programs start it on an X display (editor_journey.cpp,
// window_keys_journey.cpp): the program's own main window and services, driven with QTest mouse
// and key events, with screenshots of its steps; and the desktop's open and save boxes answered
// with the keys a user types.

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "core/document.h"
#include "core/parts_list.h"
#include "editor/document_form.h"
#include "editor/editor_services.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/start_app.h"
#include "platform/instance_lock.h"
#include "platform/resources.h"
#include "tests/editor/user_events.h"

namespace qlt::test {

// Tells when the canvas has had a mouse movement to a pixel.
class MoveSeen : public QObject {
 public:
  MoveSeen(QWidget& canvas, QPoint to) : canvas_(canvas), to_(to) { canvas_.installEventFilter(this); }
  ~MoveSeen() override { canvas_.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->position().toPoint() == to_) arrived = true;
    return false;
  }
  bool arrived = false;

 private:
  QWidget& canvas_;
  QPoint to_;
};

// The program as its main starts it, on the document named (none when empty); screenshots go to
// `shots` as <prefix><step>.png.
class JourneyEditor {
 public:
  JourneyEditor(QString shots, QString prefix, const QString& commandLine = {})
      : shots_(std::move(shots)), prefix_(std::move(prefix)), instance_(QStringLiteral("Quillet")), services_(main) {
    started = StartApp(main, !instance_.acquired(), commandLine);
    if (started) started = WaitUntil([this] { return main.isVisible() && main.windowHandle()->isExposed(); });
  }
  DocumentForm* document() { return main.activeDocument(); }
  // The document the tools act on; null while none is open.
  Document* current() {
    DocumentForm* window = main.currentDocument();
    return window != nullptr ? &window->document() : nullptr;
  }
  LayoutCanvas& canvas() { return document()->canvas(); }
  // The canvas pixel of a point of the label in twips at 100 %, at the window's zoom.
  QPoint pixel(double x, double y) {
    return QPoint(canvas().pixelX(canvas().atZoom(x)), canvas().pixelY(canvas().atZoom(y)));
  }

  // Menu `menu` (toolFile, toolEdit, toolInsert) of the menu bar, item `item` in it.
  void choose(const char* menu, const char* item) {
    auto* bar = qobject_cast<QMenuBar*>(main.bar().band(QStringLiteral("mnuMain")));
    QAction* top = main.bar().tool(QStringLiteral("mnuMain"), QLatin1String(menu));
    const QString band = top != nullptr && top->menu() != nullptr ? top->menu()->objectName() : QString();
    ChooseMenu(bar, top, main.bar().tool(band, QLatin1String(item)));
  }
  // A button of the tool bar `band`.
  void tool(const char* band, const char* name) {
    ClickTool(qobject_cast<QToolBar*>(main.bar().band(QLatin1String(band))),
              main.bar().tool(QLatin1String(band), QLatin1String(name)));
  }
  // Without a window manager the keyboard may stay with a window that has closed: the main window
  // is made the active one again, unless a modal window is showing.
  void activate() {
    if (QApplication::activeModalWidget() != nullptr || main.isActiveWindow()) return;
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main, 10000)) std::fprintf(stderr, "the main window was not made active\n");
  }
  // A key pressed where the editor has the keyboard: the widget with the focus, else the main
  // window.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    activate();
    QWidget* at = QApplication::focusWidget();
    QTest::keyClick(at != nullptr && at->window() == &main ? at : &main, key, modifiers);
  }

  // The mouse on the canvas, at points of the label in twips. Without a button held the
  // pointer itself moves there, and the canvas hears of it from the X server.
  void hover(QPointF at) {
    const QPoint to = pixel(at.x(), at.y());
    if (held_) {
      QTest::mouseMove(&canvas(), to);
      return;
    }
    if (QCursor::pos() == canvas().mapToGlobal(to)) moveTo(to + QPoint(1, 0));
    moveTo(to);
  }
  void press(QPointF at) {
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, pixel(at.x(), at.y()));
    held_ = true;
  }
  void release(QPointF at) {
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, pixel(at.x(), at.y()));
    held_ = false;
  }
  void click(QPointF at) {
    hover(at);
    press(at);
    release(at);
  }
  void drag(QPointF from, QPointF to) {
    hover(from);
    press(from);
    for (int step = 1; step <= 4; ++step) hover(from + (to - from) * step / 4);
    release(to);
  }
  // A click, then the second press that the window system reports as a double click.
  void doubleClick(QPointF at) {
    const QPoint p = pixel(at.x(), at.y());
    hover(at);
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, p);
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(&canvas(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, p);
  }

  void shoot(const char* step) { ShootScreen(shots_, prefix_ + QLatin1String(step)); }

  // A box of the tool bars by its tool name.
  QComboBox* box(const char* name) { return main.bar().combo(QLatin1String(name)); }
  // The windows that hold open documents.
  int openDocuments() const { return static_cast<int>(main.openDocuments().size()); }
  // Ctrl+N, and Enter in the page set-up that comes first: a new document.
  void newDocument() {
    const int before = openDocuments();
    WhenShown(QStringLiteral("frmPage"), [](QWidget& page) { QTest::keyClick(&page, Qt::Key_Return); });
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([this, before] { return openDocuments() == before + 1; })) << "no new document";
  }
  // Types the text into a box of the tool bars over what it shows, and Enter.
  void typeInto(QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    QLineEdit* edit = combo->lineEdit();
    Click(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // File > End and OK in the message that asks: the settings are written and the program
  // would leave its event loop. `answer` answers the question about changed documents that
  // follows, when one is expected.
  void end(std::function<void(QMessageBox&)> answer = {}) {
    WhenShown(QStringLiteral("QMessageBox"), [answer](QWidget& box) {
      Click(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok));
      if (!answer) return;
      WhenShown(QStringLiteral("QMessageBox"), [answer](QWidget& question) { answer(*qobject_cast<QMessageBox*>(&question)); });
    });
    choose("toolFile", "miFileExit");
    EXPECT_TRUE(WaitUntil([this] { return !main.isVisible(); })) << "the main window stayed";
  }

  bool started = false;
  MainWindow main;

 private:
  // The pointer moved to a pixel of the canvas, once the canvas has seen it come.
  void moveTo(QPoint to) {
    MoveSeen seen(canvas(), to);
    QTest::mouseMove(&canvas(), to);
    EXPECT_TRUE(WaitUntil([&seen] { return seen.arrived; })) << "the pointer never came to " << to.x() << "," << to.y();
  }

  QString shots_;
  QString prefix_;
  InstanceLock instance_;
  EditorServices services_;
  bool held_ = false;  // the left button is down
};

// The part of the document by its name; -1 when none has it.
inline int16_t PartNamed(const Document& doc, const QString& name) {
  for (int16_t n = 0; n < CountParts(doc.partList()); ++n) {
    if (doc.part(n).sPartsName == name) return n;
  }
  return -1;
}

// The middle of a part, in twips.
inline QPointF Middle(const PartsRec& part) {
  return {part.dPosi_X + part.dSize_W / 2, part.dPosi_Y + part.dSize_H / 2};
}

// Answers the next message box with its button `button`.
inline void AnswerNextBox(QMessageBox::StandardButton button) {
  WhenShown(QStringLiteral("QMessageBox"),
            [button](QWidget& box) { Click(qobject_cast<QMessageBox*>(&box)->button(button)); });
}

// Types the path into the open or save box's name and presses Enter. The file name goes in first
// and its folder in front of it, so that the text names an existing file or folder only once it
// is whole (the box selects whatever the text names while it is typed). The name typed replaces
// the text shown at once: a box left empty names its own folder, which it would select and keep
// selected where the keyboard is not in the box, taking the folder for the file chosen.
inline void TypeFileBoxPath(QWidget& box, const QString& path) {
  auto* name = Find<QLineEdit>(box, QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  Click(name);
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClicks(name, QFileInfo(path).fileName());
  QTest::keyClick(name, Qt::Key_Home);
  QTest::keyClicks(name, QFileInfo(path).absolutePath() + QLatin1Char('/'));
  QTest::keyClick(name, Qt::Key_Return);
}

// The main of a journey program: `<program> <phase> <folder> <screenshots>` runs the test of
// `suite` named after the phase ("recover_print": RecoverPrint) with the folder and the
// screenshots' folder set; `phases` names them for the usage.
inline int RunJourneyPhase(int argc, char** argv, const char* suite, const char* phases, QString& folder,
                           QString& shots) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s %s <folder> <screenshots>\n", argv[0], phases);
    return 2;
  }
  folder = QString::fromLocal8Bit(argv[2]);
  shots = QString::fromLocal8Bit(argv[3]);
  QDir().mkpath(shots);
  QString test;
  for (const QString& word : QString::fromLocal8Bit(argv[1]).split(QLatin1Char('_'))) {
    test += word.left(1).toUpper() + word.mid(1);
  }
  const QByteArray filter = "--gtest_filter=" + QByteArray(suite) + '.' + test.toLatin1();
  std::vector<char*> arguments = {argv[0], const_cast<char*>(filter.constData()), nullptr};
  int count = 2;
  ::testing::InitGoogleTest(&count, arguments.data());
  return RUN_ALL_TESTS();
}

// The main of a journey program: the program's fonts, its application, and RunJourneyPhase.
inline int JourneyMain(int argc, char** argv, const char* suite, const char* phases, QString& folder, QString& shots) {
  UseShippedFontConfig();
  QApplication app(argc, argv);
  return RunJourneyPhase(argc, argv, suite, phases, folder, shots);
}

// Don't Save in the question about changed documents.
inline void DiscardChanges(QMessageBox& question) { Click(question.button(QMessageBox::Discard)); }

// Answers the next open or save box with the path.
inline void AnswerFileBox(const QString& path) {
  WhenShown(QStringLiteral("QFileDialog"), [path](QWidget& box) { TypeFileBoxPath(box, path); });
}

}  // namespace qlt::test
