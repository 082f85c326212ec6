#pragma once
// How the barcode dialog lays itself out for a bar type, as plain data each type's descriptor
// holds: which bar-width rows it shows, whether it offers start and stop characters, the
// check-character choice, the code-set list, the GS1 DataBar fields, bearer bars and the fixed
// bar height. The dialog and its tests both read it.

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
  bool codeSets = false;       // cmbCode shown
  bool bearer = false;         // framBear shown: ITF
  bool janFamily = false;      // chkJanBarH shown and the human-readable line printed
  bool removesSeparators = false;  // a new part removes brackets, hyphens and blanks from linked data
  bool digitsNumbering = false;    // numbering in digits only: SSCC-18
  bool separatorRow = false;       // GS1 DataBar: the separator height row always shown
  bool segmentRow = false;         // GS1 DataBar Expanded: segments per row
  // The data's digits, with the check digit if chosen, must pair up: ITF.
  bool digitPairs = false;
  // The data begins with "0" or "1": GS1 DataBar Limited.
  bool leadingZeroOrOne = false;
  // The code set the list shows when the type is chosen, for a type whose data is judged in one
  // set though the list is hidden; -1 keeps the list as it is.
  int16_t codeSetOnChoice = -1;
};

}  // namespace qlt
