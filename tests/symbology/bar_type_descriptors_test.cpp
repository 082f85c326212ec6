// The table of barcode types: each type has its row and both names, is either one-dimensional or
// GS1 DataBar, a capability that narrows another never comes without it, the file layout's own
// facts agree with the capabilities, the type list offers every type but one, and every type
// offered has its key filter and dialog rows that agree with what it can do.

#include <gtest/gtest.h>

#include <QStringView>
#include <algorithm>

#include "symbology/bar_type_descriptor.h"

namespace qlt {
namespace {

TEST(BarTypes, EveryTypeHasItsRowNamesAndOneWayOfDrawing) {
  for (int type = 0; type < BarType::kCount; ++type) {
    SCOPED_TRACE(type);
    const BarTypeDescriptor* info = FindBarType(type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->type, type);
    EXPECT_FALSE(QStringView(info->japaneseName).isEmpty());
    EXPECT_FALSE(QStringView(info->englishName).isEmpty());
    EXPECT_NE(BarTypeHas(type, BarCap::kLinear), BarTypeHas(type, BarCap::kDataBar));
    EXPECT_GT(info->maxLength, 0);
    // Every type drawn as bars knows how its record becomes a symbol; the others never do.
    const bool drawnAsBars = BarTypeHas(type, BarCap::kLinear) && info->offered;
    EXPECT_EQ(info->linearRequest != nullptr, drawnAsBars);
  }
  for (const int outside : {-1, BarType::kCount, 32767}) {
    EXPECT_EQ(FindBarType(outside), nullptr) << outside;
    EXPECT_FALSE(BarTypeHas(outside, 0)) << outside;
  }
}

TEST(BarTypes, NarrowerCapabilitiesComeWithTheirWiderOnes) {
  struct Case {
    const char* name;
    uint32_t narrower;
    uint32_t wider;
  };
  const Case cases[] = {
      {"digits outside the bars: JAN-13 and UPC", BarCap::kDigitsOutside, BarCap::kEanUpc},
      {"JAN, EAN and UPC take digits only", BarCap::kEanUpc, BarCap::kDigitsOnly},
      {"code sets are checked as escapes", BarCap::kCodeSets, BarCap::kEscapes},
      {"full ASCII is checked as escapes", BarCap::kFullAscii, BarCap::kEscapes},
      {"a GTIN type is GS1 DataBar", BarCap::kGtin, BarCap::kDataBar},
  };
  for (const Case& c : cases) {
    for (int type = 0; type < BarType::kCount; ++type) {
      EXPECT_TRUE(!BarTypeHas(type, c.narrower) || BarTypeHas(type, c.wider)) << c.name << ", type " << type;
    }
  }
}

// The reader and writer know two facts of the file without asking this table; they must agree.
TEST(BarTypes, TheFileLayoutsFactsAgreeWithTheCapabilities) {
  for (int type = -1; type <= BarType::kCount; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(BarTypeStoresCodeSet(type), BarTypeHas(type, BarCap::kCodeSets));
    EXPECT_EQ(BarTypeShiftsWithQuietZone(type), !BarTypeHas(type, BarCap::kDigitsOutside));
  }
}

TEST(BarTypes, TheListOffersEveryTypeButThePostalCodeOnceWithIndustrialAfterItf) {
  const std::vector<int16_t> offered = OfferedBarTypes();
  ASSERT_EQ(offered.size(), static_cast<std::size_t>(BarType::kCount - 1));
  for (int type = 0; type < BarType::kCount; ++type) {
    SCOPED_TRACE(type);
    const auto count = std::count(offered.begin(), offered.end(), type);
    EXPECT_EQ(count, type == BarType::kPostalCustomer ? 0 : 1);
  }
  const auto itf = std::find(offered.begin(), offered.end(), BarType::kItf);
  ASSERT_NE(itf, offered.end());
  ASSERT_NE(itf + 1, offered.end());
  EXPECT_EQ(*(itf + 1), BarType::kIndustrial2of5);
  // The rest keep type order.
  std::vector<int16_t> rest = offered;
  rest.erase(std::find(rest.begin(), rest.end(), BarType::kIndustrial2of5));
  EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
}

TEST(BarTypes, EveryOfferedTypeHasAKeyFilterAndRowsThatAgreeWithItsCapabilities) {
  for (const int16_t type : OfferedBarTypes()) {
    SCOPED_TRACE(type);
    const BarTypeDescriptor& info = *FindBarType(type);
    ASSERT_NE(info.keyRejected, nullptr);
    // Every filter takes a digit and refuses a control character typed as itself.
    EXPECT_EQ(info.keyRejected(u'1', 0), 0);
    EXPECT_EQ(info.keyRejected(7, 0), 1);
    // Only types with code sets read what was typed before a key.
    EXPECT_EQ(info.keyRejectedAfter != nullptr, BarTypeHas(type, BarCap::kCodeSets));
    const BarTypeLayout& layout = info.layout;
    EXPECT_EQ(layout.codeSets, BarTypeHas(type, BarCap::kCodeSets));
    EXPECT_EQ(layout.widths == BarWidthRows::kDataBar, BarTypeHas(type, BarCap::kDataBar));
    EXPECT_EQ(layout.janFamily, BarTypeHas(type, BarCap::kEanUpc));
    EXPECT_TRUE(!(layout.segmentRow || layout.separatorRow) || BarTypeHas(type, BarCap::kDataBar));
    // Escapes are judged in the notation the capabilities name, and only such data has a
    // control-code box.
    if (BarTypeHas(type, BarCap::kEscapes)) {
      EXPECT_EQ(info.escapes == EscapedSymbol::kFullAscii, BarTypeHas(type, BarCap::kFullAscii));
      EXPECT_NE(info.dataFault, nullptr);
    }
    EXPECT_EQ(info.controlCodes != nullptr, BarTypeHas(type, BarCap::kEscapes));
    // Types whose rules count their own digits never go unchecked.
    EXPECT_TRUE(!info.countsOwnDigits || info.dataFault != nullptr);
    // Only GS1 DataBar has a fixed height, and only the types with code set C choose its check.
    EXPECT_EQ(info.heightModules > 0, BarTypeHas(type, BarCap::kDataBar));
    EXPECT_EQ(info.checkOptions.size(), BarTypeHas(type, BarCap::kCodeSets) ? 7u : 0u);
    // The dialog's check list is one for every type with code sets.
    if (BarTypeHas(type, BarCap::kCodeSets)) {
      EXPECT_EQ(info.checkOptions.data(), CodeSetCheckOptions().data());
    }
  }
}

}  // namespace
}  // namespace qlt
