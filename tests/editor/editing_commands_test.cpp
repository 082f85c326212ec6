// The editing commands on a document window, reached as the user reaches them: parts selected
// with the mouse on the canvas, the keys of the canvas and the tools of the bar. After each
// command the canvas shows what a full repaint shows; its pictures stay in the build folder
// (tests/editor/screenshots/editing_*.png).

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "editor/bar_commands.h"
#include "editor/layout_canvas.h"
#include "editor/main_bar.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/document_window_fixture.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;

class EditingCommandsTest : public test::DocumentWindowTest {
 protected:
  void SetUp() override {
    DocumentWindowTest::SetUp();
    QGuiApplication::clipboard()->clear();
    put({test::MakePart(PartKind::kBox, QString(), 0, 500, 500, 800, 400),
         test::MakePart(PartKind::kLine, QString(), 1, 2000, 300, 600, 0)});
  }
  void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button) {
    QWidget& canvas = window().canvas();
    const QPointF at = pixel(x, y);
    QMouseEvent event(type, at, canvas.mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
  }
  void press(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseMove, x, y, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, x, y, button);
    mouse(QEvent::MouseButtonRelease, x, y, button);
    if (button == Qt::RightButton) main->bar().popup()->hide();
  }
  void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(&window().canvas(), &up);
  }
  // The canvas as it is shown, kept in the build folder, then held against a full repaint.
  void shown(const char* name) {
    const QString folder = QStringLiteral(EDITOR_SCREENSHOTS);
    QDir().mkpath(folder);
    window().canvas().image().save(folder + QStringLiteral("/editing_%1.png").arg(QLatin1String(name)));
    EXPECT_TRUE(test::MatchesFullRepaint(window())) << name;
  }
  QRectF place(int16_t n) {
    const PartsRec& part = doc().part(n);
    return QRectF(QPointF(part.dPosi_X, part.dPosi_Y), QPointF(part.dPosi_X2, part.dPosi_Y2));
  }
};

TEST_F(EditingCommandsTest, CopyPasteTurnAndDeleteFromTheCanvasAndTheBar) {
  press(900, 700);
  ASSERT_EQ(doc().selectFlag().at(0), -1);
  key(Qt::Key_C);
  key(Qt::Key_V);
  ASSERT_EQ(CountParts(doc().partList()), 3);
  EXPECT_EQ(place(2), QRectF(500, 1000, 800, 400));
  EXPECT_EQ(doc().selectFlag().at(0), 0);
  EXPECT_EQ(doc().selectFlag().at(2), -1);
  shown("pasted");

  BarToolClick(*main, QStringLiteral("miStatusRolRight"));
  EXPECT_EQ(place(2), QRectF(500, 1000, 400, 800));
  EXPECT_EQ(doc().part(2).iRotation, 90);
  shown("turned");

  // The pop-up's paste puts the copy's corner where the right button was pressed.
  press(3000, 1500, Qt::RightButton);
  BarToolClick(*main, QStringLiteral("miEditPaste_R"));
  ASSERT_EQ(CountParts(doc().partList()), 4);
  EXPECT_EQ(place(3).topLeft(), QPointF(3000, 1500));
  shown("pasted_at_pointer");

  key(Qt::Key_Delete, Qt::NoModifier);
  EXPECT_EQ(CountParts(doc().partList()), 3);
  shown("deleted");

  BarToolClick(*main, QStringLiteral("miEditUndo"));
  EXPECT_EQ(CountParts(doc().partList()), 4);
}

TEST_F(EditingCommandsTest, OrderLockAndAlignmentFromTheBar) {
  press(900, 700);
  BarToolClick(*main, QStringLiteral("miStatusBack"));
  EXPECT_EQ(doc().part(0).iOrder, 0);
  BarToolClick(*main, QStringLiteral("miStatusFront"));
  EXPECT_EQ(doc().part(0).iOrder, 1);
  main->bar().setToolChecked(QStringLiteral("miLock"), false);
  BarToolClick(*main, QStringLiteral("miLock"));
  EXPECT_EQ(doc().part(0).iLock, 1);
  BarToolClick(*main, QStringLiteral("miStatAlignLeft"));
  EXPECT_DOUBLE_EQ(doc().part(0).dPosi_X, 500);
  main->bar().setToolChecked(QStringLiteral("miLock"), true);
  BarToolClick(*main, QStringLiteral("miLock"));
  BarToolClick(*main, QStringLiteral("miStatAlignLeft"));
  EXPECT_NEAR(doc().part(0).dPosi_X, 85.04, 0.01);
  main->bar().setToolChecked(QStringLiteral("miNoPrint"), false);
  BarToolClick(*main, QStringLiteral("miNoPrint"));
  EXPECT_EQ(doc().part(0).iNoPrint, 1);
  shown("greyed_at_the_margin");
}

TEST_F(EditingCommandsTest, APictureOnTheClipboardPastesAsAnImagePart) {
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QGuiApplication::clipboard()->setImage(picture);
  key(Qt::Key_V);
  ASSERT_EQ(CountParts(doc().partList()), 3);
  EXPECT_EQ(doc().part(2).iKind, PartKind::kImage);
  EXPECT_EQ(doc().selectFlag().at(2), 0);
  shown("picture_pasted");
}

// A barcode linked to a serial number follows it through undo and redo on the canvas, as the
// preview and the print do: after an undo that puts the source's earlier number back, the
// barcode shows that number, not the one it showed before.
TEST_F(EditingCommandsTest, ABarcodeLinkedToASerialShowsItsSourcesNumberAfterUndoAndRedo) {
  PartsRec source = test::SerialNumberText(0);
  source.iLinkSource = 1;
  PartsRec linked = test::Code128Part(QStringLiteral("LINKED"), 1, 150, 600, QString(), 2);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  linked.iLinkLineCount = 1;
  put({source, linked});
  doc().editParts(UndoChoice::kNoStep, [](PartsEditor& edit) { UpdateLinkedParts(edit.records(), LinkMode::kEditing); });
  ASSERT_EQ(std::as_const(doc()).part(1).sBarLinkData, QStringLiteral("0001"));
  // A step on the source (it is moved), then its numbers go on without a step, as a print does.
  doc().editPart(0, UndoChoice::kStep, [](PartsRec& part) {
    part.dPosi_X += 100;
    SetGeometryFromSize(part);
  });
  doc().editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
    test::SetFixedLines(edit.change(0), {QStringLiteral("0013")});
    UpdateLinkedParts(edit.records(), LinkMode::kEditing);
  });
  window().RedrawLayout();
  ASSERT_EQ(doc().part(1).sBarLinkData, QStringLiteral("0013"));

  main->bar().tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditUndo"))->trigger();
  EXPECT_EQ(doc().part(0).sLine[0], QStringLiteral("0001"));
  EXPECT_EQ(doc().part(1).sBarLinkData, QStringLiteral("0001")) << "the canvas shows the source's number";
  shown("linked_after_undo");
  main->bar().tool(QStringLiteral("mnuEdit"), QStringLiteral("miEditRedo"))->trigger();
  EXPECT_EQ(doc().part(1).sBarLinkData, doc().part(0).sLine[0]);
  shown("linked_after_redo");
}

// Parts pasted together are each an edit of their own: after the paste, and after a second one
// below it, every pasted part shows its frame whole and the parts pasted before show none.
TEST_F(EditingCommandsTest, PartsPastedTogetherShowTheirFramesWhole) {
  key(Qt::Key_A);
  key(Qt::Key_C);
  key(Qt::Key_V);
  ASSERT_EQ(CountParts(doc().partList()), 4);
  EXPECT_EQ(doc().selectFlag().at(2), -1);
  EXPECT_EQ(doc().selectFlag().at(3), -1);
  shown("two_pasted");
  key(Qt::Key_V);
  ASSERT_EQ(CountParts(doc().partList()), 6);
  EXPECT_EQ(doc().selectFlag().at(2), 0);
  shown("two_pasted_again");
}

// Parts copied with a picture, pasted together: the picture is made once its part is in the
// document and drawn over the part, and the frames are drawn whole with it, with two parts and
// with seven.
TEST_F(EditingCommandsTest, PartsPastedTogetherWithAPictureShowTheirFramesWhole) {
  const struct {
    const char* what;
    std::vector<PartsRec> parts;  // beside the picture pasted from the clipboard
  } cases[] = {
      {"two", {test::MakePart(PartKind::kBox, QString(), 0, 500, 500, 800, 400)}},
      {"seven",
       {test::MakePart(PartKind::kBox, QString(), 0, 500, 500, 800, 400),
        test::MakePart(PartKind::kLine, QString(), 1, 2000, 300, 600, 0),
        test::MakePart(PartKind::kCircle, QString(), 2, 2800, 300, 400, 400),
        test::MakePart(PartKind::kBox, QString(), 3, 3400, 300, 300, 600),
        test::MakePart(PartKind::kLine, QString(), 4, 500, 1100, 0, 500),
        test::MakePart(PartKind::kCircle, QString(), 5, 1500, 1100, 300, 300)}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    QGuiApplication::clipboard()->clear();
    put(entry.parts);
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QGuiApplication::clipboard()->setImage(picture);
    key(Qt::Key_V);
    const auto copied = static_cast<int16_t>(entry.parts.size() + 1);
    ASSERT_EQ(CountParts(doc().partList()), copied);
    ASSERT_EQ(doc().part(copied - 1).iKind, PartKind::kImage);

    key(Qt::Key_A);
    key(Qt::Key_C);
    key(Qt::Key_V);
    ASSERT_EQ(CountParts(doc().partList()), 2 * copied);
    for (int16_t n = 0; n < 2 * copied; ++n) EXPECT_EQ(doc().selectFlag().at(n), n < copied ? 0 : -1) << n;
    EXPECT_EQ(doc().part(2 * copied - 1).iKind, PartKind::kImage);
    shown((std::string(entry.what) + "_pasted_with_picture").c_str());
  }
}

}  // namespace
