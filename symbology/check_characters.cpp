#include "symbology/check_characters.h"

namespace qlt {

namespace {

// Position in the string = the character's value.
constexpr QStringView kMod43Chars = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr QStringView kMod16Chars = u"0123456789-$:/.+ABCD";
constexpr QStringView kMod16ExtraChars = u"-$:/.+";
constexpr QStringView kMod43ExtraChars = u"-. $/+%";

int DigitValue(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0; }

// Value in a table; a character the table does not list counts 0.
int TableValue(QStringView table, QChar c) {
  const qsizetype index = table.indexOf(c);
  return index < 0 ? 0 : static_cast<int>(index);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsUpper(QChar c) { return c >= u'A' && c <= u'Z'; }

// Sums are 32-bit: a 16-bit sum would overflow on data of a couple of thousand characters.
int16_t TenMinusLastDigit(int32_t sum) {
  return static_cast<int16_t>(sum % 10 == 0 ? 0 : 10 - sum % 10);
}

}  // namespace

int16_t ModCheckDigit(QStringView text, int16_t modulusIndex, int16_t subtractFlag) {
  if (modulusIndex < 0 || modulusIndex > 3) return 0;
  const int32_t modulus = modulusIndex + 7;
  int32_t sum = 0;
  for (const QChar c : text) sum += DigitValue(c);
  const int32_t remainder = sum % modulus;
  if (subtractFlag == 0) return static_cast<int16_t>(remainder);
  return static_cast<int16_t>(remainder == 0 ? 0 : modulus - remainder);
}

int16_t Mod10WeightCheck(QStringView text, int16_t weightFlag) {
  const int32_t weight = weightFlag + 2;
  int32_t sum = 0;
  bool weighted = true;  // the last character carries the weight
  for (qsizetype i = text.size() - 1; i >= 0; --i) {
    sum += DigitValue(text[i]) * (weighted ? weight : 1);
    weighted = !weighted;
  }
  return TenMinusLastDigit(sum);
}

int16_t LuhnCheck(QStringView text) {
  int32_t sum = 0;
  bool doubled = true;
  for (qsizetype i = text.size() - 1; i >= 0; --i) {
    const int32_t value = DigitValue(text[i]) * (doubled ? 2 : 1);
    sum += value / 10 + value % 10;
    doubled = !doubled;
  }
  return TenMinusLastDigit(sum);
}

QString Mod43Check(QStringView text) {
  int32_t sum = 0;
  for (const QChar c : text) sum += TableValue(kMod43Chars, c);
  return QString(kMod43Chars[sum % 43]);
}

QString Mod16Check(QStringView text) {
  int32_t sum = 0;
  for (const QChar c : text) sum += TableValue(kMod16Chars, c);
  const int32_t remainder = sum % 16;
  return QString(kMod16Chars[remainder == 0 ? 0 : 16 - remainder]);
}

int16_t CheckBarChars(QStringView text, int16_t method) {
  const bool digitsOnly = method == 1 || method == 2 || (method >= 5 && method <= 13);
  for (const QChar c : text) {
    bool accepted = true;
    if (digitsOnly) {
      accepted = IsDigit(c);
    } else if (method == 3) {
      accepted = IsDigit(c) || kMod16ExtraChars.contains(c);
    } else if (method == 4) {
      accepted = IsDigit(c) || IsUpper(c) || kMod43ExtraChars.contains(c);
    }
    if (!accepted) return -1;
  }
  return 0;
}

QString RemoveAiParen(QStringView text) {
  const qsizetype close = text.indexOf(u')');
  if (close < 0) return text.toString();
  // A text that opens with ")" has an empty identifier: only what follows the ")" is kept.
  const QStringView identifier = close == 0 ? QStringView() : text.sliced(1, close - 1);
  return identifier.toString() + text.sliced(close + 1).toString();
}

QString CheckCharacterText(QStringView text, int16_t method) {
  switch (method) {
    case 1: return QString::number(Mod10WeightCheck(text, 1));
    case 2: return QString::number(Mod10WeightCheck(text, 0));
    case 3: return Mod16Check(text);
    case 4: return Mod43Check(text);
    case 5: return QString::number(LuhnCheck(text));
    case 6: case 7: case 8: case 9:
      return QString::number(ModCheckDigit(text, static_cast<int16_t>(method - 6), 0));
    case 10: case 11: case 12: case 13:
      return QString::number(ModCheckDigit(text, static_cast<int16_t>(method - 10), 1));
    default: return QString();
  }
}

}  // namespace qlt
