#include "symbology/postal_customer_descriptor.h"

#include "symbology/key_classes.h"

namespace qlt {

namespace {

constexpr KeyRow kPostalKeys = Keys(true, kUpperCase, u"-");

// Digits, capitals and "-", and the codes 11 to 18 that stand for its control bars.
int16_t PostalKey(int16_t key, int16_t) { return Reject(Accepted(kPostalKeys, key) || (key >= 11 && key <= 18)); }

// Never drawn, so its data is held to nothing but its key filter as typed.
std::optional<BarDataFault> NoFault(const PartsRec&, QStringView, EscapeJudgement) { return std::nullopt; }

}  // namespace

constinit const BarTypeDescriptor kPostalCustomerDescriptor{.type = BarType::kPostalCustomer,
                                                  .japaneseName = u"カスタマバーコード",
                                                  .englishName = u"J-Postal Code",
                                                  .caps = BarCap::kLinear,
                                                  .maxLength = 20,
                                                  .offered = false,
                                                  .keyRejected = PostalKey,
                                                  .dataFault = NoFault,
                                                  .countsOwnDigits = true};

}  // namespace qlt
