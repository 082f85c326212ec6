// The barcode type table: each type has its row and both names, is either one-dimensional or
// GS1 DataBar, and a capability that narrows another never comes without it.

#include <gtest/gtest.h>

#include <QStringView>

#include "core/bar_types.h"

namespace qlt {
namespace {

TEST(BarTypes, EveryTypeHasItsRowNamesAndOneWayOfDrawing) {
  for (int type = 0; type < BarType::kCount; ++type) {
    SCOPED_TRACE(type);
    const BarTypeInfo* info = FindBarType(type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->type, type);
    EXPECT_FALSE(QStringView(info->japaneseName).isEmpty());
    EXPECT_FALSE(QStringView(info->englishName).isEmpty());
    EXPECT_NE(BarTypeHas(type, BarCap::kLinear), BarTypeHas(type, BarCap::kDataBar));
    EXPECT_GT(info->maxLength, 0);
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

}  // namespace
}  // namespace qlt
