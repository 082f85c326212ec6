// The symbols a drawing has made are reused while the part's record, its data and the
// resolution stay as they were, wherever the part lies; any change that makes another symbol
// makes it anew.

#include <gtest/gtest.h>

#include <functional>

#include "render/symbol_cache.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

class SymbolCacheTest : public test::RenderTest {
 protected:
  static PictureResolution Resolution(int dpi = kPrinterDpi) {
    return {PrinterContext(nullptr, dpi, dpi), 15.0f, 15.0f};
  }
};

TEST_F(SymbolCacheTest, ABarcodeIsMadeAgainOnlyForAnotherSymbol) {
  SymbolCache symbols;
  const PartsRec part = test::Code128Part(u"A"_s, 0, 1440, 1440, u"ABC"_s, 3);
  const qint64 made = symbols.barcodePicture(0, part, u"ABC"_s, kPrinterDpi).cacheKey();
  ASSERT_FALSE(symbols.barcodePicture(0, part, u"ABC"_s, kPrinterDpi).isNull());

  struct Case {
    const char* name;
    std::function<void(PartsRec&)> change;
    bool sameSymbol;
  };
  const Case cases[] = {
      {"moved and resized", [](PartsRec& p) { p.dPosi_X += 500; p.dSize_W = 9; SetGeometryFromSize(p); }, true},
      {"renamed, locked, reordered, not printed",
       [](PartsRec& p) { p.sPartsName = u"B"_s; p.iLock = 1; p.iOrder = 7; p.iNoPrint = 1; }, true},
      {"the data of another mode", [](PartsRec& p) { p.sBarVarData = u"XYZ"_s; p.sBarPicData = u"old"_s; }, true},
      {"a wider bar", [](PartsRec& p) { p.dNarrow = 4; }, false},
      {"turned", [](PartsRec& p) { p.iRotation = 90; }, false},
      {"another colour", [](PartsRec& p) { p.lBarColor = 0xFF; }, false},
      {"a human-readable line", [](PartsRec& p) { p.iHumanRead = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartsRec changed = part;
    c.change(changed);
    SymbolCache fresh;
    const qint64 before = fresh.barcodePicture(0, part, u"ABC"_s, kPrinterDpi).cacheKey();
    const qint64 after = fresh.barcodePicture(0, changed, u"ABC"_s, kPrinterDpi).cacheKey();
    EXPECT_EQ(after == before, c.sameSymbol);
  }
  EXPECT_EQ(symbols.barcodePicture(0, part, u"ABC"_s, kPrinterDpi).cacheKey(), made);
  const qint64 otherData = symbols.barcodePicture(0, part, u"ABD"_s, kPrinterDpi).cacheKey();
  EXPECT_NE(otherData, made);
  const QSize otherPrinter = symbols.barcodePicture(0, part, u"ABD"_s, 2 * kPrinterDpi).size();
  EXPECT_NE(otherPrinter, symbols.barcodePicture(0, part, u"ABD"_s, kPrinterDpi).size()) << "another printer";
}

// Parts are kept by their place in the list; a part that takes another's place takes its
// own symbol, not the one kept for the place.
TEST_F(SymbolCacheTest, AnotherPartInTheSamePlaceIsMadeAnew) {
  SymbolCache symbols;
  PartsRec qr;
  qr.iKind = PartKind::kBar2D;
  qr.iBar2DKind = 1;
  qr.iCellSize = 4;
  PartsRec dataMatrix = qr;
  dataMatrix.iBar2DKind = 3;
  const std::optional<TwoDScreenPicture>& first = symbols.screenPicture(0, qr, u"SAME"_s, Resolution());
  ASSERT_TRUE(first.has_value());
  const qint64 qrKey = first->screen.cacheKey();
  EXPECT_EQ(symbols.screenPicture(0, qr, u"SAME"_s, Resolution())->screen.cacheKey(), qrKey);
  const std::optional<TwoDScreenPicture>& second = symbols.screenPicture(0, dataMatrix, u"SAME"_s, Resolution());
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(second->screen.cacheKey(), qrKey);
  const QSize atOtherPrinter =
      symbols.screenPicture(0, dataMatrix, u"SAME"_s, Resolution(2 * kPrinterDpi))->printer.size;
  EXPECT_NE(atOtherPrinter, symbols.screenPicture(0, dataMatrix, u"SAME"_s, Resolution())->printer.size)
      << "made again for another printer";

  const std::optional<ModuleMatrix>& modules = symbols.moduleSymbol(1, dataMatrix, u"SAME"_s);
  ASSERT_TRUE(modules.has_value());
  const ModuleMatrix kept = *modules;
  EXPECT_EQ(symbols.moduleSymbol(1, dataMatrix, u"SAME"_s), kept);
  PartsRec pdf = dataMatrix;
  pdf.iBar2DKind = 5;
  pdf.iPdfWidth = 2;
  pdf.iPdfHeight = 6;
  const std::optional<ModuleMatrix>& pdfModules = symbols.moduleSymbol(1, pdf, u"SAME"_s);
  ASSERT_TRUE(pdfModules.has_value());
  EXPECT_NE(pdfModules->columns(), kept.columns());
}

}  // namespace
}  // namespace qlt
