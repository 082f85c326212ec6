#pragma once
// GS1 element strings as users type them (application identifiers and their data run together,
// a function 1 character after each variable-length field) turned into the bracketed form
// "[AI]data[AI]data" that libzint reads in GS1 mode.

#include <QByteArray>
#include <optional>

namespace qlt {

// Every character of fnc1Marks stands for function 1 in the text (the GS character in GS1
// DataBar and DataMatrix data). Function 1 characters at the start, or after a fixed-length
// field, are dropped. Nothing when an identifier is unknown, a field is empty or a fixed-length
// field is cut short.
std::optional<QByteArray> BracketGs1ElementString(const QByteArray& text,
                                                  const QByteArray& fnc1Marks);

}  // namespace qlt
