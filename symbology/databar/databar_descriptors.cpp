#include "symbology/databar/databar_descriptors.h"

namespace qlt {

namespace {

constexpr uint32_t kDataBarGtin = BarCap::kDataBar | BarCap::kGtin;
constexpr int16_t kGtinLength = 13;
constexpr int16_t kWithComposite = 56;

constexpr BarTypeDescriptor Gtin(int16_t type, const char16_t* name) {
  return {.type = type,
          .japaneseName = name,
          .englishName = name,
          .caps = kDataBarGtin,
          .maxLength = kGtinLength,
          .maxLengthComposite = kWithComposite};
}

}  // namespace

const BarTypeDescriptor kDataBarOmniDescriptor = Gtin(BarType::kDataBarOmni, u"RSS-14");
const BarTypeDescriptor kDataBarTruncatedDescriptor = Gtin(BarType::kDataBarTruncated, u"RSS-14 Truncated");
const BarTypeDescriptor kDataBarStackedDescriptor = Gtin(BarType::kDataBarStacked, u"RSS-14 Stacked");
const BarTypeDescriptor kDataBarStackedOmniDescriptor =
    Gtin(BarType::kDataBarStackedOmni, u"RSS-14 Stacked Omnidirectional");
const BarTypeDescriptor kDataBarLimitedDescriptor = Gtin(BarType::kDataBarLimited, u"RSS Limited");
const BarTypeDescriptor kDataBarExpandedDescriptor{.type = BarType::kDataBarExpanded,
                                                   .japaneseName = u"RSS Expanded",
                                                   .englishName = u"RSS Expanded",
                                                   .caps = BarCap::kDataBar,
                                                   .maxLength = 70,
                                                   .maxLengthComposite = 70};

}  // namespace qlt
