#include "symbology/codabar/codabar_descriptor.h"

#include "core/cp932.h"
#include "symbology/key_classes.h"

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

constexpr KeyRow kCodabarKeys = Keys(true, kNoLetters, u"-$:/.+");

int16_t CodabarKey(int16_t key, int16_t) { return Reject(Accepted(kCodabarKeys, key)); }

}  // namespace

constinit const BarTypeDescriptor kCodabarDescriptor{.type = BarType::kCodabar,
                                           .japaneseName = u"Codabar(NW7)",
                                           .englishName = u"Codabar(NW7)",
                                           .caps = BarCap::kLinear,
                                           .maxLength = 120,
                                           .linearRequest = CodabarRequest,
                                           .keyRejected = CodabarKey,
                                           .layout = {.widths = BarWidthRows::kRatio,
                                                      .startStop = StartStopChars::kCodabar,
                                                      .check = CheckChoice::kChoice,
                                                      .checkSuffixJa = "(MOD16)",
                                                      .checkSuffixEn = u"(MOD16)"}};

}  // namespace qlt
