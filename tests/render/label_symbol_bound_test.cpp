// A label whose symbols each stay within the bound on one symbol's pictures but together pass
// the bound on a label's (platform/picture/picture_limits.h): the previews (the preview window,
// the bitmap export and the open box's thumbnail, which the library's PreviewToForm draws too)
// refuse the label before any picture is made, with the picture error naming the part that
// passes the bound; the canvas, which draws its parts one at a time, makes pictures while they
// stay within the bound and refuses the rest; the printer's page, which needs no picture of
// them, prints it. The same symbols within the bound draw on every path.

#include <gtest/gtest.h>

#include <QImage>

#include "core/page_info.h"
#include "platform/picture/picture_limits.h"
#include "render/cell_walker.h"
#include "render/file_preview.h"
#include "render/part_data_texts.h"
#include "render/preview_cell_painter.h"
#include "render/preview_page_renderer.h"
#include "render/print_error_texts.h"
#include "render/symbol_cache.h"
#include "tests/render/render_fixture.h"
#include "tests/support/canvas_part_walk.h"
#include "tests/support/crowded_label.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"
#include "core/page_edit.h"

namespace qlt {
namespace {

class LabelSymbolBoundTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPrinterDpi(test::kCrowdedLabelDpi);
    EditPageInfo(doc_, [&](PageInfo& page) { test::SetLabelGrid(page, 1, 1, 4320, 2880, 0, 0); });
  }

  void useParts(int count) { test::PutParts(doc_, test::CrowdedLabelParts(count)); }

  // The pixels each part's pictures ask: those of a part, as all are alike.
  int64_t partPixels() {
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
    const PartsRec& part = snapshot.parts.front();
    SymbolCache symbols;
    return symbols.picturePixels(0, part, Bar2DDataText(part), snapshot.printerDpi, *snapshot.pictureResolution());
  }

  // The pixels of the picture a part keeps: its screen picture.
  int64_t keptPixels() {
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
    const PartsRec& part = snapshot.parts.front();
    SymbolCache symbols;
    symbols.screenPicture(0, part, Bar2DDataText(part), *snapshot.pictureResolution());
    return symbols.heldPixels();
  }

  // The parts that fit within the bound together; the next one passes it.
  int16_t partsWithin() { return static_cast<int16_t>(kMaxLabelSymbolPixels / partPixels()); }

  QString errorOfPart(int16_t n) { return PictureErrorText(doc_.part(n), n); }
};

TEST_F(LabelSymbolBoundTest, EachSymbolIsNearThePictureBoundAndTheirSumFarBeyondTheLabels) {
  useParts(1);
  // A screen picture and a printer picture of about 6 million pixels each at the screen's
  // resolution, each far within the bound on a picture; a hundred ask 9 times a label's bound.
  const int64_t pixels = partPixels();
  EXPECT_GT(pixels, kMaxPicturePixels / 12);
  EXPECT_LE(pixels, 2 * kMaxPicturePixels);
  EXPECT_GT(test::kCrowdedLabelParts * pixels, 8 * kMaxLabelSymbolPixels);
  EXPECT_GT(partsWithin(), 1);
  EXPECT_LT(partsWithin(), test::kCrowdedLabelParts);
}

TEST_F(LabelSymbolBoundTest, ThePreviewsRefuseTheLabelNamingThePartThatPassesTheBound) {
  useParts(test::kCrowdedLabelParts);
  const int16_t passing = partsWithin();
  const QString error = errorOfPart(passing);

  QString shown;
  ReDrawPreview(doc_, QSize(400, 300), 100, 0, &shown);
  EXPECT_EQ(shown, error) << "the preview window";
  shown.clear();
  SavePreview(doc_, 100, &shown);
  EXPECT_EQ(shown, error) << "the bitmap export";
  QImage thumbnail(200, 200, QImage::Format_RGB32);
  thumbnail.fill(Qt::white);
  EXPECT_EQ(DrawFilePreview(doc_, thumbnail, FilePreviewPercent(3000, doc_.pageInfo())), -1) << "the open box";
  EXPECT_TRUE(test::AllWhite(thumbnail));

  // Judged before any picture is made: the walk asks for none.
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kThumbnail);
  DrawingSurface surface = PreviewSurface(snapshot, QSize(200, 200), 100);
  SymbolCache symbols;
  PreviewCellPainter painter(surface, snapshot, {100, std::nullopt, &symbols, true});
  CellGrid grid;
  grid.width = doc_.pageInfo().lLabelSize_W;
  grid.height = doc_.pageInfo().lLabelSize_H;
  WalkLabelCells(snapshot, {grid, 0, 1}, painter);
  EXPECT_EQ(painter.error(), error);
  EXPECT_EQ(symbols.peakPixels(), 0);
  EXPECT_EQ(symbols.heldPixels(), 0);
}

TEST_F(LabelSymbolBoundTest, TheCanvasMakesPicturesWhileTheyStayWithinTheBound) {
  useParts(test::kCrowdedLabelParts);
  // The window keeps each part's screen picture; the printer picture each is measured from is
  // made and let go on the way. The first part whose pictures pass the bound beside those kept:
  const int64_t kept = keptPixels();
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, partPixels());
  const auto passing = static_cast<int16_t>((kMaxLabelSymbolPixels - partPixels()) / kept + 1);
  // Each part drawn on its own, as the document window draws them, into the window's symbols.
  const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
  DrawingSurface surface = PreviewSurface(snapshot, QSize(400, 300), 100);
  SymbolCache symbols;
  {
    PreviewCellPainter painter(surface, snapshot, {100, std::nullopt, &symbols});
    test::DrawEachPartAlone(painter, snapshot);
    EXPECT_EQ(painter.error(), errorOfPart(passing));
  }
  EXPECT_LE(symbols.peakPixels(), kMaxLabelSymbolPixels);
  EXPECT_EQ(symbols.heldPixels(), passing * kept);
  EXPECT_EQ(symbols.peakPixels(), (passing - 1) * kept + partPixels());
  // The pictures of parts a shorter document no longer has are let go.
  test::PutParts(doc_, test::CrowdedLabelParts(1));
  const LabelSnapshot shorter = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
  const PreviewCellPainter painter(surface, shorter, {100, std::nullopt, &symbols});
  EXPECT_EQ(symbols.heldPixels(), kept);
}

TEST_F(LabelSymbolBoundTest, SymbolsWithinTheBoundDrawOnEveryPathAndThePrinterNeedsNoPicture) {
  const struct {
    const char* what;
    bool within;
  } cases[] = {
      /* 1 */ {"as many parts as the bound takes", true},
      /* 2 */ {"every part", false},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    useParts(test::kCrowdedLabelParts);
    if (entry.within) useParts(partsWithin());
    QString shown;
    ReDrawPreview(doc_, QSize(400, 300), 100, 0, &shown);
    EXPECT_EQ(shown.isEmpty(), entry.within) << "the preview window";
    QImage thumbnail(200, 200, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    EXPECT_EQ(DrawFilePreview(doc_, thumbnail, FilePreviewPercent(3000, doc_.pageInfo())), entry.within ? 0 : -1)
        << "the open box";
    // The printer's page draws the modules themselves, and sizes the parts without pictures.
    PagePrinter printer(QSize(600, 400), test::kCrowdedLabelDpi, test::kCrowdedLabelDpi, [](const QImage&) {});
    EXPECT_EQ(test::PrintPage(doc_, printer, 1).error.value_or(QString()), QString()) << "the printer's page";
  }
}

}  // namespace
}  // namespace qlt
