/*
 * Checks JAN, EAN and UPC data typed for a part and words each fault for the user. EanUpcFormOf
 * gives each type its digit counts. FindEanUpcFault then checks, in order, that the data holds
 * only digits, the length of the main part, the UPC-E number system, the UPC-E form and finally
 * the check digit, or refuses any check digit when the part is numbered. The first check that
 * fails gives the message; nothing means the data is accepted or the type is not one of these.
 */
#include "symbology/ean_upc/ean_upc_data_faults.h"

#include "core/bar_types.h"
#include "core/user_language_text.h"
#include "symbology/gs1/gs1_check_digit.h"
#include "symbology/ean_upc/upc_e_numbers.h"

namespace qlt {

// mainDigits leaves out the check digit: EAN-8 7, EAN-13 12, UPC-A 11, UPC-E 6.
std::optional<EanUpcForm> EanUpcFormOf(int16_t type) {
  switch (type) {
    case BarType::kJan8: return EanUpcForm{7, 0, false};
    case BarType::kJan8AddOn2: return EanUpcForm{7, 2, false};
    case BarType::kJan8AddOn5: return EanUpcForm{7, 5, false};
    case BarType::kJan13: return EanUpcForm{12, 0, false};
    case BarType::kJan13AddOn2: return EanUpcForm{12, 2, false};
    case BarType::kJan13AddOn5: return EanUpcForm{12, 5, false};
    case BarType::kUpcA: return EanUpcForm{11, 0, false};
    case BarType::kUpcAAddOn2: return EanUpcForm{11, 2, false};
    case BarType::kUpcAAddOn5: return EanUpcForm{11, 5, false};
    case BarType::kUpcE: return EanUpcForm{6, 0, true};
    case BarType::kUpcEAddOn2: return EanUpcForm{6, 2, true};
    case BarType::kUpcEAddOn5: return EanUpcForm{6, 5, true};
    default: return std::nullopt;
  }
}

namespace {

constexpr qsizetype kUpcEDigits = 6;

// For example, JAN-13 with a five-digit add-on reads "12 digits (13 with the check digit) and the
// add-on's 5 digits".
QString LengthRule(const EanUpcForm& form) {
  QString rule =
      form.upcE
          ? UserText(u"6 桁（検査数字を付けて 7 桁、さらに前に番号システム 0 か 1 を付けて 8 桁）",
                     u"6 digits (7 with their check digit, 8 with the number system 0 or 1 in front too)")
          : UserText(u"%1 桁（検査数字を付けて %2 桁）", u"%1 digits (%2 with the check digit)")
                .arg(form.mainDigits)
                .arg(form.mainDigits + 1);
  if (form.addOnDigits > 0) {
    rule += UserText(u"と、アドオンの %1 桁", u" and the add-on's %1 digits").arg(form.addOnDigits);
  }
  return rule;
}

// UPC-E digits with their number system: six digits stand for number system 0.
QString WithNumberSystem(QStringView upcE) {
  // "123456" becomes "0123456"; seven digits come back as they stand.
  return upcE.size() == kUpcEDigits ? u'0' + upcE.toString() : upcE.toString();
}

// The digits the check digit is counted over: the main digits without it; for UPC-E the UPC-A
// number it stands for.
QString CheckedDigits(const EanUpcForm& form, QStringView withoutCheck) {
  // UPC-E check digits are counted over the expanded UPC-A number, not over the six digits.
  if (!form.upcE) return withoutCheck.toString();
  return ExpandUpcE(WithNumberSystem(withoutCheck));
}

}  // namespace

QString DigitsOnlyReason(QChar refused) {
  return UserText(u"「%1」は使えません。このバーコードは数字だけを表します",
                  u"\"%1\" cannot be carried: this barcode takes digits only")
      .arg(refused);
}

QString CheckDigitReason(QChar expected, QChar given) {
  return UserText(u"検査数字は %1 です（%2 になっています）", u"the check digit should be %1, not %2").arg(expected).arg(given);
}

QString NumberedCheckDigitReason(qsizetype digitsWithout) {
  return UserText(u"連番では検査数字をラベルごとに付けます。検査数字を除いた %1 桁を入力してください",
                  u"with numbering the check digit is added on each label: type the %1 digits without it")
      .arg(digitsWithout);
}

// Other types return nothing before any check.
std::optional<QString> FindEanUpcFault(int16_t barType, QStringView data, bool numbered) {
  const std::optional<EanUpcForm> form = EanUpcFormOf(barType);
  if (!form) return std::nullopt;
  // The add-on's digits are checked here too, and the first character that is not a digit is the
  // one reported.
  for (const QChar c : data) {
    if (c < u'0' || c > u'9') return DigitsOnlyReason(c);
  }
  // The add-on is taken as the last addOnDigits characters. For example, UPC-A with a two-digit
  // add-on and 14 digits gives mainLength 12, which is most, so the main part holds a check digit.
  const qsizetype mainLength = data.size() - form->addOnDigits;
  const int fewest = form->mainDigits;
  // UPC-E allows 8: a number system, six digits and a check digit; the others allow one more than
  // mainDigits.
  const int most = form->upcE ? form->mainDigits + 2 : form->mainDigits + 1;
  if (mainLength < fewest || mainLength > most) {
    // The count reported is the whole data, add-on included.
    return UserText(u"データは %1です（%2 桁あります）", u"the data takes %1; %2 given").arg(LengthRule(*form)).arg(data.size());
  }
  const QStringView main = data.first(mainLength);
  // UPC-E: six digits, seven when their check digit follows, eight with the number system too.
  if (form->upcE && mainLength == most && main[0] != u'0' && main[0] != u'1') {
    // Only the eight-digit form carries a typed number system; seven digits are six and a check
    // digit.
    return UserText(u"UPC-E の番号システムは 0 か 1 です（%1 になっています）",
                    u"the number system of UPC-E is 0 or 1, not %1")
        .arg(main[0]);
  }
  // For UPC-E, 7 and 8 digits both end in a check digit; for the other types only the longest
  // length does.
  const bool withCheck = form->upcE ? mainLength > kUpcEDigits : mainLength == most;
  const QStringView withoutCheck = withCheck ? main.chopped(1) : main;
  if (form->upcE) {
    const QString numbered7 = WithNumberSystem(withoutCheck);
    // Expanding to UPC-A and compressing back gives the number's own UPC-E form; a typed form that
    // differs from it would read as another number.
    const QString own = CompressToUpcE(ExpandUpcE(numbered7));
    if (own != numbered7) {
      // The form written back in the shape typed: without the number system when it was left out.
      const QString shown = withoutCheck.size() == kUpcEDigits ? own.mid(1) : own;
      // When six digits were typed, the form suggested drops its leading number system so it
      // matches what was typed.
      return UserText(u"%1 はこの番号の UPC-E の形ではありません（UPC-A では %2）。%3 と書きます",
                      u"%1 is not the UPC-E form of its number (UPC-A %2): write %3")
          .arg(withoutCheck.toString(), ExpandUpcE(numbered7), shown);
    }
  }
  if (!withCheck) return std::nullopt;
  // With numbering, a typed check digit is refused whatever its value.
  if (numbered) return NumberedCheckDigitReason(withoutCheck.size());
  const QChar expected = Gs1CheckDigit(CheckedDigits(*form, withoutCheck));
  if (main.back() == expected) return std::nullopt;
  return CheckDigitReason(expected, main.back());
}

}  // namespace qlt
