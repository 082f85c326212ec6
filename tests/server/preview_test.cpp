// The print object's preview window: the zoom entry and place it opens at, the iMag written
// back, and the bitmap it saves, which is the one the editor's preview saves for the same
// document; and a client of the library on a real X server (Xvfb), waiting in Preview2 until a
// key closes the window (the screenshot stays in the build folder, tests/server/screenshots).

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "services/document_opening.h"
#include "core/startup_defaults.h"
#include "platform/screen_metrics.h"
#include "print/widgets/preview_window.h"
#include "server/server_preview.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/editor/quillet_program.h"
#include "tests/server/server_fixture.h"
#include "tests/support/crowded_label.h"
#include "tests/support/picture_labels.h"
#include "tests/support/raster_ink.h"
#include "tests/support/required_tools.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace qlt::test {
namespace {

const QString kSample = QStringLiteral(QUILLET_SAMPLE_DOCUMENT);

// What the window showed when it opened.
struct Opened {
  int16_t zoom = 0;
  QPoint at;
};

class ServerPreviewTest : public ServerFixture {
 protected:
  // Runs every preview the way a user does: shown, then closed; `whileShown` runs in between.
  ScriptedRunner<PreviewWindow> runner{[this](PreviewWindow& preview) {
    preview.show();
    opened.push_back({preview.zoom(), preview.pos()});
    if (whileShown) whileShown(preview);
    preview.close();
  }};
  std::vector<Opened> opened;
  std::function<void(PreviewWindow&)> whileShown;
};

QPoint ScreenPixels(double left, double top) {
  return {static_cast<int>(std::lround(left / TwipsPerPixelX())), static_cast<int>(std::lround(top / TwipsPerPixelY()))};
}

TEST_F(ServerPreviewTest, TheWindowOpensAtTheChosenZoomEntryAndPlace) {
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Preview(print_, nullptr, nullptr, &result), QLT_OK);
  EXPECT_EQ(result, -1) << "no document";
  EXPECT_TRUE(runner.shown.empty());
  ASSERT_EQ(fileName(kSample), QStringLiteral("0"));

  struct Case {
    const char* name;
    std::optional<int16_t> mag;  // Preview2 with it, Preview without
    std::optional<int32_t> left;
    std::optional<int32_t> top;
    int16_t zoom;
    int16_t magAfter;
    QPoint at;
  };
  const QPoint margins = ScreenPixels(WindowMarginLeft, WindowMarginTop);
  const Case cases[] = {
      {"Preview", std::nullopt, std::nullopt, std::nullopt, 100, 0, margins},
      {"Preview at a place", std::nullopt, 1500, 3000, 100, 0, ScreenPixels(1500, 3000)},
      {"Preview2 above the list", 20, std::nullopt, std::nullopt, 25, 14, margins},
      {"Preview2 below the list", -3, std::nullopt, 600, 600, 0, QPoint(margins.x(), ScreenPixels(0, 600).y())},
      {"Preview2 within the list", 7, std::nullopt, std::nullopt, 200, 7, margins},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    opened.clear();
    const int32_t* left = row.left ? &*row.left : nullptr;
    const int32_t* top = row.top ? &*row.top : nullptr;
    int16_t mag = row.mag.value_or(0);
    result = 99;
    ASSERT_EQ(row.mag ? QltPrint_Preview2(print_, &mag, left, top, &result) : QltPrint_Preview(print_, left, top, &result),
              QLT_OK);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].zoom, row.zoom);
    EXPECT_EQ(opened[0].at, row.at);
    EXPECT_EQ(mag, row.magAfter);
  }
}

TEST_F(ServerPreviewTest, WithoutAScreenThePreviewFailsAtOnce) {
  ASSERT_EQ(fileName(kSample), QStringLiteral("0"));
  server::PreviewHasScreen = false;
  int16_t result = 99;
  int16_t mag = 3;
  EXPECT_EQ(QltPrint_Preview(print_, nullptr, nullptr, &result), QLT_E_EXCEPTION);
  QltErrorInfo error{};
  QltLastError(&error);
  EXPECT_EQ(error.number, 5);
  EXPECT_TRUE(QString::fromUtf8(error.description).contains(QStringLiteral("display"))) << error.description;
  EXPECT_EQ(QltPrint_Preview2(print_, &mag, nullptr, nullptr, &result), QLT_E_EXCEPTION);
  server::PreviewHasScreen = true;
  EXPECT_TRUE(runner.shown.empty()) << "no window was opened";
}

// A label the window cannot draw (its pictures or its symbols past what a label may hold
// together) closes the window at once, as in the programs: the call fails with the words that
// name the part, as a print of that label does, instead of answering 0.
TEST_F(ServerPreviewTest, ALabelPastItsBoundFailsThePreviewNamingThePart) {
  QTemporaryDir dir;
  const struct {
    const char* what;
    std::vector<PartsRec> parts;
    QString named;
  } labels[] = {
      {"pictures", PictureLabelParts(kFillingPictureParts + 1, SquarePicturePng(kFillingPictureSide)),
       QStringLiteral("PIC1")},
      {"symbols", CrowdedLabelParts(), QStringLiteral("DM")},
  };
  int row = 0;
  for (const auto& label : labels) {
    SCOPED_TRACE(label.what);
    const QString path = dir.filePath(QStringLiteral("label%1.qlt").arg(++row));
    ASSERT_TRUE(WriteA4Label(path, label.parts));
    ASSERT_EQ(fileName(path), QStringLiteral("0"));
    runner.shown.clear();
    int16_t result = 99;
    EXPECT_EQ(QltPrint_Preview(print_, nullptr, nullptr, &result), QLT_E_EXCEPTION);
    EXPECT_EQ(runner.shown.size(), 1u) << "the window was opened";
    QltErrorInfo error{};
    QltLastError(&error);
    EXPECT_EQ(error.number, 481);
    EXPECT_TRUE(QString::fromUtf8(error.description).contains(label.named)) << error.description;
  }
  // A label it draws answers 0 again.
  ASSERT_EQ(fileName(kSample), QStringLiteral("0"));
  int16_t result = 99;
  EXPECT_EQ(QltPrint_Preview(print_, nullptr, nullptr, &result), QLT_OK);
  EXPECT_EQ(result, 0);
}

TEST_F(ServerPreviewTest, TheSavedBitmapIsTheEditorsForTheSameDocument) {
  QTemporaryDir dir;
  ScriptedFileDialogs files;
  const QString serverBitmap = dir.filePath(QStringLiteral("server.bmp"));
  const QString editorBitmap = dir.filePath(QStringLiteral("editor.bmp"));
  whileShown = [](PreviewWindow& preview) { preview.saveClicked(); };
  files.scriptAnswer(serverBitmap);
  ASSERT_EQ(fileName(kSample), QStringLiteral("0"));
  int16_t result = 99;
  ASSERT_EQ(QltPrint_Preview(print_, nullptr, nullptr, &result), QLT_OK);

  // The editor's side: the program as it starts, and the sample opened into a document of its own.
  ResetGlobals();
  server::InitServerTables();
  Document editorDocument;
  ASSERT_EQ(OpenDocument(kSample, &editorDocument), 0);
  files.scriptAnswer(editorBitmap);
  PreviewWindow editor(editorDocument);
  runner.run(editor);

  const QImage server(serverBitmap);
  ASSERT_FALSE(server.isNull());
  EXPECT_FALSE(InkBox(server).isEmpty());
  EXPECT_EQ(server, QImage(editorBitmap));
}

TEST(ServerPreviewOnScreen, AClientWaitsInThePreviewUntilTheUserClosesIt) {
  XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());
  QUILLET_REQUIRE_TOOL(XKeyboard::problem());
  const XKeyboard x(server.display());
  const ProgramFolders folders;
  // Zoom entry 20 is held to the list's last, 14 ("25%"), which the client must get back.
  QuilletProgram client(server.display(), folders, {kSample, QStringLiteral("20"), QStringLiteral("14")},
                        QStringLiteral(SERVER_PREVIEW_CLIENT));
  const QString window = x.waitForWindow(QStringLiteral("^プレビュー$"));
  ASSERT_FALSE(window.isEmpty()) << "no preview window";
  const QImage shot = GrabScreen(server.display(), QStringLiteral(SERVER_SCREENSHOTS), QStringLiteral("server_preview.png"));
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(client.running()) << "Preview2 returned before the window closed";
  ASSERT_TRUE(x.focus(window));
  ASSERT_TRUE(x.keys({QStringLiteral("Escape")}));
  EXPECT_EQ(client.waitForExit(), 0);
}

}  // namespace
}  // namespace qlt::test
