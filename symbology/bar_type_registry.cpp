// The one table of barcode types. Every descriptor is named here on purpose: the symbology
// folders are parts of a static library, whose object files the linker would drop if nothing
// referred to them, so no descriptor registers itself.

#include <algorithm>
#include <array>

#include "symbology/bar_type_descriptor.h"
#include "symbology/codabar/codabar_descriptor.h"
#include "symbology/code128/code128_descriptors.h"
#include "symbology/code39/code39_descriptors.h"
#include "symbology/code93/code93_descriptor.h"
#include "symbology/databar/databar_descriptors.h"
#include "symbology/ean_upc/ean_upc_descriptors.h"
#include "symbology/postal_customer_descriptor.h"
#include "symbology/two_of_five/two_of_five_descriptors.h"

namespace qlt {

namespace {

struct Row {
  int16_t type;
  const BarTypeDescriptor* descriptor;
};

// Row i describes type i.
constexpr std::array<Row, BarType::kCount> kRows = {{
    {BarType::kJan8, &kJan8Descriptor},
    {BarType::kJan8AddOn2, &kJan8AddOn2Descriptor},
    {BarType::kJan8AddOn5, &kJan8AddOn5Descriptor},
    {BarType::kJan13, &kJan13Descriptor},
    {BarType::kJan13AddOn2, &kJan13AddOn2Descriptor},
    {BarType::kJan13AddOn5, &kJan13AddOn5Descriptor},
    {BarType::kCodabar, &kCodabarDescriptor},
    {BarType::kItf, &kItfDescriptor},
    {BarType::kCode39, &kCode39Descriptor},
    {BarType::kCode128, &kCode128Descriptor},
    {BarType::kPostalCustomer, &kPostalCustomerDescriptor},
    {BarType::kUpcA, &kUpcADescriptor},
    {BarType::kUpcAAddOn2, &kUpcAAddOn2Descriptor},
    {BarType::kUpcAAddOn5, &kUpcAAddOn5Descriptor},
    {BarType::kUpcE, &kUpcEDescriptor},
    {BarType::kUpcEAddOn2, &kUpcEAddOn2Descriptor},
    {BarType::kUpcEAddOn5, &kUpcEAddOn5Descriptor},
    {BarType::kEan128, &kEan128Descriptor},
    {BarType::kSscc18, &kSscc18Descriptor},
    {BarType::kIndustrial2of5, &kIndustrial2of5Descriptor},
    {BarType::kCode93, &kCode93Descriptor},
    {BarType::kCode39FullAscii, &kCode39FullAsciiDescriptor},
    {BarType::kDataBarOmni, &kDataBarOmniDescriptor},
    {BarType::kDataBarTruncated, &kDataBarTruncatedDescriptor},
    {BarType::kDataBarStacked, &kDataBarStackedDescriptor},
    {BarType::kDataBarStackedOmni, &kDataBarStackedOmniDescriptor},
    {BarType::kDataBarLimited, &kDataBarLimitedDescriptor},
    {BarType::kDataBarExpanded, &kDataBarExpandedDescriptor},
}};

constexpr bool RowsInTypeOrder() {
  for (int i = 0; i < BarType::kCount; ++i) {
    if (kRows[static_cast<std::size_t>(i)].type != i) return false;
  }
  return true;
}
static_assert(RowsInTypeOrder());

}  // namespace

const BarTypeDescriptor* FindBarType(int type) {
  if (type < 0 || type >= BarType::kCount) return nullptr;
  return kRows[static_cast<std::size_t>(type)].descriptor;
}

bool BarTypeHas(int type, uint32_t caps) {
  const BarTypeDescriptor* descriptor = FindBarType(type);
  return descriptor != nullptr && (descriptor->caps & caps) == caps;
}

bool BarTypeDrawnAsBars(int type) {
  const BarTypeDescriptor* descriptor = FindBarType(type);
  return descriptor != nullptr && descriptor->linearRequest != nullptr;
}

bool BarTypeLinksGs1(int type) {
  const BarTypeDescriptor* descriptor = FindBarType(type);
  return descriptor != nullptr && descriptor->linksGs1;
}

std::vector<int16_t> OfferedBarTypes() {
  std::vector<int16_t> list;
  for (const Row& row : kRows) {
    if (!row.descriptor->offered || row.descriptor->listedAfter >= 0) continue;
    list.push_back(row.type);
    for (const Row& follower : kRows) {
      if (follower.descriptor->offered && follower.descriptor->listedAfter == row.type) list.push_back(follower.type);
    }
  }
  return list;
}

std::span<const CheckOptionText> CodeSetCheckOptions() {
  for (const Row& row : kRows) {
    if ((row.descriptor->caps & BarCap::kCodeSets) != 0) return row.descriptor->checkOptions;
  }
  return {};
}

}  // namespace qlt
