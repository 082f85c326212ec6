// Labels whose symbols each stay within the bounds on one symbol's pictures but together pass
// the bound on what a label's symbols cost (render/symbol_cost.h): one crowded with symbols of
// large pictures (their pixels pass it; seven of them already did, which drew in seconds and
// hundreds of megabytes), one dense with symbols of many modules in small pictures (their
// modules pass it). The previews (the preview window, the bitmap export and the open box's
// thumbnail, which the library's PreviewToForm draws too) refuse the label before any picture is
// made, with the picture error naming the part that passes the bound; the canvas, which draws
// its parts one at a time, makes pictures while they stay within the bound, refuses the rest and
// encodes no symbol past the first that passes it; the printer's page, which needs no picture of
// them, prints it. The same symbols within the bound draw on every path.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "core/page_edit.h"
#include "core/page_info.h"
#include "platform/picture/picture_limits.h"
#include "render/cell_walker.h"
#include "render/file_preview.h"
#include "render/part_data_texts.h"
#include "render/preview_cell_painter.h"
#include "render/preview_page_renderer.h"
#include "render/print_error_texts.h"
#include "render/symbol_cache.h"
#include "render/symbol_cost.h"
#include "tests/render/render_fixture.h"
#include "tests/support/canvas_part_walk.h"
#include "tests/support/crowded_label.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using PartsOfLabel = std::vector<PartsRec> (*)(int count);

const struct {
  const char* what;
  PartsOfLabel parts;
} kLabels[] = {
    /* 1 */ {"crowded with large pictures", test::CrowdedLabelParts},
    /* 2 */ {"dense with modules", test::DenseLabelParts},
};

class LabelSymbolBoundTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setPrinterDpi(test::kCrowdedLabelDpi);
    EditPageInfo(doc_, [&](PageInfo& page) { test::SetLabelGrid(page, 1, 1, 4320, 2880, 0, 0); });
  }

  void useParts(PartsOfLabel parts, int count) { test::PutParts(doc_, parts(count)); }

  // What each part's pictures cost: those of the first part, as all are alike.
  SymbolCost partCost() {
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
    const PartsRec& part = snapshot.parts.front();
    SymbolCache symbols;
    return symbols.pictureCost(0, part, Bar2DDataText(part), snapshot.printerDpi, *snapshot.pictureResolution());
  }

  // The pixels of the picture a part keeps, the only one made of it: its screen picture.
  int64_t keptPixels() {
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
    const PartsRec& part = snapshot.parts.front();
    SymbolCache symbols;
    symbols.screenPicture(0, part, Bar2DDataText(part), *snapshot.pictureResolution());
    return symbols.held().pixels;
  }

  // The parts that fit within the bound together; the next one passes it.
  int16_t partsWithin() {
    const SymbolCost cost = partCost();
    return static_cast<int16_t>(std::min(kMaxLabelSymbolCost.pixels / cost.pixels,
                                         kMaxLabelSymbolCost.modules / cost.modules));
  }

  QString errorOfPart(int16_t n) { return PictureErrorText(doc_.part(n), n); }
};

TEST_F(LabelSymbolBoundTest, ASymbolCostsItsScreenPictureAndItsModulesAndTheLabelsPassTheBound) {
  // A screen picture of about 6 million pixels, its printer picture never made, and a small
  // symbol: seven of them pass the bound, a hundred pass it many times.
  useParts(test::CrowdedLabelParts, 1);
  const SymbolCost crowded = partCost();
  EXPECT_EQ(crowded.pixels, keptPixels());
  EXPECT_GT(crowded.pixels, kMaxPicturePixels / 12);
  EXPECT_GT(crowded.modules, 0);
  EXPECT_LT(test::kCrowdedLabelParts * crowded.modules, kMaxLabelSymbolCost.modules);
  EXPECT_GT(7 * crowded.pixels, kMaxLabelSymbolCost.pixels);
  EXPECT_GT(test::kCrowdedLabelParts * crowded.pixels, 30 * kMaxLabelSymbolCost.pixels);
  EXPECT_GT(partsWithin(), 1);
  EXPECT_LT(partsWithin(), 7);
  // The largest DataMatrix in small cells: its pictures are small, its modules pass the bound.
  useParts(test::DenseLabelParts, 1);
  const SymbolCost dense = partCost();
  EXPECT_EQ(dense.modules, 144 * 144);
  EXPECT_LT(test::kCrowdedLabelParts * dense.pixels, kMaxLabelSymbolCost.pixels);
  EXPECT_GT(test::kCrowdedLabelParts * dense.modules, 5 * kMaxLabelSymbolCost.modules);
  EXPECT_GT(partsWithin(), 1);
}

TEST_F(LabelSymbolBoundTest, ThePreviewsRefuseTheLabelNamingThePartThatPassesTheBound) {
  const struct {
    const char* what;
    PartsOfLabel parts;
    int count;
  } cases[] = {
      /* 1 */ {"seven crowded parts", test::CrowdedLabelParts, 7},
      /* 2 */ {"a hundred crowded parts", test::CrowdedLabelParts, test::kCrowdedLabelParts},
      /* 3 */ {"a hundred dense parts", test::DenseLabelParts, test::kCrowdedLabelParts},
  };
  int row = 0;
  for (const auto& entry : cases) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << entry.what);
    useParts(entry.parts, entry.count);
    const int16_t passing = partsWithin();
    const SymbolCost cost = partCost();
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

    // Judged before any picture is made: the walk asks for none, and encodes no symbol after the
    // one that passes the bound.
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kThumbnail);
    DrawingSurface surface = PreviewSurface(snapshot, QSize(200, 200), 100);
    SymbolCache symbols;
    PreviewCellPainter painter(surface, snapshot, {100, std::nullopt, &symbols, true});
    CellGrid grid;
    grid.width = doc_.pageInfo().lLabelSize_W;
    grid.height = doc_.pageInfo().lLabelSize_H;
    WalkLabelCells(snapshot, {grid, 0, 1}, painter);
    EXPECT_EQ(painter.error(), error);
    EXPECT_EQ(symbols.peak().pixels, 0);
    EXPECT_EQ(symbols.held().pixels, 0);
    EXPECT_EQ(symbols.held().modules, (passing + 1) * cost.modules);
  }
}

TEST_F(LabelSymbolBoundTest, TheCanvasMakesPicturesWhileTheyStayWithinTheBoundAndEncodesNoneAfter) {
  int row = 0;
  for (const auto& label : kLabels) {
    ++row;
    SCOPED_TRACE(testing::Message() << "case " << row << ": " << label.what);
    useParts(label.parts, test::kCrowdedLabelParts);
    const int16_t passing = partsWithin();
    const SymbolCost cost = partCost();
    const int64_t kept = keptPixels();
    // Each part drawn on its own, as the document window draws them, into the window's symbols.
    const LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
    DrawingSurface surface = PreviewSurface(snapshot, QSize(400, 300), 100);
    SymbolCache symbols;
    {
      PreviewCellPainter painter(surface, snapshot, {100, std::nullopt, &symbols});
      test::DrawEachPartAlone(painter, snapshot);
      EXPECT_EQ(painter.error(), errorOfPart(passing));
    }
    EXPECT_EQ(symbols.held().pixels, passing * kept);
    EXPECT_LE(symbols.peak().pixels, kMaxLabelSymbolCost.pixels);
    // A symbol is encoded while the symbols kept leave room for its data; the dense label's stop
    // at the one that passes the bound.
    EXPECT_LE(symbols.held().modules, kMaxLabelSymbolCost.modules + cost.modules);
    if (cost.modules * test::kCrowdedLabelParts > kMaxLabelSymbolCost.modules) {
      EXPECT_EQ(symbols.held().modules, (passing + 1) * cost.modules);
    }
    // The pictures and symbols of parts a shorter document no longer has are let go.
    useParts(label.parts, 1);
    const LabelSnapshot shorter = TakeLabelSnapshot(doc_, SnapshotUse::kPreview);
    const PreviewCellPainter painter(surface, shorter, {100, std::nullopt, &symbols});
    EXPECT_EQ(symbols.held(), (SymbolCost{kept, cost.modules}));
  }
}

TEST_F(LabelSymbolBoundTest, SymbolsWithinTheBoundDrawOnEveryPathAndThePrinterNeedsNoPicture) {
  int row = 0;
  for (const auto& label : kLabels) {
    for (const bool within : {true, false}) {
      ++row;
      SCOPED_TRACE(testing::Message() << "case " << row << ": " << label.what << (within ? ", within" : ", all"));
      useParts(label.parts, test::kCrowdedLabelParts);
      if (within) useParts(label.parts, partsWithin());
      QString shown;
      ReDrawPreview(doc_, QSize(400, 300), 100, 0, &shown);
      EXPECT_EQ(shown.isEmpty(), within) << "the preview window";
      QImage thumbnail(200, 200, QImage::Format_RGB32);
      thumbnail.fill(Qt::white);
      EXPECT_EQ(DrawFilePreview(doc_, thumbnail, FilePreviewPercent(3000, doc_.pageInfo())), within ? 0 : -1)
          << "the open box";
      // The printer's page draws the modules themselves, and sizes the parts without pictures.
      PagePrinter printer(QSize(600, 400), test::kCrowdedLabelDpi, test::kCrowdedLabelDpi, [](const QImage&) {});
      EXPECT_EQ(test::PrintPage(doc_, printer, 1).error.value_or(QString()), QString()) << "the printer's page";
    }
  }
}

}  // namespace
}  // namespace qlt
