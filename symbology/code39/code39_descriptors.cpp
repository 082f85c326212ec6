/*
 * Describes Code 39 and Code 39 Full ASCII as barcode types. Both share one layout and hand the
 * encoder the same Code 39 linear request. Full ASCII first resolves escapes and rewrites
 * characters outside the 43 as pairs. It also takes any printable ASCII key, counts control codes
 * as its own characters where the cell rule holds, and checks escaped data for faults. Plain Code
 * 39 refuses every key outside its row of capitals and seven marks.
 */
#include "symbology/code39/code39_descriptors.h"

#include "symbology/code39/code39_full_ascii.h"
#include "symbology/escapes/escape_notation.h"
#include "symbology/escapes/escaped_data_fault.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

// The data goes on as typed; the part record is not read.
std::optional<LinearRequest> Code39Request(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code39}, .data = data};
}

// Full ASCII is Code 39 whose characters outside its set are written as pairs of its own.
std::optional<LinearRequest> FullAsciiRequest(const PartsRec&, const QString& data) {
  // Escapes are resolved before the substitution, so a control character written as an escape
  // reaches ToCode39FullAscii as a raw character and comes out as a pair.
  return LinearRequest{.type = {.symbology = LinearSymbology::Code39}, .data = ToCode39FullAscii(ResolveEscapes(data))};
}

constexpr KeyRow kCode39Keys = Keys(true, kUpperCase, u"-. $/+%");

// Returns 0 when the key is in the Code 39 row and 1 otherwise, whatever the variant.
int16_t Code39Key(int16_t key, int16_t) { return Reject(Accepted(kCode39Keys, key)); }

// Control codes are full ASCII's own characters, wherever data is typed.
bool ControlCodes(int16_t, bool cellRule) { return cellRule; }

// Shared by both descriptors, so Full ASCII shows the same start/stop characters, widths and
// optional MOD43 check as plain Code 39.
constexpr BarTypeLayout kCode39Layout{.widths = BarWidthRows::kRatioAndGap,
                                      .startStop = StartStopChars::kCode39,
                                      .check = CheckChoice::kChoice,
                                      .checkSuffixJa = "(MOD43)",
                                      .checkSuffixEn = u"(MOD43)"};

}  // namespace

constinit const BarTypeDescriptor kCode39Descriptor{.type = BarType::kCode39,
                                          .japaneseName = u"CODE-39",
                                          .englishName = u"CODE-39",
                                          .caps = BarCap::kLinear,
                                          .maxLength = 120,
                                          .linearRequest = Code39Request,
                                          .keyRejected = Code39Key,
                                          .layout = kCode39Layout};

// Only this descriptor declares escapes and a data fault check, because only its data can carry
// characters that Code 39 lacks.
constinit const BarTypeDescriptor kCode39FullAsciiDescriptor{.type = BarType::kCode39FullAscii,
                                                   .japaneseName = u"CODE-39 FULL ASCII",
                                                   .englishName = u"CODE-39 FULL ASCII",
                                                   .caps = BarCap::kLinear | BarCap::kEscapes | BarCap::kFullAscii,
                                                   .maxLength = 120,
                                                   .linearRequest = FullAsciiRequest,
                                                   .keyRejected = RejectedUnlessPrintableAscii,
                                                   .controlCodes = ControlCodes,
                                                   .escapes = EscapedSymbol::kFullAscii,
                                                   .dataFault = FindEscapedDataFault,
                                                   .layout = kCode39Layout};

}  // namespace qlt
