#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "core/globals.h"
#include "core/page_layout_preview.h"
#include "core/printer_query.h"
#include "tests/support/fake_page_setup_form.h"
#include "tests/support/fake_print_system.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

class PageLayoutPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    // A4 with 10 mm margins all round: a printable area of 190 x 277 mm.
    system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700, 1000),
                           FakePrintSystem::paper("User Defined Size", 256, 0, 0)});
    system_.defaultName = QStringLiteral("Office");
    form_.printerSetup = PrinterWithDefaultPaper(QStringLiteral("Office"));
    SetPrinterPaper(form_.printerSetup, 9);
    form_.boxes = {{PageBox::txtLWidth, "50"},   {PageBox::txtLHeight, "25"},  {PageBox::txtPoTop, "15"},
                   {PageBox::txtPoLeft, "15"},   {PageBox::txtPoTBSpace, "15"}, {PageBox::txtPoLRSpace, "15"},
                   {PageBox::txtLaNum_L, "2"},   {PageBox::txtLaNum_P, "3"}};
  }
  void TearDown() override { ResetGlobals(); }

  std::vector<QLineF> Lines() const {
    std::vector<QLineF> lines;
    for (const test::RecordedLine& recorded : form_.preview.lines()) lines.push_back(recorded.line);
    return lines;
  }

  // The four edges of a cell in drawing order.
  static std::vector<QLineF> Cell(double x, double y, double w, double h) {
    return {QLineF(x, y, x + w, y), QLineF(x, y, x, y + h), QLineF(x, y + h, x + w, y + h),
            QLineF(x + w, y, x + w, y + h)};
  }

  FakePrintSystem system_;
  test::FakePageSetupForm form_;
};

TEST_F(PageLayoutPreviewTest, SixCellsOnThePaperAtFullScale) {
  DrawPageLayout(form_);
  // Labels are placed from the paper's corner: the whole A4 sheet, 210 x 297 mm = 11906 x 16838
  // twips, at 0.15.
  ASSERT_TRUE(form_.placed.has_value());
  const QRectF expected((4000 - 1785.9) / 2, (3315 - 2525.7) / 2, 1785.9, 2525.7);
  EXPECT_NEAR(form_.placed->left(), expected.left(), 1e-6);
  EXPECT_NEAR(form_.placed->top(), expected.top(), 1e-6);
  EXPECT_NEAR(form_.placed->width(), expected.width(), 1e-6);
  EXPECT_NEAR(form_.placed->height(), expected.height(), 1e-6);

  // Label 50 x 25 mm = 425 x 213 scaled; position and gaps 15 mm = 128.
  std::vector<QLineF> expectedLines;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      for (const QLineF& line : Cell(128 + column * 553, 128 + row * 341, 425, 213)) expectedLines.push_back(line);
    }
  }
  EXPECT_EQ(Lines(), expectedLines);
  for (const test::RecordedLine& recorded : form_.preview.lines()) {
    EXPECT_EQ(recorded.pen.color(), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(recorded.pen.widthF(), 0.0);
    EXPECT_FALSE(recorded.antialiased);
  }
  EXPECT_TRUE(form_.captions.isEmpty());  // captions of a listed paper are the dialog's own
}

TEST_F(PageLayoutPreviewTest, ATallSheetHalvesTheScale) {
  form_.paper = 256;  // the user size, 200 x 400 mm
  form_.userSizeCheck = 1;
  form_.boxes[PageBox::txtPWidth] = "200";
  form_.boxes[PageBox::txtPHeight] = "400";
  form_.boxes[PageBox::txtLaNum_L] = "1";
  form_.boxes[PageBox::txtLaNum_P] = "1";
  DrawPageLayout(form_);
  EXPECT_EQ(form_.captions.value(PageCaption::lblPWidth), "200");
  EXPECT_EQ(form_.captions.value(PageCaption::lblPWidth2), "200");
  EXPECT_EQ(form_.captions.value(PageCaption::lblPHeight), "400");
  EXPECT_EQ(form_.captions.value(PageCaption::lblPHeight2), "400");
  // 11339 x 22677 twips: 3401.55 high at 0.15, more than 3315 - 50.
  ASSERT_TRUE(form_.placed.has_value());
  EXPECT_NEAR(form_.placed->width(), 11339 * 0.15 / 2, 1e-6);
  EXPECT_NEAR(form_.placed->height(), 22677 * 0.15 / 2, 1e-6);
  EXPECT_EQ(Lines(), Cell(64, 64, 212.5, 106.5));
}

TEST_F(PageLayoutPreviewTest, AUserPaperWithoutItsSizeIsOneLabel) {
  form_.paper = 256;
  form_.userSizeCheck = 0;
  form_.boxes[PageBox::txtPoTop] = "5";
  form_.boxes[PageBox::txtPoLeft] = "5";
  DrawPageLayout(form_);
  EXPECT_EQ(form_.captions.value(PageCaption::lblPWidth2), "50");
  EXPECT_EQ(form_.captions.value(PageCaption::lblPHeight2), "25");
  // 425 / 0.15 = 2833 and 213 / 0.15 = 1420 twips of sheet.
  EXPECT_NEAR(form_.placed->width(), 2833 * 0.15, 1e-6);
  EXPECT_NEAR(form_.placed->height(), 1420 * 0.15, 1e-6);
  // The first cell starts at the offset and runs past the sheet; the next one is not drawn.
  EXPECT_EQ(Lines(), Cell(43, 43, 425, 213));
}

TEST_F(PageLayoutPreviewTest, RowsAreDrawnUntilTwiceTheSheetHeight) {
  form_.boxes[PageBox::txtPoTop] = "0";
  form_.boxes[PageBox::txtPoTBSpace] = "0";
  form_.boxes[PageBox::txtLaNum_L] = "1";
  form_.boxes[PageBox::txtLaNum_P] = "30";
  DrawPageLayout(form_);
  // Rows of 213 fit while (i + 1) x 213 <= 2 x 2525.7: 23 rows.
  EXPECT_EQ(Lines().size(), 23u * 4);
  EXPECT_EQ(Lines().back(), QLineF(128 + 425, 22 * 213, 128 + 425, 23 * 213));

  form_.boxes[PageBox::txtLaNum_L] = "0";
  DrawPageLayout(form_);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace qlt
