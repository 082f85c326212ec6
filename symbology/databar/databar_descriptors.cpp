/*
 * Describes the GS1 DataBar types: five GTIN types built by one helper, and Expanded written out.
 * All of them share a key filter that widens when a composite is chosen. They also share a data
 * check that refuses any "@" outside FNC1 escapes before applying the bar type's GS1 rules, a GS1
 * reading keyed by bar type, and a DataBar layout that removes separators. They differ in
 * separator and segment rows, height in modules and, for Limited, the leading "0" or "1".
 */
#include "symbology/databar/databar_descriptors.h"

#include "core/user_language_text.h"
#include "symbology/databar/databar_gs1_data.h"
#include "symbology/gs1/gs1_fnc1_escapes.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

// The marks a composite's data may hold, and those of Expanded alone.
constexpr KeyRow kWithCompositeKeys = Keys(true, kBothCases, u" !%&'()*+,-./:;<>=?_|@", kDoubleQuoteKey);
// Expanded alone lacks the "|" that composite data may hold.
constexpr KeyRow kExpandedKeys = Keys(true, kBothCases, u" !%&'()*+,-./:;<>=?_@", kDoubleQuoteKey);

// variant: the composite choice, 0 for none.
int16_t GtinKey(int16_t key, int16_t variant) {
  // Without a composite a GTIN type takes digits only; with one, it takes the composite row of
  // both cases and marks.
  return Reject(Accepted(variant == 0 ? kDigitKeys : kWithCompositeKeys, key));
}

int16_t ExpandedKey(int16_t key, int16_t variant) {
  return Reject(Accepted(variant == 0 ? kExpandedKeys : kWithCompositeKeys, key));
}

// The reading depends on the part's bar type, so this one function serves all six descriptors.
Gs1Reading DataBarGs1Reading(const PartsRec& part, QStringView data) { return ReadDataBarGs1Data(part.iBarType, data); }

// No escape but FNC1, and element strings GS1 DataBar can carry.
std::optional<BarDataFault> DataBarFault(const PartsRec& part, QStringView data, EscapeJudgement) {
  // The reported position counts from 1: an "@" at index 4 is shown as character 5.
  if (const qsizetype at = FirstAtOutsideFnc1(data); at >= 0) {
    return WrongBarData(
        UserText(u"%1 文字目の「@」: GS1 DataBar のデータには @<FNC1> のほかのエスケープも「@」も使えません",
                 u"the \"@\" at character %1: GS1 DataBar data holds no escape but @<FNC1>, and no \"@\"")
            .arg(at + 1));
  }
  // Only data with no stray "@" reaches the GS1 rules, and their reason is passed on under the RSS
  // encoding kind.
  if (const std::optional<Gs1Fault> gs1 = FindDataBarGs1Fault(part.iBarType, data)) {
    return BarDataFault{BarDataFault::kRssEncoding, gs1->reason};
  }
  return std::nullopt;
}

// The caller sets both flags: separator rows for the stacked types and Expanded, and a segment row
// for Expanded only.
constexpr BarTypeLayout DataBarLayout(bool separatorRow, bool segmentRow) {
  return {.widths = BarWidthRows::kDataBar,
          .check = CheckChoice::kFixedUsed,
          .removesSeparators = true,
          .separatorRow = separatorRow,
          .segmentRow = segmentRow};
}

constexpr uint32_t kDataBarGtin = BarCap::kDataBar | BarCap::kGtin;
// The GTIN types' length limit without a composite; kWithComposite is their limit once a composite
// is chosen.
constexpr int16_t kGtinLength = 13;
constexpr int16_t kWithComposite = 56;

// Limited carries GTINs that begin with "0" or "1" only.
constexpr BarTypeLayout LimitedLayout() {
  // Starts from the layout of Omni and Truncated and sets only the leading-digit flag, so Limited
  // otherwise lays out as they do.
  BarTypeLayout layout = DataBarLayout(false, false);
  layout.leadingZeroOrOne = true;
  return layout;
}

// Every GTIN type gets the same caps, limits, key filter, data check, GS1 reading and own-digit
// counting. Only its type, name, height and layout vary, and its one name serves both languages.
constexpr BarTypeDescriptor Gtin(int16_t type, const char16_t* name, int16_t heightModules, const BarTypeLayout& layout) {
  return {.type = type,
          .japaneseName = name,
          .englishName = name,
          .caps = kDataBarGtin,
          .maxLength = kGtinLength,
          .maxLengthComposite = kWithComposite,
          .keyRejected = GtinKey,
          .dataFault = DataBarFault,
          .gs1Reading = DataBarGs1Reading,
          .countsOwnDigits = true,
          .layout = layout,
          .heightModules = heightModules};
}

}  // namespace

constinit const BarTypeDescriptor kDataBarOmniDescriptor = Gtin(BarType::kDataBarOmni, u"RSS-14", 33, DataBarLayout(false, false));
constinit const BarTypeDescriptor kDataBarTruncatedDescriptor = Gtin(BarType::kDataBarTruncated, u"RSS-14 Truncated", 13, DataBarLayout(false, false));
constinit const BarTypeDescriptor kDataBarStackedDescriptor = Gtin(BarType::kDataBarStacked, u"RSS-14 Stacked", 13, DataBarLayout(true, false));
constinit const BarTypeDescriptor kDataBarStackedOmniDescriptor =
    Gtin(BarType::kDataBarStackedOmni, u"RSS-14 Stacked Omnidirectional", 69, DataBarLayout(true, false));
constinit const BarTypeDescriptor kDataBarLimitedDescriptor = Gtin(BarType::kDataBarLimited, u"RSS Limited", 10, LimitedLayout());
// Expanded is written out because it departs from the helper: the same limit with or without a
// composite, element strings held, no GTIN cap, and its own key filter.
constinit const BarTypeDescriptor kDataBarExpandedDescriptor{.type = BarType::kDataBarExpanded,
                                                   .japaneseName = u"RSS Expanded",
                                                   .englishName = u"RSS Expanded",
                                                   .caps = BarCap::kDataBar,
                                                   .maxLength = 70,
                                                   .maxLengthComposite = 70,
                                                   .keyRejected = ExpandedKey,
                                                   .dataFault = DataBarFault,
                                                   .gs1Reading = DataBarGs1Reading,
                                                   .holdsElementStrings = true,
                                                   .countsOwnDigits = true,
                                                   .layout = DataBarLayout(true, true),
                                                   .heightModules = 34};

}  // namespace qlt
