#pragma once
// The coupon codes GS1 data carries, read field by field in GS1 US's North American coupon
// layout: the coupon code of (8110) and the positive offer file code of
// (8112). Every field after a length digit is as long as that digit says; the optional fields of
// (8110) follow in their order, each begun by its own digit; nothing may follow the last field.

#include <QString>
#include <QStringView>
#include <optional>

namespace qlt {

// Why the data of (8110) is no coupon code, in the language of LangFlag; nothing when it is one.
std::optional<QString> CouponCodeFault(QStringView data);

// Why the data of (8112) is no positive offer file coupon code; nothing when it is one.
std::optional<QString> CouponOfferFault(QStringView data);

}  // namespace qlt
