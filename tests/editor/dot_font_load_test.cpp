// A dot-font text read from a document file is sized from its dots at its first drawing, as
// every change that moves its size has it sized: a document stores whatever size it had.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/document_file_writer.h"
#include "core/document.h"
#include "core/page_info.h"
#include "editor/document_form.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/start_app.h"
#include "tests/content/text_part_lines.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/file_bytes.h"
#include "core/page_edit.h"
#include "tests/support/scripted_file_dialogs.h"

namespace {

using namespace qlt;

class DotFontLoadTest : public test::EditorTest {
 protected:
  DotFontLoadTest() { EXPECT_TRUE(StartApp(*main, false, QString())); }

  test::ScriptedFileDialogs dialogs;
  QTemporaryDir folder;
};

TEST_F(DotFontLoadTest, ADotFontTextReadFromAFileIsSizedAtItsFirstDrawing) {
  // A document whose dot-font text holds a size its dots do not have.
  constexpr double kStoredSize = 100;
  PartsRec dots = test::MakePart(PartKind::kText, QStringLiteral("DOTS"), 0, 720, 720, kStoredSize, kStoredSize);
  dots.sFontName = QStringLiteral("Default");
  dots.iDotFont = 1;
  test::SetFixedLines(dots, {QStringLiteral("AB12")});
  DocumentForm* made = main->NewDocument(false);
  ASSERT_NE(made, nullptr);
  EditPageInfo(made->document(), [&](PageInfo& page) { page.sPriName = QStringLiteral("Label Printer"); });
  test::PutParts(made->document(), {dots});
  const QString path = folder.filePath(QStringLiteral("dots.qlt"));
  test::WriteBytes(path, EncodeDocumentRecords(made->document()));
  made->close();

  dialogs.scriptAnswer(path);
  main->bar().tool(QStringLiteral("mnuFile"), QStringLiteral("miFileOpen"))->trigger();
  DocumentForm* opened = main->currentDocument();
  ASSERT_NE(opened, nullptr);
  Document& doc = opened->document();
  const PartsRec drawn = doc.part(0);
  EXPECT_NE(drawn.dSize_W, kStoredSize);
  EXPECT_NE(drawn.dSize_H, kStoredSize);
  EXPECT_EQ(drawn.iRedraw, 0) << "sized, and no longer marked";

  // Sized again on purpose, the text keeps that size: it was its dots' at the first drawing.
  doc.refreshPart(0, [](PartsRec& part) { part.iRedraw = 1; });
  opened->RedrawLayout();
  EXPECT_DOUBLE_EQ(doc.part(0).dSize_W, drawn.dSize_W);
  EXPECT_DOUBLE_EQ(doc.part(0).dSize_H, drawn.dSize_H);
}

}  // namespace
