#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "content/dot_font.h"
#include "render/label_page_renderer.h"
#include "render/label_snapshot.h"
#include "render/preview_page_renderer.h"
#include "tests/content/text_part_lines.h"
#include "tests/render/render_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_parts.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDpi = 300;            // 4.8 twips a dot
constexpr double kScreenTwips = 15;  // the offscreen screen's pixel
constexpr double kTwipsPerDot = 1440.0 / kDpi;

PartsRec Code128() {
  PartsRec code = test::MakePart(PartKind::kBarcode, u"CODE"_s, 0, 300, 300, 0, 0);
  code.iBarType = BarType::kCode128;
  code.iCode128Set = 3;
  code.sBarData = u"ABC123"_s;
  code.dNarrow = 3;
  code.dRatio = 2.5;
  code.dBarHeight = 960;
  return code;
}

PartsRec TwoD(int16_t kind) {
  PartsRec code = test::MakePart(PartKind::kBar2D, u"CODE"_s, 0, 300, 300, 100, 100);
  code.iBar2DKind = kind;
  code.iCellSize = 6;
  code.iPdfWidth = 3;
  code.iPdfHeight = 9;
  code.iErrLevel = 2;
  code.bQuietZone = 1;
  code.sBar2DData = u"ABC123"_s;
  return code;
}

PartsRec DotFontText() {
  PartsRec text = test::MakePart(PartKind::kText, u"DOTS"_s, 0, 300, 300, 0, 0);
  text.iDotFont = 1;
  text.iRedraw = 1;
  test::SetFixedLines(text, {u"AB12"_s});
  return text;
}

// A label of 4320 x 2160 twips on a 300-dpi printer holding one symbol.
class PreviewSymbolsTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    ResetDotFonts();
    setPrinterDpi(kDpi);
    PageInfo page = doc_.pageInfo();
    page.iLaNum_P = page.iLaNum_L = 1;
    page.lLabelSize_W = 4320;
    page.lLabelSize_H = 2160;
    doc_.setPageInfo(page);
  }
  void TearDown() override {
    ResetDotFonts();
    RenderTest::TearDown();
  }
};

// Bars, modules and font dots keep their printed extent on the label bitmap at every zoom, and
// the symbols read back: neither the printer's dots are taken as pixels nor a picture's margin
// squeezed into the part.
TEST_F(PreviewSymbolsTest, SymbolsCoverWhatThePrinterPrints) {
  struct Case {
    const char* name;
    PartsRec part;
    QString format;
    double pixels;  // how far each edge may lie from the printed one, at 200 %
  };
  // The PDF417 picture is sized by its maker's own rule (a little short of the printed rows and
  // columns), and the preview stretches it to that size.
  const Case cases[] = {{"Code 128", Code128(), u"Code128"_s, 2},
                        {"QR", TwoD(1), u"QRCode"_s, 2},
                        {"DataMatrix", TwoD(3), u"DataMatrix"_s, 2},
                        {"PDF417", TwoD(5), u"PDF417"_s, 6},
                        {"dot-font text", DotFontText(), QString(), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::EditPart(doc_, 0, [](PartsRec& p) { p = BlankPartsRec; });
    test::AppendPart(doc_, c.part);
    // Sized as the editor's canvas sizes it: from its picture, as a print run does too.
    const PartsRec sized = TakeLabelSnapshot(doc_, SnapshotUse::kPrint).parts.at(0);
    test::EditPart(doc_, 0, [&sized](PartsRec& p) { p = sized; });
    PagePrinter printer(QSize(900, 450), kDpi, kDpi, [](const QImage&) {});
    ASSERT_EQ(test::PrintPage(doc_, printer, 1).error, std::nullopt);
    const QRect dots = test::InkBox(printer.surface().image());
    ASSERT_FALSE(dots.isNull());
    for (const int16_t zoom : {int16_t{100}, int16_t{200}}) {
      SCOPED_TRACE(zoom);
      const QImage label = SavePreview(doc_, zoom);
      const QRect pixels = test::InkBox(label);
      const double scale = kTwipsPerDot * zoom / 100 / kScreenTwips;
      const double near = zoom == 200 ? c.pixels : std::max(2.0, c.pixels / 2);
      EXPECT_NEAR(pixels.left(), dots.left() * scale, 2);
      EXPECT_NEAR(pixels.top(), dots.top() * scale, 2);
      EXPECT_NEAR(pixels.right() + 1, (dots.right() + 1) * scale, near);
      EXPECT_NEAR(pixels.bottom() + 1, (dots.bottom() + 1) * scale, near);
      if (zoom == 200 && !c.format.isEmpty()) {
        // Cut out with a white margin: Debian's ZXing looks for a DataMatrix symbol about the
        // middle of the picture.
        QImage symbol(pixels.size() + QSize(48, 48), QImage::Format_RGB32);
        symbol.fill(Qt::white);
        QPainter(&symbol).drawImage(24, 24, label.copy(pixels));
        const std::optional<test::DecodedSymbol> read = test::ReadWithZxing(symbol, c.format);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->text, u"ABC123"_s);
      }
    }
  }
}

}  // namespace
}  // namespace qlt
