/*
 * Checks data written in the "@" escape notation against the code set it starts in, or against a
 * full ASCII symbol, and reports the first fault as a message in the user's language. ReadItem
 * splits the text into characters, functions and lone "@"s. FindEscapeFault walks these items,
 * tracking the current set and the stretch of set C digits, which must come in pairs.
 * EscapeItemLength judges one escape alone and moves the caller's set. Gs1ElementText resolves the
 * escapes into plain characters.
 */
#include "symbology/escapes/escape_faults.h"

#include "core/bar_types.h"
#include "core/user_language_text.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {

namespace {

// Offsets follow the table's row order: FNC1, FNC2, FNC3, FNC4, SHIFT, then A, B, C, STOP, STARTA,
// STARTB, STARTC.
constexpr int kFnc2Row = kCtrlCodeFnc1Row + 1;
constexpr int kFnc4Row = kCtrlCodeFnc1Row + 3;
constexpr int kShiftRow = kCtrlCodeFnc1Row + 4;
constexpr int kSetCRow = kCtrlCodeSetARow + 2;
constexpr int kStartARow = kCtrlCodeSetARow + 4;
constexpr int kStartCRow = kCtrlCodeSetARow + 6;

constexpr int16_t kAuto = CodeSet::kAuto;

// One thing the data holds at a position: a data character (typed, "@@" or a character escape),
// a barcode function, or an "@" that starts nothing the notation knows.
struct Item {
  enum class Kind { kCharacter, kFunction, kLoneAt } kind = Kind::kCharacter;
  qsizetype length = 1;
  char16_t character = 0;
  int row = -1;  // the function's row of CtrlCodeTable
};

Item ReadItem(QStringView text, qsizetype i) {
  // An item's length is how far the reader moves: 1 for a plain character, 2 for "@@", and the
  // escape through its '>'.
  if (text[i] != u'@') return {Item::Kind::kCharacter, 1, text[i].unicode(), -1};
  if (i + 1 < text.size() && text[i + 1] == u'@') return {Item::Kind::kCharacter, 2, u'@', -1};
  const qsizetype close = EscapeClose(text, i);
  // An "@" with no '>' in reach, or whose text up to the '>' is no table escape, is lone. Example:
  // "@<XY>" finds no row.
  const int row = close < 0 ? -1 : FindCtrlCodeRow(text.sliced(i, close - i + 1));
  if (row < 0) return {Item::Kind::kLoneAt, 1, 0, -1};
  if (row < kCtrlCodeFirstFunctionRow) {
    // A character escape yields its code, for example 13 for "@<CR>" and 127 for "@<DEL>".
    return {Item::Kind::kCharacter, close - i + 1, static_cast<char16_t>(CtrlCodeTable[row].code), -1};
  }
  return {Item::Kind::kFunction, close - i + 1, 0, row};
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr char16_t kDel = 127;

// Whether the set (or the whole symbol, for full ASCII and automatic sets) has the character, or
// takes it shifted in from the other of sets A and B.
bool Carries(char16_t c, int16_t set, EscapedSymbol symbol, EscapeJudgement judgement = EscapeJudgement::kNewData) {
  // Full ASCII takes any character 0 to 127, whatever the set.
  if (symbol == EscapedSymbol::kFullAscii) return c <= 127;
  const bool stored = judgement == EscapeJudgement::kStoredData;
  switch (set) {
    // Stored data loosens sets A and B to all of 0 to 127.
    case CodeSet::kA: return c <= 95 || c == u'{' || c == u'}' || c == kDel || (stored && c <= 127);
    case CodeSet::kB: return (c >= 32 && c <= 127) || (stored && c < 32);
    case CodeSet::kC: return IsDigit(c);
    // Automatic selection takes any ASCII character.
    default: return c <= 127;
  }
}

// Names a set by its offset from 'A', the same offset SetOfRow gives a change of set escape.
QString SetName(int16_t set) { return QString(QChar(u'A' + set)); }

// A character as the user writes it: control characters by their escape.
QString Written(char16_t c) {
  // Control characters 0 to 31 sit in the rows of their own numbers.
  if (c < 32) return CtrlCodeTable[c].escape;
  if (c == 127) return CtrlCodeTable[kCtrlCodeDelRow].escape;
  return QString(QChar(c));
}

// Positions shown to the user count from 1.
QString Place(qsizetype i) { return QString::number(i + 1); }

// Position -1 marks an ordinary fault, as against -2 for an odd set C stretch.
EscapeFault Wrong(const QString& reason) { return {-1, reason}; }

EscapeFault LoneAt(qsizetype i) {
  return Wrong(UserText(u"%1 文字目の「@」はエスケープを始めていません。「@」という文字そのものは「@@」と書きます",
                     u"the \"@\" at character %1 starts no escape: a literal \"@\" is written \"@@\"")
                   .arg(Place(i)));
}

EscapeFault NotCarried(const QString& written, qsizetype i, int16_t set, EscapedSymbol symbol) {
  // Set C gets the message about digits, a fixed set gets the message naming that set, and
  // automatic or full ASCII data gets the ASCII message.
  if (symbol != EscapedSymbol::kFullAscii && set == CodeSet::kC) {
    return Wrong(UserText(u"%2 文字目の「%1」は数字ではありません。コード C は数字だけを表します",
                       u"\"%1\" at character %2 is not a digit: code set C carries digits only")
                     .arg(written, Place(i)));
  }
  if (symbol != EscapedSymbol::kFullAscii && set != kAuto) {
    return Wrong(UserText(u"%2 文字目の「%1」はコード %3 にない文字です", u"\"%1\" at character %2 is not in code set %3")
                     .arg(written, Place(i), SetName(set)));
  }
  return Wrong(UserText(u"%2 文字目の「%1」は表せません。このバーコードは ASCII 文字だけを表します",
                     u"\"%1\" at character %2 cannot be carried: this barcode takes ASCII characters only")
                   .arg(written, Place(i)));
}

// The judgement of one barcode function in a set; nothing when it may stand there.
std::optional<EscapeFault> FunctionFault(int row, qsizetype i, int16_t set, EscapedSymbol symbol, QStringView before,
                                         EscapeJudgement judgement = EscapeJudgement::kNewData) {
  const QString& written = CtrlCodeTable[row].escape;
  // The symbol carries every function a stored document holds, or drops it as its escape
  // resolves: all but a Code 128 shift, which must find a character of the other set after it.
  if (judgement == EscapeJudgement::kStoredData && (row != kShiftRow || symbol == EscapedSymbol::kFullAscii)) {
    return std::nullopt;
  }
  // MOD10 is checked before the full ASCII rule. Each earlier raw character, escapes included,
  // must be a digit: "12@<MOD10>" passes, "1@@2@<MOD10>" fails.
  if (row == kCtrlCodeMod10Row) {
    for (const QChar c : before) {
      if (!IsDigit(c.unicode())) {
        return Wrong(UserText(u"%1 文字目の @<MOD10> の前には数字だけが必要です",
                           u"@<MOD10> at character %1 must follow digits only")
                         .arg(Place(i)));
      }
    }
    return std::nullopt;
  }
  if (symbol == EscapedSymbol::kFullAscii) {
    return Wrong(UserText(u"%2 文字目の %1 は使えません。CODE-93 と CODE-39 FULL ASCII にはバーコード機能がありません",
                       u"%1 at character %2 cannot be carried: CODE-93 and CODE-39 FULL ASCII have no barcode "
                       u"functions")
                     .arg(written, Place(i)));
  }
  // FNC1 and the changes to A, B or C may stand in any set.
  if (row == kCtrlCodeFnc1Row || (row >= kCtrlCodeSetARow && row <= kSetCRow)) return std::nullopt;
  if (row >= kFnc2Row && row <= kFnc4Row && symbol == EscapedSymbol::kGs1128) {
    return Wrong(UserText(u"%2 文字目の %1 は EAN128 のデータには使えません", u"%1 at character %2 has no place in EAN128 data")
                     .arg(written, Place(i)));
  }
  if (row >= kFnc2Row && row <= kShiftRow) {
    if (set == CodeSet::kA || set == CodeSet::kB) return std::nullopt;
    if (set == CodeSet::kC) return NotCarried(written, i, set, symbol);
    // FNC2 to FNC4 pass under automatic sets; SHIFT does not.
    if (row != kShiftRow) return std::nullopt;
    return Wrong(UserText(u"%1 文字目の @<SHIFT> は AUTO では使えません。コードはデータから選ばれます",
                       u"@<SHIFT> at character %1 cannot be used with AUTO: the code sets are chosen from the data")
                     .arg(Place(i)));
  }
  // The stop and start escapes.
  if (set == CodeSet::kA) return std::nullopt;
  // Only STOP and the start escapes reach here.
  return Wrong(UserText(u"%2 文字目の %1 はコード A でだけ使えます", u"%1 at character %2 can be used only in code set A")
                   .arg(written, Place(i)));
}

// The set a change of set escape leads to, or -1 for another row.
int16_t SetOfRow(int row) {
  // Example: "@<C>" (row 40) leads to set 2, and "@<STARTB>" (row 43) to set 1.
  if (row >= kCtrlCodeSetARow && row <= kSetCRow) return static_cast<int16_t>(row - kCtrlCodeSetARow);
  if (row >= kStartARow && row <= kStartCRow) return static_cast<int16_t>(row - kStartARow);
  return -1;
}

// Digits of code set C since it began: they must come in pairs, and a change into set C written
// into the data must be followed by some.
struct SetCStretch {
  // Open only while the current set is C.
  bool open = false;
  bool written = false;  // begun by an escape rather than by the start set
  qsizetype change = 0;  // where that escape stands
  qsizetype from = 0;    // where its data begins
  // Counts the characters read in set C; Carries admits only digits there.
  int digits = 0;
};

std::optional<EscapeFault> CloseStretch(const SetCStretch& stretch) {
  if (!stretch.open) return std::nullopt;
  // Example: "@<C>123" opens at index 4 with three digits, which is reported as odd from character
  // 5.
  if (stretch.digits % 2 != 0) {
    return EscapeFault{-2, UserText(u"コード C は数字を 2 桁ずつ表します。%2 文字目からの数字が %1 桁（奇数）です",
                                 u"code set C carries digits in pairs: the %1 digits from character %2 are odd in "
                                 u"number")
                               .arg(stretch.digits)
                               .arg(Place(stretch.from))};
  }
  // A written change to C fails when another change or the end follows it at once.
  if (stretch.written && stretch.digits == 0) {
    return Wrong(UserText(u"%1 文字目のコード C への切り替えのあとに 2 桁ずつの数字がありません",
                       u"the change to code set C at character %1 is not followed by digit pairs")
                     .arg(Place(stretch.change)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<EscapeFault> FindEscapeFault(QStringView text, int16_t startSet, EscapedSymbol symbol,
                                           EscapeJudgement judgement) {
  // Full ASCII data ignores the start set.
  int16_t set = symbol == EscapedSymbol::kFullAscii ? kAuto : startSet;
  // Starting in C opens an unwritten stretch, so empty data starting in C passes.
  SetCStretch stretch{set == CodeSet::kC, false, 0, 0, 0};
  qsizetype i = 0;
  while (i < text.size()) {
    const Item item = ReadItem(text, i);
    switch (item.kind) {
      case Item::Kind::kLoneAt:
        return LoneAt(i);
      case Item::Kind::kCharacter:
        if (!Carries(item.character, set, symbol, judgement)) return NotCarried(Written(item.character), i, set, symbol);
        if (set == CodeSet::kC) ++stretch.digits;
        break;
      case Item::Kind::kFunction: {
        // The raw text before the function is passed for the MOD10 check.
        if (std::optional<EscapeFault> fault = FunctionFault(item.row, i, set, symbol, text.first(i), judgement)) {
          return fault;
        }
        if (item.row == kShiftRow) {
          // The shifted character must belong to the other of sets A and B. Carries judges it as
          // new data, without the stored-data allowances, and a shift at the end of the text fails
          // too.
          const int16_t other = set == CodeSet::kA ? CodeSet::kB : CodeSet::kA;
          const qsizetype next = i + item.length;
          const Item shifted = next < text.size() ? ReadItem(text, next) : Item{Item::Kind::kLoneAt, 0, 0, -1};
          if (shifted.kind != Item::Kind::kCharacter || !Carries(shifted.character, other, symbol)) {
            return Wrong(UserText(u"%1 文字目の @<SHIFT> のあとにはコード %2 の文字が必要です",
                               u"@<SHIFT> at character %1 must be followed by a character of code set %2")
                             .arg(Place(i), SetName(other)));
          }
          // The shifted character is consumed with the shift, so it is not judged in the current
          // set and does not count as a set C digit.
          i = next + shifted.length;
          continue;
        }
        const int16_t next = SetOfRow(item.row);
        if (next >= 0) {
          // Each change of set closes the running stretch first, even a change to the same set.
          if (std::optional<EscapeFault> fault = CloseStretch(stretch)) return fault;
          set = next;
          // The new stretch's digits start just after the escape.
          stretch = {set == CodeSet::kC, true, i, i + item.length, 0};
        }
        break;
      }
    }
    i += item.length;
  }
  // The stretch still running at the end must also be whole.
  return CloseStretch(stretch);
}

int16_t EscapeItemLength(QStringView text, qsizetype position, int16_t& set, EscapedSymbol symbol) {
  // Only an "@" item at a valid position is judged; anything else gives -1.
  if (position < 0 || position >= text.size() || text[position] != u'@') return -1;
  const Item item = ReadItem(text, position);
  if (item.kind == Item::Kind::kLoneAt) return -1;
  if (item.kind == Item::Kind::kCharacter) {
    return Carries(item.character, symbol == EscapedSymbol::kFullAscii ? kAuto : set, symbol)
               ? static_cast<int16_t>(item.length)
               : int16_t{-1};
  }
  // Uses the same function rules as FindEscapeFault, MOD10 included, under new-data judgement.
  if (FunctionFault(item.row, position, set, symbol, text.first(position))) return -1;
  // The caller's set moves only after the escape is accepted, so it follows the escapes read so
  // far.
  if (const int16_t next = SetOfRow(item.row); next >= 0) set = next;
  return static_cast<int16_t>(item.length);
}

// "@@" becomes "@", each FNC1 becomes the given character, and lone "@"s and other functions are
// dropped. Example: "01@<FNC1>10" gives "01", fnc1, then "10".
QString Gs1ElementText(QStringView text, QChar fnc1) {
  QString elements;
  qsizetype i = 0;
  while (i < text.size()) {
    const Item item = ReadItem(text, i);
    if (item.kind == Item::Kind::kCharacter) elements += QChar(item.character);
    if (item.kind == Item::Kind::kFunction && item.row == kCtrlCodeFnc1Row) elements += fnc1;
    i += item.length;
  }
  return elements;
}

}  // namespace qlt
