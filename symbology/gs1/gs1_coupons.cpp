/*
 * Checks the digits of GS1 coupon data by reading it field by field with a cursor, CouponFields.
 * Each field is read in layout order by CouponCodeFault or CouponOfferFault. Every read advances
 * the shared position and records the first fault. After that fault, reads give -1 or an empty
 * view, so the remaining calls in a sequence still run but change nothing. A length digit is read
 * first and its result passed straight to digits(), and end() requires that the position has
 * reached the end of the data.
 */
#include "symbology/gs1/gs1_coupons.h"

#include <QStringList>

#include "core/user_language_text.h"
#include "symbology/gs1/gs1_linters.h"

namespace qlt {

namespace {

// A field's name, in both languages.
struct Field {
  // Both pointers point to static string literals; name() picks one of them by the user's language
  // through UserText.
  const char16_t* japanese;
  const char16_t* english;
  QString name() const { return UserText(japanese, english); }
};

constexpr Field kCompanyPrefix{u"事業者コード", u"company prefix"};
constexpr Field kOfferCode{u"オファーコード", u"offer code"};
constexpr Field kSaveValue{u"割引額", u"save value"};
constexpr Field kRequirement[] = {{u"1 つめの購入条件", u"first purchase requirement"},
                                  {u"2 つめの購入条件", u"second purchase requirement"},
                                  {u"3 つめの購入条件", u"third purchase requirement"}};
constexpr Field kRequirementCode[] = {{u"1 つめの購入条件コード", u"first purchase requirement code"},
                                      {u"2 つめの購入条件コード", u"second purchase requirement code"},
                                      {u"3 つめの購入条件コード", u"third purchase requirement code"}};
constexpr Field kFamilyCode[] = {{u"1 つめのファミリーコード", u"first family code"},
                                 {u"2 つめのファミリーコード", u"second family code"},
                                 {u"3 つめのファミリーコード", u"third family code"}};
constexpr Field kPurchasePrefix[] = {{u"2 つめの購入品の事業者コード", u"second purchase company prefix"},
                                     {u"3 つめの購入品の事業者コード", u"third purchase company prefix"}};
constexpr Field kRulesCode{u"追加購入ルールコード", u"additional purchase rules code"};
constexpr Field kExpiry{u"有効期限", u"expiration date"};
constexpr Field kStart{u"開始日", u"start date"};
constexpr Field kSerial{u"シリアル番号", u"serial number"};
constexpr Field kRetailer{u"小売業者の事業者コードか GLN", u"retailer company prefix or GLN"};
constexpr Field kSaveValueCode{u"割引コード", u"save value code"};
constexpr Field kAppliesTo{u"割引の対象", u"save value item"};
constexpr Field kStoreFlag{u"店舗クーポンフラグ", u"store coupon flag"};
constexpr Field kDontMultiply{u"重複不可フラグ", u"don't multiply flag"};
constexpr Field kFormatCode{u"形式コード", u"format code"};
constexpr Field kFunder{u"資金提供者 ID", u"funder ID"};

constexpr qsizetype kOfferDigits = 6;
constexpr qsizetype kFamilyDigits = 3;
constexpr qsizetype kDateDigits = 6;
constexpr int kLengthBase = 6;  // a prefix, funder or serial length digit counts from six digits
constexpr QStringView kAnyDigit = u"0123456789";

// The fields of a coupon code read in their order. After the first fault every read answers
// nothing and the fault stays the first one.
class CouponFields {
 public:
  // All characters are checked before any field is read. A non-digit therefore sets the fault
  // first, and it is the one reported: for "12a4" it names character 3.
  explicit CouponFields(QStringView data) : data_(data) {
    for (qsizetype i = 0; i < data.size(); ++i) {
      if (data[i] < u'0' || data[i] > u'9') {
        fail(UserText(u"クーポンコードは数字だけです（%1 文字目が「%2」です）",
                      u"a coupon code is made of digits only (character %1 is \"%2\")")
                 .arg(i + 1)
                 .arg(data[i]));
        return;
      }
    }
  }

  const std::optional<QString>& fault() const { return fault_; }

  // Whether an optional field begins here: its own digit, which is then read.
  bool opens(QChar mark) {
    // The mark is consumed only when it stands at the current position. Otherwise the position
    // stays put, and the next optional field is tested at the same place.
    if (fault_ || at_ >= data_.size() || data_[at_] != mark) return false;
    ++at_;
    return true;
  }

  // One digit of `allowed`, its value; -1 after a fault.
  int digit(const Field& field, QStringView allowed) { return readDigit(field.name(), allowed); }

  // The length digit of a field, from `allowed`: the field's length, `base` more than the digit
  // (none for the digit "9" where `nineIsNone`); -1 after a fault.
  int length(const Field& field, QStringView allowed, int base, bool nineIsNone = false) {
    const int value = readDigit(UserText(u"%1の桁数", u"length of the %1").arg(field.name()), allowed);
    if (value < 0) return -1;
    // The length is the digit plus base. For example, a company prefix digit "3" with base 6 gives
    // 9 digits. With nineIsNone, "9" gives 0, and digits() then reads nothing.
    return nineIsNone && value == 9 ? 0 : value + base;
  }

  // `count` digits of a field.
  QStringView digits(const Field& field, qsizetype count) {
    // A negative count comes only from a length read that failed, which has already recorded its
    // fault.
    if (fault_ || count < 0) return {};
    if (data_.size() - at_ < count) {
      fail(UserText(u"クーポンコードの%1が %2 桁に足りません", u"the coupon code's %1 falls short of its %2 digits")
               .arg(field.name())
               .arg(count));
      return {};
    }
    const QStringView read = data_.mid(at_, count);
    at_ += count;
    return read;
  }

  // A date of two-digit year, month and day.
  QStringView date(const Field& field) {
    const QStringView read = digits(field, kDateDigits);
    // An empty read means the fault is already set, because dates are always six digits; so only a
    // full read is tested as a date.
    if (!read.isEmpty() && !IsGs1TwoDigitDate(read)) {
      fail(UserText(u"クーポンコードの%1 %2 は日付（YYMMDD）ではありません", u"the coupon code's %1 %2 is not a date (YYMMDD)")
               .arg(field.name(), read.toString()));
      return {};
    }
    return read;
  }

  // Nothing may follow the last field.
  void end() {
    if (fault_ || at_ == data_.size()) return;
    fail(UserText(u"クーポンコードの %1 文字目から後は、どの欄でもありません",
                  u"the coupon code holds more than its fields from character %1")
             .arg(at_ + 1));
  }

  void fail(const QString& reason) {
    // Only the first reason is kept, so the fault reported is where reading first went wrong.
    if (!fault_) fault_ = reason;
  }

 private:
  int readDigit(const QString& name, QStringView allowed) {
    if (fault_) return -1;
    if (at_ >= data_.size()) {
      fail(UserText(u"クーポンコードに%1がありません", u"the coupon code has no %1").arg(name));
      return -1;
    }
    const QChar c = data_[at_];
    if (!allowed.contains(c)) {
      QStringList shown;
      for (const QChar a : allowed) shown << QString(a);
      // The English text puts %3 before %2, so the same argument order (name, found, allowed) fits
      // both languages.
      fail(UserText(u"クーポンコードの%1は %2 ではなく %3 のどれかです", u"the coupon code's %1 is one of %3, not %2")
               .arg(name, QString(c), shown.join(u", ")));
      return -1;
    }
    ++at_;
    return c.unicode() - u'0';
  }

  QStringView data_;
  qsizetype at_ = 0;
  std::optional<QString> fault_;
};

// A purchase requirement, its code and family code (the first, second or third).
void ReadPurchase(CouponFields& fields, int which) {
  // A requirement length digit of 1 to 5 with base 0 gives 1 to 5 digits. Then come the
  // requirement code digit and a three-digit family code.
  fields.digits(kRequirement[which], fields.length(kRequirement[which], u"12345", 0));
  fields.digit(kRequirementCode[which], u"012349");
  fields.digits(kFamilyCode[which], kFamilyDigits);
}

}  // namespace

std::optional<QString> CouponCodeFault(QStringView data) {
  CouponFields fields(data);
  // A prefix length digit of 0 to 6 gives 6 to 12 prefix digits.
  fields.digits(kCompanyPrefix, fields.length(kCompanyPrefix, u"0123456", kLengthBase));
  fields.digits(kOfferCode, kOfferDigits);
  fields.digits(kSaveValue, fields.length(kSaveValue, u"12345", 0));
  ReadPurchase(fields, 0);
  // The optional fields are tested only in the order 1, 2, 3, 4, 5, 6, 9. A field 1 written after
  // field 2 is not read as field 1, and end() then reports the data left over.
  if (fields.opens(u'1')) {
    fields.digit(kRulesCode, u"0123");
    ReadPurchase(fields, 1);
    // A purchase prefix length of "9" means no prefix digits; "7" and "8" are refused.
    fields.digits(kPurchasePrefix[0], fields.length(kPurchasePrefix[0], u"01234569", kLengthBase, true));
  }
  if (fields.opens(u'2')) {
    ReadPurchase(fields, 2);
    fields.digits(kPurchasePrefix[1], fields.length(kPurchasePrefix[1], u"01234569", kLengthBase, true));
  }
  QStringView expiry;
  if (fields.opens(u'3')) expiry = fields.date(kExpiry);
  if (fields.opens(u'4')) {
    const QStringView start = fields.date(kStart);
    // Both dates are six-digit YYMMDD texts, so comparing the text orders them as numbers. The
    // check runs only when both dates were read without a fault.
    if (!expiry.isEmpty() && !start.isEmpty() && start > expiry) {
      fields.fail(UserText(u"クーポンコードの有効期限 %1 が開始日 %2 より前です",
                           u"the coupon code's expiration date %1 comes before its start date %2")
                      .arg(expiry.toString(), start.toString()));
    }
  }
  // A serial length digit of 0 to 9 gives 6 to 15 digits. The retailer length below, 1 to 7, gives
  // 7 to 13.
  if (fields.opens(u'5')) fields.digits(kSerial, fields.length(kSerial, kAnyDigit, kLengthBase));
  if (fields.opens(u'6')) fields.digits(kRetailer, fields.length(kRetailer, u"1234567", kLengthBase));
  // Field 9 is four single digits, each from its own set of allowed values.
  if (fields.opens(u'9')) {
    fields.digit(kSaveValueCode, u"01256");
    fields.digit(kAppliesTo, u"012");
    fields.digit(kStoreFlag, kAnyDigit);
    fields.digit(kDontMultiply, u"01");
  }
  fields.end();
  return fields.fault();
}

std::optional<QString> CouponOfferFault(QStringView data) {
  CouponFields fields(data);
  // The positive offer code is a format code of 0 or 1, a funder ID of 6 to 12 digits, a six-digit
  // offer code and a serial of 6 to 15 digits, with nothing after them.
  fields.digit(kFormatCode, u"01");
  fields.digits(kFunder, fields.length(kFunder, u"0123456", kLengthBase));
  fields.digits(kOfferCode, kOfferDigits);
  fields.digits(kSerial, fields.length(kSerial, kAnyDigit, kLengthBase));
  fields.end();
  return fields.fault();
}

}  // namespace qlt
