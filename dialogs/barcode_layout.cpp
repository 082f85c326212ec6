#include "dialogs/barcode_layout.h"

#include <array>

namespace qlt {

namespace {

constexpr int kBarTypes = 28;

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

const std::array<BarTypeLayout, kBarTypes> kLayouts = [] {
  std::array<BarTypeLayout, kBarTypes> layouts{};
  for (int type : {0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16}) layouts[static_cast<std::size_t>(type)] = Jan();

  BarTypeLayout& codabar = layouts[6];
  codabar.widths = BarWidthRows::kRatio;
  codabar.startStop = StartStopChars::kCodabar;
  codabar.check = CheckChoice::kChoice;
  codabar.checkSuffixJa = "(MOD16)";
  codabar.checkSuffixEn = u"(MOD16)";

  BarTypeLayout& interleaved = layouts[7];
  interleaved.widths = BarWidthRows::kRatio;
  interleaved.check = CheckChoice::kChoice;
  interleaved.checkSuffixJa = "(MOD10ウェイト3)";
  interleaved.checkSuffixEn = u"(MOD10 Wait3)";
  interleaved.bearer = true;

  for (int type : {8, 21}) {
    BarTypeLayout& code39 = layouts[static_cast<std::size_t>(type)];
    code39.widths = BarWidthRows::kRatioAndGap;
    code39.startStop = StartStopChars::kCode39;
    code39.check = CheckChoice::kChoice;
    code39.checkSuffixJa = "(MOD43)";
    code39.checkSuffixEn = u"(MOD43)";
    code39.controlCodes = type == 21;
  }

  layouts[9] = Code128Family(true);
  layouts[17] = Code128Family(true);
  layouts[18] = Code128Family(false);
  layouts[18].digitsNumbering = true;

  layouts[19].widths = BarWidthRows::kRatio;
  layouts[20].controlCodes = true;

  layouts[22] = DataBar(false, false);
  layouts[23] = DataBar(false, false);
  layouts[24] = DataBar(true, false);
  layouts[25] = DataBar(true, false);
  layouts[26] = DataBar(false, false);
  layouts[27] = DataBar(true, true);
  return layouts;
}();

constexpr std::array<int, kBarTypes> kMaxLengths = {7,   9,   12,  12,  14, 17, 120, 120, 120, 250, 20, 11, 13, 16,
                                                    6,   8,   11,  250, 17, 0,  120, 120, 13,  13,  13, 13, 13, 70};
constexpr int kCompositeMaxLength = 56;

}  // namespace

const BarTypeLayout& LayoutOfBarType(int16_t barType) {
  static const BarTypeLayout none;
  if (barType < 0 || barType >= kBarTypes || barType == 10) return none;
  return kLayouts[static_cast<std::size_t>(barType)];
}

int BarDataMaxLength(int16_t barType, int16_t composite) {
  if (barType < 0 || barType >= kBarTypes) return 0;
  if (barType >= 22 && barType <= 26 && composite != 0) return kCompositeMaxLength;
  return kMaxLengths[static_cast<std::size_t>(barType)];
}

bool IsDataBarType(int16_t barType) { return barType >= 22 && barType <= 27; }

}  // namespace qlt
