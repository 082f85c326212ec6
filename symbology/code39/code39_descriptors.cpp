#include "symbology/code39/code39_descriptors.h"

#include "symbology/code39/code39_full_ascii.h"
#include "symbology/escapes/escape_notation.h"

namespace qlt {

namespace {

std::optional<LinearRequest> Code39Request(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code39}, .data = data};
}

// Full ASCII is Code 39 whose characters outside its set are written as pairs of its own.
std::optional<LinearRequest> FullAsciiRequest(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code39}, .data = ToCode39FullAscii(ResolveEscapes(data))};
}

}  // namespace

const BarTypeDescriptor kCode39Descriptor{.type = BarType::kCode39,
                                          .japaneseName = u"CODE-39",
                                          .englishName = u"CODE-39",
                                          .caps = BarCap::kLinear,
                                          .maxLength = 120,
                                          .linearRequest = Code39Request};

const BarTypeDescriptor kCode39FullAsciiDescriptor{.type = BarType::kCode39FullAscii,
                                                   .japaneseName = u"CODE-39 FULL ASCII",
                                                   .englishName = u"CODE-39 FULL ASCII",
                                                   .caps = BarCap::kLinear | BarCap::kEscapes | BarCap::kFullAscii,
                                                   .maxLength = 120,
                                                   .linearRequest = FullAsciiRequest};

}  // namespace qlt
