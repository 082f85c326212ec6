#include "core/vb_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qlt {

double Val(QStringView text) {
  QString digits;
  bool seenDigit = false;
  bool seenPoint = false;
  bool seenSign = false;
  for (const QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
      continue;
    }
    if (!seenSign && !seenDigit && !seenPoint && (c == u'-' || c == u'+')) {
      seenSign = true;
      digits.append(c);
    } else if (c >= u'0' && c <= u'9') {
      seenDigit = true;
      digits.append(c);
    } else if (c == u'.' && !seenPoint) {
      seenPoint = true;
      digits.append(c);
    } else {
      break;
    }
  }
  if (!seenDigit) {
    return 0.0;
  }
  bool ok = false;
  const double value = digits.toDouble(&ok);
  return ok ? value : 0.0;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

namespace {
template <typename Int>
Int ToWhole(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = RoundHalfEven(value);
  if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(rounded);
}
}  // namespace

int16_t ToInt16(double value) { return ToWhole<int16_t>(value); }
int32_t ToInt32(double value) { return ToWhole<int32_t>(value); }

namespace {
// The value's 15 significant decimal digits and where the point stands among them, so that
// rounding is decided on what the value shows rather than on its binary form.
struct DecimalForm {
  QString digits;  // without leading zeros beyond what the point needs
  qsizetype point;  // number of digits before the decimal point (may be <= 0)
};

DecimalForm ToDecimal(double magnitude) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);  // d.dddddddddddddde±XX
  const QString text = QString::fromLatin1(buffer);
  const qsizetype e = text.indexOf(u'e');
  QString digits = text.left(1) + text.mid(2, e - 2);
  return {digits, text.mid(e + 1).toInt() + 1};
}
}  // namespace

QString FormatZeros(double value, int integerDigits, int decimals) {
  if (!std::isfinite(value)) {
    return QString::number(value);
  }
  decimals = std::max(decimals, 0);
  DecimalForm form = ToDecimal(std::fabs(value));
  // Pad so that the digits cover the whole part and one digit past the kept decimals.
  if (form.point < 1) {
    form.digits.prepend(QString(1 - form.point, u'0'));
    form.point = 1;
  }
  const qsizetype keep = form.point + decimals;
  if (form.digits.size() < keep + 1) {
    form.digits = form.digits.leftJustified(keep + 1, u'0');
  }
  QString kept = form.digits.left(keep);
  if (form.digits[keep] >= u'5') {
    qsizetype i = kept.size() - 1;
    for (; i >= 0 && kept[i] == u'9'; --i) kept[i] = u'0';
    if (i < 0) {
      kept.prepend(u'1');
      ++form.point;
    } else {
      kept[i] = QChar(kept[i].unicode() + 1);
    }
  }
  QString whole = kept.left(form.point);
  const QString fraction = kept.mid(form.point);
  while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
  if (integerDigits < 1 && whole == u"0") whole.clear();
  whole = whole.rightJustified(std::max(integerDigits, 0), u'0');
  QString result = decimals > 0 ? whole + u'.' + fraction : whole;
  const bool isZero = std::all_of(kept.begin(), kept.end(), [](QChar c) { return c == u'0'; });
  if (value < 0 && !isZero) result.prepend(u'-');
  return result;
}

QString FormatGeneral(double value) { return QString::number(value, 'g', 15); }

}  // namespace qlt
