#include "symbology/code128/code128_sets.h"

namespace qlt {

namespace {

bool Digit(QChar c) { return c >= u'0' && c <= u'9'; }
bool Lower(QChar c) { return c >= u'a' && c <= u'z'; }
constexpr char16_t kDel = 127;
bool Ctrl(QChar c) { return (c.unicode() >= 1 && c.unicode() <= 31) || c.unicode() == kDel; }
// DEL counts as a control character where the sets are chosen, but set B has it: only the
// control characters set B lacks need a shift or a change into set A.
bool LackedByB(QChar c) { return Ctrl(c) && c.unicode() != kDel; }

// A literal "@", written "@@", is one data character that never belongs to a digit run.
bool LiteralAtAt(QStringView t, qsizetype i) {
  return i + 1 < t.size() && t[i] == u'@' && t[i + 1] == u'@';
}
bool Fnc1At(QStringView t, qsizetype i) { return i + 1 < t.size() && t[i] == u'@' && t[i + 1] == u'G'; }

// Characters of one data character starting at i: 2 for "@@", else 1.
qsizetype UnitLength(QStringView t, qsizetype i) { return LiteralAtAt(t, i) ? 2 : 1; }

int16_t Flag(bool value) { return value ? -1 : 0; }

// The digits that set C takes one by one from index j: digits up to a non-digit or up to a digit
// that an FNC1 follows (that digit leaves set C).
qsizetype CDigitsFrom(QStringView s, qsizetype j) {
  qsizetype count = 0;
  while (j < s.size() && Digit(s[j]) && !Fnc1At(s, j + 1)) {
    ++count;
    ++j;
  }
  return count;
}

// A 0-based index as a position from 1, 0 for size() (none).
int16_t Position(qsizetype index, QStringView text) {
  return index == text.size() ? 0 : static_cast<int16_t>(index + 1);
}

template <typename... Pieces>
void Append(QString& out, const Pieces&... pieces) {
  ((out += pieces), ...);
}

// The start set, from the lookahead of the whole text.
int16_t StartSet(const Code128Lookahead& ahead, QStringView text, int16_t barType) {
  if (ahead.runStart(0) == 0) return kCode128SetC;
  if (barType == BarType::kEan128 && text.size() >= 2 && Digit(text[0]) && Digit(text[1])) return kCode128SetC;
  return ahead.prefersA(0) ? kCode128SetA : kCode128SetB;
}

}  // namespace

Code128Lookahead::Code128Lookahead(QStringView text)
    : size_(text.size()),
      nextLower_(static_cast<std::size_t>(size_) + 1, size_),
      nextCtrl_(static_cast<std::size_t>(size_) + 1, size_),
      runEnd_(static_cast<std::size_t>(size_) + 2, {size_, size_, size_, size_}) {
  // A scan for a run taken from the end: each index's answer for every count of digit places
  // from the answers of the indexes after it.
  for (qsizetype i = size_ - 1; i >= 0; --i) {
    const auto at = static_cast<std::size_t>(i);
    nextLower_[at] = Lower(text[i]) ? i : nextLower_[at + 1];
    nextCtrl_[at] = Ctrl(text[i]) ? i : nextCtrl_[at + 1];
    for (std::size_t counted = 0; counted < 4; ++counted) {
      qsizetype& end = runEnd_[at][counted];
      if (Digit(text[i])) {
        end = counted == 3 ? i : runEnd_[at + 1][counted + 1];
      } else if (LiteralAtAt(text, i)) {
        end = runEnd_[at + 2][0];
      } else if (Fnc1At(text, i)) {
        end = runEnd_[at + 2][2];
      } else {
        end = runEnd_[at + 1][text[i] != u'@' ? 0 : counted];  // a lone "@" leaves the count
      }
    }
  }
}

qsizetype Code128Lookahead::nextLower(qsizetype i) const { return nextLower_[static_cast<std::size_t>(i)]; }

qsizetype Code128Lookahead::nextCtrl(qsizetype i) const { return nextCtrl_[static_cast<std::size_t>(i)]; }

qsizetype Code128Lookahead::runStart(qsizetype i) const {
  const qsizetype end = runEnd_[static_cast<std::size_t>(i)][0];
  return end == size_ ? size_ : end - 3;
}

bool Code128Lookahead::prefersA(qsizetype i) const {
  const qsizetype ctrl = nextCtrl_[static_cast<std::size_t>(i)];
  return ctrl < size_ && ctrl < nextLower_[static_cast<std::size_t>(i)] && ctrl < runStart(i);
}

bool Code128Lookahead::prefersB(qsizetype i) const {
  const qsizetype lower = nextLower_[static_cast<std::size_t>(i)];
  if (lower == size_) return false;
  const qsizetype ctrl = nextCtrl_[static_cast<std::size_t>(i)];
  if (ctrl == size_) return runStart(i) == size_;
  return lower < ctrl && lower < runStart(i);
}

QString CodeSetEscape(int16_t set) {
  switch (set) {
    case kCode128SetA: return QStringLiteral("@<A>");
    case kCode128SetB: return QStringLiteral("@<B>");
    default: return QStringLiteral("@<C>");
  }
}

int16_t FirstLowerPos(QStringView text) { return Position(Code128Lookahead(text).nextLower(0), text); }

int16_t FirstCtrlPos(QStringView text) { return Position(Code128Lookahead(text).nextCtrl(0), text); }

int16_t FindDigitRun(QStringView text) { return Position(Code128Lookahead(text).runStart(0), text); }

int16_t DigitRunLength(QStringView text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    if (Digit(text[i])) {
      ++i;
      continue;
    }
    if (text[i] != u'@' || LiteralAtAt(text, i)) return static_cast<int16_t>(i);
    const qsizetype position = i + 1;
    const bool fnc1 = Fnc1At(text, i);
    if (position % 2 == 0) {
      // Leaving out the digit before an FNC1 keeps the run's length even.
      return static_cast<int16_t>(fnc1 ? position - 2 : position - 1);
    }
    if (fnc1) {
      i += 2;
      continue;
    }
    // A lone "@" begins an escape the selection does not read: it ends the run as its last
    // character, so that the escape follows in set A or B. One followed by a digit ends the run
    // before itself: it must never land inside set C.
    if (i + 1 < n && Digit(text[i + 1])) return static_cast<int16_t>(i);
    return static_cast<int16_t>(i + 1);
  }
  return static_cast<int16_t>(n);
}

int16_t PrefersCodeA(QStringView text) { return Flag(Code128Lookahead(text).prefersA(0)); }

int16_t StartCodeSet(QStringView text, int16_t barType) { return StartSet(Code128Lookahead(text), text, barType); }

Code128Choice ChooseCode128Sets(QStringView s, int16_t barType) {
  const qsizetype n = s.size();
  const Code128Lookahead ahead(s);
  const auto setAOrB = [&ahead](qsizetype from) { return ahead.prefersA(from) ? kCode128SetA : kCode128SetB; };
  int16_t set = StartSet(ahead, s, barType);
  Code128Choice choice;
  choice.startSet = set;
  QString& out = choice.text;
  qsizetype i = 0;

  if (set == kCode128SetC) {
    const qsizetype r = DigitRunLength(s);
    if (r == 0) {
      out = s.toString();
      return choice;
    }
    if (r % 2 != 0) {
      // The last run character goes into set A or B.
      set = setAOrB(r);
      Append(out, s.first(r - 1), CodeSetEscape(set), s[r - 1]);
    } else {
      out = s.first(r).toString();
    }
    i = r;
  }

  while (i < n) {
    const QChar c = s[i];
    if (set != kCode128SetC) {
      const QStringView window = s.sliced(i, qMin<qsizetype>(4, n - i));
      if (ahead.runStart(i) == i) {  // a run of four digit places begins here
        const qsizetype r = DigitRunLength(s.sliced(i));
        // Each way into set C below counts the digits it leaves there; an odd count enters
        // set C one character earlier, with the whole window.
        if (r % 2 == 0) {
          Append(out, CodeSetEscape(kCode128SetC), s.sliced(i, r));
          set = kCode128SetC;
          i += r;
        } else if (Fnc1At(s, i)) {
          if (r < 6) {
            out += window;
          } else if ((1 + CDigitsFrom(s, i + 4)) % 2 == 0) {
            Append(out, u"@G", s[i + 2], CodeSetEscape(kCode128SetC), s[i + 3]);
            set = kCode128SetC;
          } else {
            Append(out, CodeSetEscape(kCode128SetC), window);
            set = kCode128SetC;
          }
          i += 4;
        } else {
          if ((3 + CDigitsFrom(s, i + 4)) % 2 == 0) {
            Append(out, c, CodeSetEscape(kCode128SetC), s.sliced(i + 1, 3));
          } else {
            Append(out, CodeSetEscape(kCode128SetC), window);
          }
          set = kCode128SetC;
          i += 4;
        }
        continue;
      }
      if ((set == kCode128SetA && Lower(c)) || (set == kCode128SetB && LackedByB(c))) {
        const bool prefersCurrent = set == kCode128SetA ? ahead.prefersA(i + 1) : ahead.prefersB(i + 1);
        if (i + 1 == n || prefersCurrent) {
          Append(out, u"@C", c);  // a shift: the set stays
        } else {
          set = set == kCode128SetA ? kCode128SetB : kCode128SetA;
          Append(out, CodeSetEscape(set), c);
        }
        ++i;
        continue;
      }
      const qsizetype unit = UnitLength(s, i);
      out += s.sliced(i, unit);
      i += unit;
      continue;
    }

    // Set C takes digits one by one; a non-digit, or a digit that an FNC1 follows, leaves it.
    if (!Digit(c)) {
      set = setAOrB(i);
      const qsizetype unit = UnitLength(s, i);
      Append(out, CodeSetEscape(set), s.sliced(i, unit));
      i += unit;
    } else if (Fnc1At(s, i + 1)) {
      set = setAOrB(i + 3);
      Append(out, CodeSetEscape(set), c);
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  return choice;
}

}  // namespace qlt
