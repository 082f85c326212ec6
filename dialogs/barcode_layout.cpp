#include "dialogs/barcode_layout.h"

#include <array>

#include "symbology/bar_type_descriptor.h"

namespace qlt {

namespace {

BarTypeLayout Jan() {
  BarTypeLayout layout;
  layout.check = CheckChoice::kUsedChoice;
  layout.janFamily = true;
  return layout;
}

BarTypeLayout Code128Family(bool codeSets) {
  BarTypeLayout layout;
  layout.check = CheckChoice::kFixedUsed;
  layout.codeSets = codeSets;
  layout.removesSeparators = true;
  return layout;
}

BarTypeLayout DataBar(bool separatorRow, bool segmentRow) {
  BarTypeLayout layout;
  layout.widths = BarWidthRows::kDataBar;
  layout.check = CheckChoice::kFixedUsed;
  layout.removesSeparators = true;
  layout.separatorRow = separatorRow;
  layout.segmentRow = segmentRow;
  return layout;
}

const std::array<BarTypeLayout, BarType::kCount> kLayouts = [] {
  std::array<BarTypeLayout, BarType::kCount> layouts{};
  auto at = [&layouts](int16_t type) -> BarTypeLayout& { return layouts[static_cast<std::size_t>(type)]; };
  for (int16_t type = 0; type < BarType::kCount; ++type) {
    if (BarTypeHas(type, BarCap::kEanUpc)) at(type) = Jan();
  }

  BarTypeLayout& codabar = at(BarType::kCodabar);
  codabar.widths = BarWidthRows::kRatio;
  codabar.startStop = StartStopChars::kCodabar;
  codabar.check = CheckChoice::kChoice;
  codabar.checkSuffixJa = "(MOD16)";
  codabar.checkSuffixEn = u"(MOD16)";

  BarTypeLayout& interleaved = at(BarType::kItf);
  interleaved.widths = BarWidthRows::kRatio;
  interleaved.check = CheckChoice::kChoice;
  interleaved.checkSuffixJa = "(MOD10ウェイト3)";
  interleaved.checkSuffixEn = u"(MOD10 Weight3)";
  interleaved.bearer = true;

  for (int16_t type : {BarType::kCode39, BarType::kCode39FullAscii}) {
    BarTypeLayout& code39 = at(type);
    code39.widths = BarWidthRows::kRatioAndGap;
    code39.startStop = StartStopChars::kCode39;
    code39.check = CheckChoice::kChoice;
    code39.checkSuffixJa = "(MOD43)";
    code39.checkSuffixEn = u"(MOD43)";
    code39.controlCodes = type == BarType::kCode39FullAscii;
  }

  at(BarType::kCode128) = Code128Family(true);
  at(BarType::kEan128) = Code128Family(true);
  at(BarType::kSscc18) = Code128Family(false);
  at(BarType::kSscc18).digitsNumbering = true;

  at(BarType::kIndustrial2of5).widths = BarWidthRows::kRatio;
  at(BarType::kCode93).controlCodes = true;

  at(BarType::kDataBarOmni) = DataBar(false, false);
  at(BarType::kDataBarTruncated) = DataBar(false, false);
  at(BarType::kDataBarStacked) = DataBar(true, false);
  at(BarType::kDataBarStackedOmni) = DataBar(true, false);
  at(BarType::kDataBarLimited) = DataBar(false, false);
  at(BarType::kDataBarExpanded) = DataBar(true, true);
  return layouts;
}();

}  // namespace

const BarTypeLayout& LayoutOfBarType(int16_t barType) {
  static const BarTypeLayout none;
  if (FindBarType(barType) == nullptr || barType == BarType::kPostalCustomer) return none;
  return kLayouts[static_cast<std::size_t>(barType)];
}

int BarDataMaxLength(int16_t barType, int16_t composite) {
  const BarTypeDescriptor* info = FindBarType(barType);
  if (info == nullptr) return 0;
  const bool withComposite = composite != 0 && (info->caps & BarCap::kDataBar) != 0;
  return withComposite ? info->maxLengthComposite : info->maxLength;
}

}  // namespace qlt
