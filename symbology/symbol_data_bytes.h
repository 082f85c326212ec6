#pragma once
// Data texts handed to the symbol libraries go as bytes of the Japanese code page.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qlt {

// The text's CP932 bytes; nothing when a character has no CP932 form, since a "?" in its place
// would make a symbol of other data than the user's.
std::optional<QByteArray> SymbolDataBytes(const QString& text);

}  // namespace qlt
