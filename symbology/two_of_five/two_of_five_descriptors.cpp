#include "symbology/two_of_five/two_of_five_descriptors.h"

#include "symbology/key_classes.h"

namespace qlt {

namespace {

std::optional<LinearRequest> ItfRequest(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Itf}, .data = data};
}

std::optional<LinearRequest> IndustrialRequest(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Industrial25}, .data = data};
}

// ITF encodes digits in pairs: "0" in front unless the data is even without a check digit
// (iCheckOpt 0) or odd with one.
QString ItfData(const PartsRec& part, const QString& data) {
  const bool even = data.size() % 2 == 0;
  const bool keep = part.iCheckOpt == 0 ? even : !even;
  return keep ? data : QStringLiteral("0") + data;
}

}  // namespace

constinit const BarTypeDescriptor kItfDescriptor{.type = BarType::kItf,
                                       .japaneseName = u"ITF(Interleaved 2of5)",
                                       .englishName = u"ITF(Interleaved 2of5)",
                                       .caps = BarCap::kLinear | BarCap::kDigitsOnly,
                                       .maxLength = 120,
                                       .linearRequest = ItfRequest,
                                       .prepareData = ItfData,
                                       .keyRejected = RejectedUnlessDigit,
                                       .layout = {.widths = BarWidthRows::kRatio,
                                                  .check = CheckChoice::kChoice,
                                                  .checkSuffixJa = "(MOD10ウェイト3)",
                                                  .checkSuffixEn = u"(MOD10 Weight3)",
                                                  .bearer = true,
                                                  .digitPairs = true}};

// Listed right after ITF, whose name its own begins with.
constinit const BarTypeDescriptor kIndustrial2of5Descriptor{.type = BarType::kIndustrial2of5,
                                                  .japaneseName = u"ITF(Industrial 2of5)",
                                                  .englishName = u"ITF(Industrial 2of5)",
                                                  .caps = BarCap::kLinear | BarCap::kDigitsOnly,
                                                  .maxLength = 120,
                                                  .listedAfter = BarType::kItf,
                                                  .linearRequest = IndustrialRequest,
                                                  .keyRejected = RejectedUnlessDigit,
                                                  .layout = {.widths = BarWidthRows::kRatio}};

}  // namespace qlt
