// Every identifier of GS1's table in a symbol: a sound element string of each (with the
// identifiers GS1 requires beside it) is taken by the check of barcode data as EAN128 data,
// printed, and read back by ZXing-C++ as exactly its element strings, and taken by the same check
// as GS1 DataMatrix data and read back by the current ZXing-C++ as GS1 DataMatrix; the
// identifiers an older table lacked, or that the encoding library's own older table refused, do
// the same in GS1 DataBar Expanded, read by the current ZXing-C++.

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "content/barcode_data_faults.h"
#include "content/barcode_image.h"
#include "core/bar_types.h"
#include "core/globals.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/datamatrix/datamatrix_library.h"
#include "symbology/gs1/gs1_identifiers.h"
#include "symbology/symbol_data_bytes.h"
#include "tests/content/barcode_part_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/zxing_wasm_reader.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/symbology/gs1/gs1_sample_strings.h"

namespace qlt::test {
namespace {

constexpr int kDpi = 300;
constexpr QChar kGs(u'\x1D');
// GS1 DataBar Expanded holds at most 74 digits or 41 letters: the strings above that are left to
// GS1-128.
constexpr qsizetype kLongestForDataBar = 40;

class Gs1SymbolsTest : public BarcodePartFixture<testing::Test> {
 protected:
  void SetUp() override {
    BarcodePartFixture::SetUp();
    LangFlag = 1;
  }
};

// The symbol with a quiet zone of 40 dots round it.
QImage OnPage(const QImage& symbol) {
  constexpr int kQuietZone = 40;
  if (symbol.isNull()) return {};
  QImage page(symbol.size() + QSize(2 * kQuietZone, 2 * kQuietZone), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter(&page).drawImage(kQuietZone, kQuietZone, symbol);
  return page;
}

// The element strings as the part holds them: "@<FNC1>" between fields.
QString Typed(const QString& elements) { return QString(elements).replace(kGs, QStringLiteral("@<FNC1>")); }

TEST_F(Gs1SymbolsTest, EveryIdentifierPrintsInGs1128AndReadsBack) {
  for (const QString& ai : Gs1IdentifierNumbers()) {
    SCOPED_TRACE(ai.toStdString());
    const QString elements = ElementStrings(WithCompanions(ai), kGs);
    // Bars of one dot, low: the symbols of 541 strings read soon.
    const PartsRec& part = BarPart(doc_, BarType::kEan128, Typed(elements), [](PartsRec& set) {
      set.dNarrow = 1;
      set.dBarHeight = 144;
    });
    const std::optional<BarDataFault> fault = FindBarDataFault(part, part.sBarData);
    ASSERT_FALSE(fault.has_value()) << fault->reason.toStdString();
    const QImage page = OnPage(MakeBarcodePicture(part, part.sBarData, kDpi));
    ASSERT_FALSE(page.isNull());
    const auto read = ReadWithZxing(page, QStringLiteral("Code128"));
    ASSERT_TRUE(read.has_value()) << elements.toStdString();
    EXPECT_EQ(read->text, elements);
  }
}

TEST_F(Gs1SymbolsTest, EveryIdentifierPrintsInGs1DataMatrixAndReadsBack) {
  std::vector<QImage> pictures;
  std::vector<QString> expected;
  for (const QString& ai : Gs1IdentifierNumbers()) {
    SCOPED_TRACE(ai.toStdString());
    // The identifier last: (235) must be (FindLibraryFieldEndFault).
    QStringList identifiers = WithCompanions(ai);
    std::rotate(identifiers.begin(), identifiers.begin() + 1, identifiers.end());
    const QString elements = ElementStrings(identifiers, kGs);
    const std::optional<Gs1Fault> fault = FindDataMatrixGs1Fault(Typed(elements));
    ASSERT_FALSE(fault.has_value()) << fault->reason.toStdString();
    const std::optional<QString> carried = DataMatrixElementStrings(Typed(elements));
    ASSERT_TRUE(carried.has_value());
    const std::optional<ModuleMatrix> symbol = DataMatrixSymbol(*SymbolDataBytes(*carried), 0, 0, MatrixData::kGs1);
    ASSERT_TRUE(symbol.has_value()) << elements.toStdString();
    pictures.push_back(Picture(*symbol, 2));
    expected.push_back(elements);
  }
  const std::vector<std::optional<WasmDecodedSymbol>> read = ReadWithZxingWasm(pictures);
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(expected[i].toStdString());
    ASSERT_TRUE(read[i].has_value()) << "the current ZXing-C++ found nothing";
    EXPECT_EQ(read[i]->identifier, QStringLiteral("]d2"));
    EXPECT_EQ(QString::fromLatin1(read[i]->bytes), expected[i]);
  }
}

TEST_F(Gs1SymbolsTest, IdentifiersOnceRefusedPrintInDataBarExpandedAndReadBack) {
  // Missing from the older table, or refused by the library's own older one after our check.
  const char* identifiers[] = {"03",   "716",  "717",  "7041", "8014", "8040", "8041", "8042", "8043",
                               "4330", "4331", "4332", "4333", "7011", "7241", "7242", "7250", "7251",
                               "7252", "7253", "7254", "7255", "7256", "7257", "7258", "7259", "8030"};
  std::vector<QImage> pages;
  std::vector<QString> expected;
  for (const char* ai : identifiers) {
    SCOPED_TRACE(ai);
    const QString elements = ElementStrings(WithCompanions(QString::fromLatin1(ai)), kGs);
    if (elements.size() > kLongestForDataBar) continue;
    const PartsRec& part = BarPart(doc_, BarType::kDataBarExpanded, Typed(elements), [](PartsRec& set) {
      set.iRssWidth = 2;
      set.iRssSepHeight = 2;
      set.iRssSegments = 4;
    });
    const std::optional<BarDataFault> fault = FindBarDataFault(part, part.sBarData);
    ASSERT_FALSE(fault.has_value()) << fault->reason.toStdString();
    pages.push_back(OnPage(MakeBarcodePicture(part, part.sBarData, kDpi)));
    ASSERT_FALSE(pages.back().isNull());
    expected.push_back(elements);
  }
  ASSERT_GE(pages.size(), 20u);
  const std::vector<std::optional<WasmDecodedSymbol>> read = ReadWithZxingWasm(pages);
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(expected[i].toStdString());
    ASSERT_TRUE(read[i].has_value()) << "the current ZXing-C++ found nothing";
    EXPECT_EQ(QString::fromLatin1(read[i]->bytes), expected[i]);
  }
}

// A "#" that (8010) holds is data: GS1 DataBar cannot carry it and says so, where GS1-128
// carries it as typed; it never becomes FNC1.
TEST_F(Gs1SymbolsTest, AHashInDataBarDataIsRefusedWithWordsNeverTakenForFnc1) {
  const QString data = QStringLiteral("80101234AB#10XYZ");
  for (const auto& [type, composite] : {std::pair{BarType::kDataBarExpanded, uint8_t{0}},
                                        std::pair{BarType::kDataBarOmni, uint8_t{1}}}) {
    const QString typed = composite != 0 ? QStringLiteral("1234567890123|") + data : data;
    const PartsRec& part = BarPart(doc_, type, typed, [rssComposite = composite](PartsRec& set) { set.bRssCom = rssComposite; });
    const std::optional<BarDataFault> fault = FindBarDataFault(part, typed);
    ASSERT_TRUE(fault.has_value()) << typed.toStdString();
    EXPECT_EQ(fault->reason, QStringLiteral("(8010): GS1 DataBar cannot carry \"#\": use GS1-128 or another symbol"));
    // A stored document holding it makes no symbol of other data.
    EXPECT_TRUE(MakeBarcodePicture(part, typed, kDpi).isNull());
  }
  const PartsRec& gs1128 = BarPart(doc_, BarType::kEan128, data);
  EXPECT_FALSE(FindBarDataFault(gs1128, data).has_value());
  const auto read = ReadWithZxing(OnPage(MakeBarcodePicture(gs1128, data, kDpi)), QStringLiteral("Code128"));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, data);
}

}  // namespace
}  // namespace qlt::test
