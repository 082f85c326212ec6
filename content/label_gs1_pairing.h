#pragma once
// How GS1 pairs identifiers (one that needs another beside it, ones that exclude each other),
// judged over all the GS1 symbols of a label, as GS1 judges them over all the symbols of an
// item: a GTIN in a JAN-13 pairs with a batch in a GS1-128 beside it. A label that still lacks a
// partner is warned of and prints: the rule is about the item, and the symbols carry what they
// were given.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/parts_list.h"

namespace qlt {

// Why the GS1 symbols of the label break a pairing rule, naming the part whose identifier does
// (an unnamed part by its number from 1, or, when it is part n whose data is being typed, as
// "this part"), in the language of LangFlag; nothing when they keep every rule. Each part counts with the data
// its data mode holds (content/symbol_data_text.h); part n, when it is one of the list (-1: a new
// part), counts as `changed` holding `data` instead.
std::optional<QString> FindLabelGs1PairingWarning(PartList parts, int16_t n = -1, const PartsRec* changed = nullptr,
                                                  const QString& data = QString());

// FindLabelGs1PairingWarning of label 1 as a print run joins its parts' linked data.
std::optional<QString> FindPrintedLabelGs1PairingWarning(PartList parts);

// Shows the warning box of FindLabelGs1PairingWarning, if there is one, where a part's data is
// typed (the part dialogs, the data grid); the data is kept either way.
void WarnOfLabelGs1Pairing(PartList parts, int16_t n = -1, const PartsRec* changed = nullptr,
                           const QString& data = QString());

}  // namespace qlt
