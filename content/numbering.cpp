#include "content/numbering.h"

#include <cmath>

#include "content/parts_text.h"
#include "core/parts_list.h"
#include "core/fixed_text.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int16_t kCustomPattern = 3;
constexpr int kAlnumCount = 36;

// Range values are compared as fixed-point numbers with four decimals.
double ToFourDecimals(double value) { return RoundHalfEven(value * 10000.0) / 10000.0; }

bool IsNumberable(QChar c, int16_t pattern, int16_t decimalInput, QStringView alphabet) {
  const QStringView one(&c, 1);
  if (decimalInput == 1 || pattern == 0) return IsAllDigits(one) == -1;
  switch (pattern) {
    case 1: return IsAllLetters(one) == -1;
    case 2: return IsAllAlnum(one) == -1;
    case kCustomPattern: return alphabet.contains(c);
    default: return false;
  }
}

// True when every character of the run belongs to the pattern's class.
bool FitsPattern(QStringView run, int16_t pattern, int16_t decimalInput, QStringView alphabet) {
  for (const QChar c : run) {
    if (!IsNumberable(c, pattern, decimalInput, alphabet)) return false;
  }
  return pattern >= 0 && pattern <= kCustomPattern;
}

bool IsNumbered(const PartsRec& part) {
  const bool kind = part.iKind == PartKind::kText || part.iKind == PartKind::kBarcode || part.iKind == PartKind::kBar2D;
  const bool mode = part.iDataMode == DataMode::kFixed || part.iDataMode == DataMode::kVariable;
  return part.iNumbering == 1 && kind && mode;
}

// The data field that numbering rewrites: the first line of a text, the data of a barcode or
// 2D code, of the part's data mode; none for a part that is not numbered. Read-only for a
// record read-only.
template <typename Record>
auto NumberedField(Record& part) -> decltype(&part.sBarData) {
  if (!IsNumbered(part)) return nullptr;
  const bool fixed = part.iDataMode == DataMode::kFixed;
  switch (part.iKind) {
    case PartKind::kText: return fixed ? &part.sLine[0] : &part.sVarLine[0];
    case PartKind::kBarcode: return fixed ? &part.sBarData : &part.sBarVarData;
    case PartKind::kBar2D: return fixed ? &part.sBar2DData : &part.sBar2DVarData;
    default: return nullptr;
  }
}

}  // namespace

NumAlphabets NumAlphabetsFor(const PartsRec& part) {
  if (part.iNumPattern == kCustomPattern) return MakeCustomAlphabet(part.sNumAlphabet);
  return MakeNumAlphabets(TrimNull(part.sNumSkip));
}

int16_t GetNumStartPos(int16_t pattern, QStringView text, int16_t decimalInput, QStringView alphabet) {
  qsizetype j = text.size();
  while (j >= 1 && IsNumberable(text[j - 1], pattern, decimalInput, alphabet)) --j;
  if (j == 0) return 1;
  return static_cast<int16_t>(j < text.size() ? j + 1 : text.size());
}

QString NextNumber(QStringView base, PartsCopy parts, int16_t n, int32_t label) {
  PartsRec& part = PartAt(parts, n);
  const int16_t pattern = part.iNumPattern;
  const int16_t decimalInput = part.iNumInput;
  const NumAlphabets alphabets = NumAlphabetsFor(part);
  const QString& custom = alphabets.custom;
  int b = static_cast<int>(TrimNull(part.sNumSkip).size());

  qsizetype start = ToInt32(part.dNumStart);
  if (part.iNumAutoStart == 1) {
    start = GetNumStartPos(pattern, base, decimalInput, custom);
    part.dNumStart = static_cast<double>(start);
  }
  qsizetype length = ToInt32(part.dNumLength);
  if (part.iDataMode == DataMode::kVariable) {
    QString text;
    int16_t bytes = 0;
    int16_t lines = 0;
    GetPartsText(parts, n, text, bytes, lines, PartsTextPurpose::kPrint, 0);
    if (start + length - 1 > bytes) length = bytes - start + 1;
  }
  const QString unchanged = base.toString();
  if (start < 1 || start > base.size() || length <= 0) return unchanged;
  const QStringView run = base.sliced(start - 1, qMin(length, base.size() - start + 1));
  const double repeat = part.dNumRepeat;
  if (repeat == 0 || run.isEmpty()) return unchanged;
  // Decimal input has no rule for the custom alphabet.
  if (decimalInput == 1 && pattern == kCustomPattern) return unchanged;

  // The run in the pattern's notation, and the width it is printed in.
  QString notation;
  qsizetype width = 0;
  if (decimalInput == 1) {
    width = NumValueToText(TrimNull(part.sNumMax), pattern, b, alphabets).size();
    if (IsAllDigits(run) != -1) return unchanged;
    notation = NumValueToText(run, pattern, b, alphabets);
  } else {
    notation = run.toString();
    width = notation.size();
  }

  const double offset = std::floor((static_cast<double>(label) - 1.0) / repeat) * part.dNumStep;

  double low = 0;
  double high = 0;
  if (pattern == kCustomPattern) {
    b = kAlnumCount - static_cast<int>(custom.size());
    low = NumTextToValue(CustomToStdText(TrimNull(part.sNumReset), alphabets), 2, b, alphabets);
    high = NumTextToValue(CustomToStdText(TrimNull(part.sNumMax), alphabets), 2, b, alphabets);
  } else if (decimalInput != 0) {
    low = Val(TrimNull(part.sNumReset));
    high = Val(TrimNull(part.sNumMax));
  } else {
    low = NumTextToValue(TrimNull(part.sNumReset), pattern, b, alphabets);
    high = NumTextToValue(TrimNull(part.sNumMax), pattern, b, alphabets);
  }
  low = ToFourDecimals(low);
  high = ToFourDecimals(high);

  if (!FitsPattern(notation, pattern, 0, custom)) return unchanged;
  const int16_t valuePattern = pattern == kCustomPattern ? int16_t{2} : pattern;
  const QString valueText = pattern == kCustomPattern ? CustomToStdText(notation, alphabets) : notation;
  const double value = NumTextToValue(valueText, valuePattern, b, alphabets) + offset;

  // Wrap into low ... high; an empty or inverted range has nothing to wrap into.
  if (high < low) return unchanged;
  const double span = high - low + 1;
  double number = value;
  if (value < low || value > high) {
    double remainder = std::fmod(value - low, span);
    if (remainder < 0) remainder += span;
    number = low + remainder;
  }

  QString digits = NumValueToText(number, valuePattern, b, alphabets);
  if (digits.isEmpty()) return unchanged;
  digits = digits.right(length);
  if (width > digits.size()) digits.prepend(QString(width - digits.size(), pattern == 1 ? u'A' : u'0'));
  if (pattern == kCustomPattern) digits = StdToCustomText(digits, alphabets);

  QString result = base.first(start - 1).toString();
  result += digits;
  result += base.sliced(qMin(start - 1 + length, base.size()));
  return result;
}


void AdvanceNumbering(PartsCopy parts, int32_t label, int16_t finish) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = PartAt(parts, n);
    QString* field = NumberedField(part);
    if (field == nullptr) continue;

    if (label == 1) {
      part.sSaveData = *field;
      *field = NextNumber(part.sSaveData, parts, n, 1);
    } else if (label != 0) {
      *field = NextNumber(part.sSaveData, parts, n, label);
    } else if (finish == 1 && part.iNumRestore == 0) {
      if (part.iNumInput != 1) continue;
      if (part.iKind == PartKind::kText || part.iDataMode == DataMode::kFixed) {
        *field = ResetDecimalNumber(part, *field);
      } else {
        // Variable barcode and 2D data is the number as a whole.
        const int b = static_cast<int>(TrimNull(part.sNumSkip).size());
        const double value = NumTextToValue(*field, part.iNumPattern, b, NumAlphabetsFor(part));
        *field = ZeroFormat(static_cast<int16_t>(part.sSaveData.size()), value);
      }
    } else {
      *field = part.sSaveData;
    }
  }
}

void BeginNumbering(PartsCopy parts) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    PartsRec& part = PartAt(parts, n);
    if (const QString* field = NumberedField(part)) part.sSaveData = *field;
  }
}

void ContinueNumbering(PartsCopy parts, int32_t label) {
  BeginNumbering(parts);
  AdvanceNumbering(parts, label, 0);
  AdvanceNumbering(parts, 0, 1);
}

const QString* NumberedData(const PartsRec& part) { return NumberedField(part); }

bool HasNumberedParts(PartList parts) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    if (IsNumbered(PartAt(parts, n))) return true;
  }
  return false;
}

QString ResetDecimalNumber(const PartsRec& part, QStringView text) {
  const qsizetype start = ToInt32(part.dNumStart);
  const qsizetype length = ToInt32(part.dNumLength);
  // The run is as much shorter or longer than in decimal as the whole text is.
  const qsizetype runLength = length - (part.sDataText.size() - text.size());
  if (start < 1 || start > text.size() || runLength <= 0) return text.toString();
  const QStringView run = text.sliced(start - 1, qMin(runLength, text.size() - start + 1));
  const int b = static_cast<int>(TrimNull(part.sNumSkip).size());
  const double value = NumTextToValue(run, part.iNumPattern, b, NumAlphabetsFor(part));
  QString result = text.first(start - 1).toString();
  result += ZeroFormat(static_cast<int16_t>(length), value);
  result += text.sliced(start - 1 + run.size());
  return result;
}

int16_t CheckNumberingPram(int16_t pattern, QStringView data, int16_t start, int16_t length,
                           int16_t decimalInput, QStringView maximum, QStringView reset, QStringView skip,
                           QStringView alphabet) {
  if (start < 1 || length < 0) return 0;
  const QStringView run = data.mid(start - 1, length);
  if (pattern != kCustomPattern) {
    if (HasAnyChar(skip, data) == -1) return 0;
    const NumAlphabets alphabets = MakeNumAlphabets(skip);
    const int b = static_cast<int>(skip.size());
    const double low = ToFourDecimals(NumTextToValue(reset, pattern, b, alphabets));
    const double value = ToFourDecimals(NumTextToValue(run, pattern, b, alphabets));
    const double high = ToFourDecimals(NumTextToValue(maximum, pattern, b, alphabets));
    if (!(low <= value && value <= high)) return 0;
  }
  return FitsPattern(run, pattern, decimalInput, alphabet) ? -1 : 0;
}

NumberingMarks MarkNumbering(PartList parts) {
  NumberingMarks marks;
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = PartAt(parts, n);
    if (const QString* field = NumberedField(part)) marks.push_back({n, *field, part.sSaveData, part.dNumStart});
  }
  return marks;
}

void RestoreNumbering(PartsCopy parts, const NumberingMarks& marks) {
  const int16_t count = CountParts(parts);
  for (const NumberingMark& mark : marks) {
    if (mark.part >= count) continue;
    PartsRec& part = PartAt(parts, mark.part);
    QString* field = NumberedField(part);
    if (field == nullptr) continue;
    *field = mark.data;
    part.sSaveData = mark.saveData;
    part.dNumStart = mark.start;
  }
}

}  // namespace qlt
