#pragma once
// How the barcode dialog lays itself out for each bar type: which bar-width rows it shows,
// whether it offers start and stop characters, the check-character choice, the code-set list,
// the control-code palette, the GS1 DataBar fields, bearer bars and the fixed bar height. The
// dialog and its tests both read this one table.

#include <QString>
#include <cstdint>

namespace qlt {

// The bar-width rows of frameBarWidth; kDataBar shows frameBarWidth_RSS instead.
enum class BarWidthRows { kNarrow, kRatio, kRatioAndGap, kDataBar };

// framStart: hidden; Codabar ("A" to "D", typed); Code 39 ("*", fixed).
enum class StartStopChars { kHidden, kCodabar, kCode39 };

// framChkDeji: the user chooses; "used" chosen by the layout and the frame disabled; "used"
// chosen with the frame enabled (JAN and UPC); frame disabled.
enum class CheckChoice { kChoice, kFixedUsed, kUsedChoice, kNone };

struct BarTypeLayout {
  BarWidthRows widths = BarWidthRows::kNarrow;
  StartStopChars startStop = StartStopChars::kHidden;
  CheckChoice check = CheckChoice::kNone;
  const char* checkSuffixJa = "";         // after "チェックデジット"
  const char16_t* checkSuffixEn = u"";    // after "Check character"
  bool codeSets = false;       // cmbCode shown: Code 128 and EAN128
  bool controlCodes = false;   // cmbCtrlIn enabled whatever the code set: CODE-93, CODE-39 FULL ASCII
  bool bearer = false;         // framBear shown: ITF
  bool janFamily = false;      // chkJanBarH shown and the human-readable line printed
  bool removesSeparators = false;  // a new part removes brackets, hyphens and blanks from linked data
  bool digitsNumbering = false;    // numbering in digits only: SSCC-18
  bool separatorRow = false;       // GS1 DataBar: the separator height row always shown
  bool segmentRow = false;         // GS1 DataBar Expanded: segments per row
};

// The layout of a BarType (0 to 27); type 10, never offered, and any other value lay out
// nothing but the narrow bar.
const BarTypeLayout& LayoutOfBarType(int16_t barType);

// The most characters the data box takes for the type, before the cap of the stored field; 0
// for a number that is no barcode type.
int BarDataMaxLength(int16_t barType, int16_t composite);

}  // namespace qlt
