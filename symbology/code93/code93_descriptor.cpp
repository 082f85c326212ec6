#include "symbology/code93/code93_descriptor.h"

namespace qlt {

namespace {

std::optional<LinearRequest> Code93Request(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code93}, .data = data};
}

}  // namespace

const BarTypeDescriptor kCode93Descriptor{.type = BarType::kCode93,
                                          .japaneseName = u"CODE-93",
                                          .englishName = u"CODE-93",
                                          .caps = BarCap::kLinear | BarCap::kEscapes | BarCap::kFullAscii,
                                          .maxLength = 120,
                                          .linearRequest = Code93Request};

}  // namespace qlt
