#include "symbology/codabar/codabar_descriptor.h"

#include "core/cp932.h"

namespace qlt {

namespace {

// A start or stop character as the byte of its code.
QChar CharacterOf(const QString& text) {
  if (text.isEmpty()) return QChar(0);
  const int byte = static_cast<uint8_t>(AnsiCode(text.front().unicode()).value_or(0));
  return QChar(byte);
}

std::optional<LinearRequest> CodabarRequest(const PartsRec& part, const QString& data) {
  return LinearRequest{
      .type = {.symbology = LinearSymbology::Codabar, .start = CharacterOf(part.sStartCode), .stop = CharacterOf(part.sStopCode)},
      .data = data};
}

}  // namespace

const BarTypeDescriptor kCodabarDescriptor{.type = BarType::kCodabar,
                                           .japaneseName = u"Codabar(NW7)",
                                           .englishName = u"Codabar(NW7)",
                                           .caps = BarCap::kLinear,
                                           .maxLength = 120,
                                           .linearRequest = CodabarRequest};

}  // namespace qlt
