#include "symbology/postal_customer_descriptor.h"

namespace qlt {

const BarTypeDescriptor kPostalCustomerDescriptor{.type = BarType::kPostalCustomer,
                                                  .japaneseName = u"カスタマバーコード",
                                                  .englishName = u"J-Postal Code",
                                                  .caps = BarCap::kLinear,
                                                  .maxLength = 20,
                                                  .offered = false};

}  // namespace qlt
