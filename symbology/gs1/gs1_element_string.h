#pragma once
// GS1 element strings as users type them (application identifiers and their data run together,
// a function 1 character after each variable-length field) turned into the bracketed form
// "[AI]data[AI]data" that libzint reads in GS1 mode.

#include <QByteArray>
#include <optional>
#include <vector>

#include "symbology/gs1/gs1_element_check.h"

namespace qlt {

// Every character of fnc1Marks stands for function 1 in the text (the GS character in GS1
// DataBar and DataMatrix data). Function 1 characters at the start, or after a fixed-length
// field, are dropped. Nothing when an identifier is unknown, a field is empty or a fixed-length
// field is cut short.
std::optional<QByteArray> BracketGs1ElementString(const QByteArray& text,
                                                  const QByteArray& fnc1Marks);

// libzint ends a field with FNC1 only after an identifier whose first two digits it does not
// count among those of a predefined length; its count still holds "23", which GS1's table no
// longer does, so nothing would separate (235)'s data from a field after it, and a reader would
// take that field for more of its data. Why the element strings (read and checked already)
// cannot be handed to libzint in this order; nothing when they can.
std::optional<Gs1Fault> FindLibraryFieldEndFault(const std::vector<Gs1Element>& elements);

}  // namespace qlt
