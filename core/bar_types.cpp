#include "core/bar_types.h"

#include <array>

namespace qlt {

namespace {

using namespace BarCap;

constexpr uint32_t kJan = kLinear | kEanUpc | kDigitsOnly;
constexpr uint32_t kJanWide = kJan | kDigitsOutside;  // JAN-13 and UPC
constexpr uint32_t kDataBarGtin = kDataBar | kGtin;

// Rows in type order: row i describes type i.
constexpr std::array<BarTypeInfo, BarType::kCount> kBarTypes = {{
    {BarType::kJan8, u"JANコード(8桁)", u"JAN-8", kJan, 8, 0},
    {BarType::kJan8AddOn2, u"JANコード(8桁) アドオン2", u"JAN-8 EXT 2", kJan, 10, 0},
    {BarType::kJan8AddOn5, u"JANコード(8桁) アドオン5", u"JAN-8 EXT 5", kJan, 13, 0},
    {BarType::kJan13, u"JANコード(13桁)", u"JAN-13", kJanWide, 13, 0},
    {BarType::kJan13AddOn2, u"JANコード(13桁) アドオン2", u"JAN-13 EXT 2", kJanWide, 15, 0},
    {BarType::kJan13AddOn5, u"JANコード(13桁) アドオン5", u"JAN-13 EXT 5", kJanWide, 18, 0},
    {BarType::kCodabar, u"Codabar(NW7)", u"Codabar(NW7)", kLinear, 120, 0},
    {BarType::kItf, u"ITF(Interleaved 2of5)", u"ITF(Interleaved 2of5)", kLinear | kDigitsOnly, 120, 0},
    {BarType::kCode39, u"CODE-39", u"CODE-39", kLinear, 120, 0},
    {BarType::kCode128, u"CODE-128", u"CODE-128", kLinear | kCodeSets | kEscapes | kHidesCheck, 250, 0},
    {BarType::kPostalCustomer, u"カスタマバーコード", u"J-Postal Code", kLinear, 20, 0},
    {BarType::kUpcA, u"UPC-Aコード", u"UPC-A", kJanWide, 12, 0},
    {BarType::kUpcAAddOn2, u"UPC-Aコード アドオン2", u"UPC-A EXT 2", kJanWide, 14, 0},
    {BarType::kUpcAAddOn5, u"UPC-Aコード アドオン5", u"UPC-A EXT 5", kJanWide, 17, 0},
    {BarType::kUpcE, u"UPC-Eコード", u"UPC-E", kJanWide, 8, 0},
    {BarType::kUpcEAddOn2, u"UPC-Eコード アドオン2", u"UPC-E EXT 2", kJanWide, 10, 0},
    {BarType::kUpcEAddOn5, u"UPC-Eコード アドオン5", u"UPC-E EXT 5", kJanWide, 13, 0},
    {BarType::kEan128, u"EAN128", u"EAN128", kLinear | kCodeSets | kEscapes | kHidesCheck, 250, 0},
    {BarType::kSscc18, u"EAN128(SSCC-18(標準カートンID))", u"EAN128(SSCC-18,Casecode128)",
     kLinear | kDigitsOnly | kHidesCheck, 17, 0},
    {BarType::kIndustrial2of5, u"ITF(Industrial 2of5)", u"ITF(Industrial 2of5)", kLinear | kDigitsOnly, 120, 0},
    {BarType::kCode93, u"CODE-93", u"CODE-93", kLinear | kEscapes | kFullAscii, 120, 0},
    {BarType::kCode39FullAscii, u"CODE-39 FULL ASCII", u"CODE-39 FULL ASCII", kLinear | kEscapes | kFullAscii, 120, 0},
    {BarType::kDataBarOmni, u"RSS-14", u"RSS-14", kDataBarGtin, 13, 56},
    {BarType::kDataBarTruncated, u"RSS-14 Truncated", u"RSS-14 Truncated", kDataBarGtin, 13, 56},
    {BarType::kDataBarStacked, u"RSS-14 Stacked", u"RSS-14 Stacked", kDataBarGtin, 13, 56},
    {BarType::kDataBarStackedOmni, u"RSS-14 Stacked Omnidirectional", u"RSS-14 Stacked Omnidirectional", kDataBarGtin,
     13, 56},
    {BarType::kDataBarLimited, u"RSS Limited", u"RSS Limited", kDataBarGtin, 13, 56},
    {BarType::kDataBarExpanded, u"RSS Expanded", u"RSS Expanded", kDataBar, 70, 70},
}};

constexpr bool RowsInTypeOrder() {
  for (int i = 0; i < BarType::kCount; ++i) {
    if (kBarTypes[static_cast<std::size_t>(i)].type != i) return false;
  }
  return true;
}
static_assert(RowsInTypeOrder());

}  // namespace

const BarTypeInfo* FindBarType(int type) {
  if (type < 0 || type >= BarType::kCount) return nullptr;
  return &kBarTypes[static_cast<std::size_t>(type)];
}

bool BarTypeHas(int type, uint32_t caps) {
  const BarTypeInfo* info = FindBarType(type);
  return info != nullptr && (info->caps & caps) == caps;
}

}  // namespace qlt
