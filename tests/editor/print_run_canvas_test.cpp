// A print run's numbers on the editor's canvas. The run moves the document's serial numbers on
// and the linked parts follow them, as one edit of the parts; the document window draws that
// edit itself, so that its canvas shows the new numbers exactly as a full repaint does.

#include <QImage>
#include <gtest/gtest.h>
#include <utility>

#include "content/linked_data.h"
#include "core/document.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "editor/layout_canvas.h"
#include "tests/editor/canvas_checks.h"
#include "tests/editor/document_window_fixture.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/support/document_parts.h"

namespace {

using namespace qlt;

class PrintRunCanvasTest : public test::DocumentWindowTest {
 protected:
  // A serial number from 0001, a barcode and a text linked to it, shown on the canvas.
  void putSerialAndLinkedParts() {
    PartsRec source = test::SerialNumberText(0);
    source.iLinkSource = 1;
    PartsRec bars = test::Code128Part(QStringLiteral("BARS"), 1, 150, 600, QString(), 2);
    PartsRec text = test::GothicTextPart(QStringLiteral("TEXT"), 2, 2500, 150, 1200, 200, QString(), 8);
    for (PartsRec* linked : {&bars, &text}) {
      linked->iDataMode = DataMode::kLinked;
      linked->sLinkName[0] = QStringLiteral("SRC");
      linked->iLinkLineCount = 1;
    }
    put({source, bars, text});
    doc().editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
      edit.keepChangedMark();
      UpdateLinkedParts(edit.records(), LinkMode::kEditing);
    });
    window().Cls();
    window().RedrawLayout();
  }
};

TEST_F(PrintRunCanvasTest, TheCanvasShowsTheNumbersARunMovedOnAsAFullRepaintDoes) {
  putSerialAndLinkedParts();
  const Document& shown = doc();
  ASSERT_EQ(shown.part(1).sBarLinkData, QStringLiteral("0001"));
  ASSERT_TRUE(shown.part(2).sLinkText.contains(QStringLiteral("0001")));
  const QImage before = window().canvas().image().copy();
  // One label a page.
  PageInfo page = doc().pageInfo();
  page.iLaNum_L = 1;
  page.iLaNum_P = 1;
  doc().setPageInfo(page);

  test::ScriptedRun run;
  run.pages = false;
  run.count = QStringLiteral("5");
  test::RecordingJobPrinter printer;
  PrintDataSet data = test::FilledPrintData(doc());
  test::StartRun(run, data, printer);
  ASSERT_TRUE(run.failures.isEmpty()) << run.failures.join(u'\n').toStdString();
  ASSERT_TRUE(printer.finished);

  EXPECT_EQ(shown.part(0).sLine[0], QStringLiteral("0006")) << "five labels used";
  EXPECT_EQ(shown.part(1).sBarLinkData, QStringLiteral("0006"));
  EXPECT_TRUE(shown.part(2).sLinkText.contains(QStringLiteral("0006"))) << shown.part(2).sLinkText.toStdString();
  EXPECT_TRUE(shown.isChanged());
  EXPECT_GT(test::DifferentPixels(before, window().canvas().image()), 0) << "the new numbers are drawn";
  EXPECT_TRUE(test::MatchesFullRepaint(window()));
}

}  // namespace
