#include <gtest/gtest.h>

#include <vector>

#include "platform/page_printer.h"
#include "tests/support/raster_ink.h"
#include "tests/support/recording_model_sink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(PagePrinterTest, PagesGoOutInOrderAndControlTextsNeverReachThem) {
  std::vector<QImage> pages;
  test::RecordingModelSink sink;
  PagePrinter printer(QSize(30, 20), 300, 600, [&](const QImage& page) { pages.push_back(page); }, &sink);
  EXPECT_FLOAT_EQ(printer.surface().twipsPerPixelX(), 4.8f);
  EXPECT_FLOAT_EQ(printer.surface().twipsPerPixelY(), 2.4f);

  printer.surface().scaleLeft = -48;
  printer.surface().box(0, 0, 48, 24, 0);
  printer.writeControlText(kSpeedControlFont, u"2"_s);
  printer.newPage();
  printer.writeControlText(kPitchControlFont, u"500"_s);
  printer.endDoc();

  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(test::InkBox(pages[0]), QRect(QPoint(10, 0), QPoint(20, 10)));
  EXPECT_TRUE(test::InkBox(pages[1]).isEmpty());  // a new page is blank, the text is no ink
  EXPECT_EQ(printer.surface().scaleLeft, -48);    // the drawing state stays
  EXPECT_EQ(printer.fontName, u"IS_LP_CTRL"_s);
  const std::vector<ControlText> expected = {{1, u"IS_ES_CTRL"_s, u"2"_s}, {2, u"IS_LP_CTRL"_s, u"500"_s}};
  EXPECT_EQ(sink.texts, expected);
}

}  // namespace
}  // namespace qlt
