// A symbol larger than any picture may be (platform/picture/picture_limits.h), or whose 1D
// layout would overflow, is refused on every path that draws it, before any memory is asked for
// its picture: the printer's page stops with the picture error naming the part, the preview
// window and the open box's thumbnail leave it out with the same error, and the dialogs' check
// refuses it. The same part at the sizes a label takes draws on every path.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "core/globals.h"
#include "core/page_info.h"
#include "render/file_preview.h"
#include "render/part_drawing_check.h"
#include "render/preview_page_renderer.h"
#include "render/print_error_texts.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_reading.h"
#include "tests/support/document_writing.h"
#include "tests/support/raster_ink.h"
#include "tests/support/oversized_symbols.h"
#include "core/page_edit.h"

namespace qlt {
namespace {

constexpr int kDpi = 300;

class OversizedSymbolsTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPrinterDpi(kDpi);
    EditPageInfo(doc_, [](PageInfo& page) { test::SetLabelGrid(page, 1, 1, 4320, 2880, 0, 0); });
  }
};

TEST_F(OversizedSymbolsTest, EveryPathRefusesThemWithThePictureError) {
  const std::vector<test::OversizedSymbol> symbols = test::OversizedSymbols();
  for (std::size_t row = 0; row < symbols.size(); ++row) {
    for (const bool fitting : {false, true}) {
      SCOPED_TRACE(testing::Message() << "row " << row << " (" << symbols[row].name << ")"
                                      << (fitting ? " at a label's sizes" : ""));
      const PartsRec& part = fitting ? symbols[row].fitting : symbols[row].part;
      test::EditPart(doc_, 0, [](PartsRec& p) { p = BlankPartsRec; });
      test::AppendPart(doc_, part);
      const QString error = fitting ? QString() : PictureErrorText(part, 0);

      PagePrinter printer(QSize(600, 400), kDpi, kDpi, [](const QImage&) {});
      EXPECT_EQ(test::PrintPage(doc_, printer, 1).error.value_or(QString()), error) << "the printer's page";
      QString previewError;
      SavePreview(doc_, 100, &previewError);
      EXPECT_EQ(previewError, error) << "the preview window";
      QImage thumbnail(200, 200, QImage::Format_RGB32);
      thumbnail.fill(Qt::white);
      EXPECT_EQ(DrawFilePreview(doc_, thumbnail, FilePreviewPercent(3000, doc_.pageInfo())), fitting ? 0 : -1)
          << "the open box";
      EXPECT_EQ(!PartDrawingError(part, kDpi).has_value(), fitting) << "the dialogs' check";
    }
  }
}

// 2D codes placed beyond what a float holds (a stored X of -1e39 or 1e39 twips) lie off every
// page: printed from the stored document they leave nothing, and the rest of the page prints.
TEST_F(OversizedSymbolsTest, TwoDCodesPlacedBeyondAFloatPrintNothingAndTheRestPrints) {
  QTemporaryDir dir;
  for (const double x : {-1e39, 1e39}) {
    for (const int16_t kind : {int16_t{3}, int16_t{5}}) {  // DataMatrix, PDF417
      SCOPED_TRACE(testing::Message() << "kind " << kind << " at x " << x);
      PartsRec code = test::OversizedSymbols().front().fitting;
      code.iBar2DKind = kind;
      code.dPosi_X = x;
      SetGeometryFromSize(code);
      Document stored;
      stored.setPageInfo(doc_.pageInfo());
      test::PutParts(stored, {code, test::FilledBox(QStringLiteral("BOX"), 1, 1440, 1440, 480, 480)});
      stored.setPath(dir.filePath(QStringLiteral("far.qlt")));
      ASSERT_EQ(test::WriteToItsPath(stored), std::optional<int16_t>(0));
      Document opened;
      ASSERT_EQ(test::OpenAsTheProgramsDo(opened, stored.path()), 0);
      ASSERT_EQ(opened.part(0).dPosi_X, x);
      PagePrinter printer(QSize(600, 400), kDpi, kDpi, [](const QImage&) {});
      EXPECT_EQ(test::PrintPage(opened, printer, 1).error, std::nullopt);
      // The box alone: 480 twips a side at 300 dpi, from its corner at 1 inch.
      const QRect ink = test::DarkBox(printer.surface().image());
      EXPECT_LE((ink.topLeft() - QPoint(300, 300)).manhattanLength(), 2);
      EXPECT_LE((ink.bottomRight() - QPoint(399, 399)).manhattanLength(), 2);
    }
  }
}

}  // namespace
}  // namespace qlt
