/*
 * Encodes DataBar data with libzint and labels each row of the result. EncodeDataBar splits the
 * data at its first "|" into linear and composite parts, picks the zint symbology for the kind and
 * whether a composite is present, and readies the linear text: bracketed element strings for
 * Expanded, the bare item number otherwise. zint then encodes it, and RowRoles tags each matrix
 * row as composite, separator or linear. Every failure along the way returns an empty
 * DataBarSymbol.
 */
#include "symbology/databar/databar_encoder.h"

#include <zint.h>

#include <algorithm>
#include <optional>

#include "symbology/gs1/gs1_element_string.h"
#include "symbology/matrix/zint_encoding.h"

namespace qlt {

namespace {

// The GS character as a single byte. It is stripped from item numbers and passed as the field end
// when element strings are bracketed.
const QByteArray kFnc1Mark(1, static_cast<char>(kDataBarFnc1));
// GS1 data goes to the library as it stands: its check was ours (gs1_element_check.h).
constexpr int kGs1Input = GS1_MODE | GS1NOCHECK_MODE;

struct Symbologies {
  int plain;
  int composite;
};

// Only kinds 1 to 6 map to a symbology; anything else gives nullopt. Segments matter only for kind
// 6, where any nonzero value selects Expanded Stacked.
std::optional<Symbologies> SymbologiesFor(int16_t kind, int16_t segments) {
  switch (kind) {
    case 1:
    case 2:  // a truncated symbol is an omnidirectional one drawn lower
      return Symbologies{BARCODE_DBAR_OMN, BARCODE_DBAR_OMN_CC};
    case 3:
      return Symbologies{BARCODE_DBAR_STK, BARCODE_DBAR_STK_CC};
    case 4:
      return Symbologies{BARCODE_DBAR_OMNSTK, BARCODE_DBAR_OMNSTK_CC};
    case 5:
      return Symbologies{BARCODE_DBAR_LTD, BARCODE_DBAR_LTD_CC};
    case 6:
      if (segments == 0) {
        return Symbologies{BARCODE_DBAR_EXP, BARCODE_DBAR_EXP_CC};
      }
      return Symbologies{BARCODE_DBAR_EXPSTK, BARCODE_DBAR_EXPSTK_CC};
    default:
      return std::nullopt;
  }
}

// Every FNC1 is dropped first, so "01" plus 14 digits with FNC1s in between still counts as 16
// characters. For example, "0109501101530003" becomes "09501101530003". Other lengths pass
// unchanged for the library to judge.
QByteArray ItemNumber(QByteArray linear) {
  linear.replace(kFnc1Mark, "");
  if (linear.size() == 16 && linear.startsWith("01")) {
    linear.remove(0, 2);
  }
  return linear;
}

// zint gives separator rows a height of one module and the rows of a composite component
// come first, above the first separator.
std::vector<DataBarRow> RowRoles(const ModuleMatrix& matrix, bool composite) {
  std::vector<DataBarRow> roles;
  bool aboveFirstSeparator = composite;
  for (int r = 0; r < matrix.rows(); ++r) {
    // Composite rows stay composite until the first one-module row. Heights h, h, 1, h give
    // Composite, Composite, Separator, Linear. Without a composite, every non-separator row is
    // Linear.
    if (matrix.rowHeight(r) == 1.0F) {
      roles.push_back(DataBarRow::Separator);
      aboveFirstSeparator = false;
    } else {
      roles.push_back(aboveFirstSeparator ? DataBarRow::Composite : DataBarRow::Linear);
    }
  }
  return roles;
}

}  // namespace

DataBarSymbol EncodeDataBar(int16_t kind, const QByteArray& data, int16_t segments) {
  const std::optional<Symbologies> symbologies = SymbologiesFor(kind, segments);
  if (!symbologies || data.isEmpty()) {
    return {};
  }
  // Only the first "|" splits the data; any later one stays in the composite part.
  const qsizetype bar = data.indexOf('|');
  const bool composite = bar >= 0;
  const QByteArray linearText = composite ? data.left(bar) : data;
  const bool expanded = kind == 6;

  QByteArray linear;
  if (expanded) {
    const std::optional<QByteArray> bracketed = BracketGs1ElementString(linearText, kFnc1Mark);
    if (!bracketed) {
      return {};
    }
    linear = *bracketed;
  } else {
    linear = ItemNumber(linearText);
  }

  zint::Settings settings;
  settings.symbology = composite ? symbologies->composite : symbologies->plain;
  if (expanded && segments != 0) {
    // option2 gets pairs of segments, limited to 1..11. For example, 22 gives 11, 3 gives 1, and a
    // negative value gives 1.
    settings.option2 = std::clamp(segments / 2, 1, 11);
  }
  QByteArray text = linear;
  if (composite) {
    const std::optional<QByteArray> component =
        BracketGs1ElementString(data.mid(bar + 1), kFnc1Mark);
    if (!component) {
      return {};
    }
    // With a composite, zint takes the linear data as primary and the component as the main text.
    // Both are read in GS1 mode.
    settings.primary = linear;
    text = *component;
    settings.inputMode = kGs1Input;
  } else if (expanded) {
    settings.inputMode = kGs1Input;
  }
  zint::Outcome outcome = zint::Encode(settings, text);
  // Any outcome not reported exact yields the empty symbol.
  if (!outcome.exact()) {
    return {};
  }
  DataBarSymbol symbol;
  // The roles are read before the matrix is moved out of the outcome.
  symbol.rows = RowRoles(outcome.matrix, composite);
  symbol.matrix = std::move(outcome.matrix);
  return symbol;
}

}  // namespace qlt
