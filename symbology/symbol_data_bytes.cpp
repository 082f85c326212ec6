#include "symbology/symbol_data_bytes.h"

#include "core/cp932.h"

namespace qlt {

std::optional<QByteArray> SymbolDataBytes(const QString& text) {
  Cp932Bytes ansi = EncodeCp932(text);
  if (!ansi.complete()) return std::nullopt;
  return std::move(ansi.bytes);
}

}  // namespace qlt
