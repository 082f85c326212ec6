/*
 * Checks data against a format mask. CheckAiFormat walks the mask, cuts the data into segments and
 * hands each to CheckAiSegment. Message 122 is shown at most once, after the walk.
 */
#include "symbology/gs1/gs1_format.h"

#include "core/cp932.h"
#include "core/messages.h"
#include "platform/message_box.h"
#include "symbology/char_classes.h"

namespace qlt {

namespace {

constexpr int16_t kWrongPrintDataMessage = 122;
constexpr qsizetype kMaskIdentifierChars = 3;
constexpr int16_t kUpperCaseOnly = 1;

// The L characters of the data from the position, fewer when the data ends earlier.
QStringView SegmentAt(QStringView data, qsizetype position, qsizetype length) {
  return data.mid(position, length);
}

}  // namespace

int16_t CheckAiSegment(QStringView segment, int16_t aiClass) {
  for (const QChar c : segment) {
    const std::optional<int16_t> code = AnsiCode(c.unicode());
    // A character AnsiCode cannot map fails either class.
    if (!code) return 1;
    const bool digit = NotDigitChar(*code, 0) == 0;
    const bool fits = aiClass == kAiAlphanumeric ? digit || IsLetterChar(*code, kUpperCaseOnly) == 0 : digit;
    if (!fits) return 1;
  }
  return 0;
}

int16_t CheckAiFormat(QStringView data, QStringView mask) {
  int16_t aiClass = kAiNumeric;
  qsizetype position = 0;
  qsizetype length = 0;  // the segment's length digits collected so far
  bool mismatch = false;
  // With "n2+an3" after the first three mask characters and data "12AB7", "12" is checked as
  // digits. Then "a" skips "n", and "AB7" is checked as alphanumeric.
  for (qsizetype i = kMaskIdentifierChars; i < mask.size() && !mismatch; ++i) {
    const QChar c = mask[i];
    if (c == u'a') {
      aiClass = kAiAlphanumeric;
      ++i;
    } else if (c == u'n') {
      aiClass = kAiNumeric;
    } else if (c == u'.') {
      i += 2;
    } else if (c == u'+') {
      // On a mismatch, position and length stay put. The check after the loop then re-checks that
      // same segment, fails and shows the message.
      if (CheckAiSegment(SegmentAt(data, position, length), aiClass) != 0) {
        mismatch = true;
      } else {
        position += length;
        length = 0;
      }
    } else if (c >= u'0' && c <= u'9') {
      // Capped at one past the data's size so a long run of digits cannot overflow; any larger
      // length would cover the same characters.
      length = qMin<qsizetype>(length * 10 + (c.unicode() - u'0'), data.size() + 1);
    }
  }
  if (CheckAiSegment(SegmentAt(data, position, length), aiClass) != 0) {
    ShowMessage(kWrongPrintDataMessage, kButtonsOk);
    return -1;
  }
  return 0;
}

}  // namespace qlt
