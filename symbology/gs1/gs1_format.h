#pragma once
// The check of GS1 application-identifier data against the identifier's format mask.
//
// A mask's first three characters (the identifier's own part) are not read. From the fourth on:
// "a" makes the class alphanumeric (digits and "A" to "Z") and skips the mask character after
// it; "n" makes it numeric; "." skips itself and the next two mask characters; "+" ends a
// segment; a digit is appended to the segment's length; anything else is ignored. Each segment
// of length L checks the next L characters of the data (fewer when the data ends) against the
// class in force. Data beyond the segments is not checked.

#include <QStringView>
#include <cstdint>

namespace qlt {

// Segment classes of CheckAiSegment.
inline constexpr int16_t kAiNumeric = 0;
inline constexpr int16_t kAiAlphanumeric = 2;

// 0 when the data matches the mask; -1 after message 122 (OK only) when it does not.
int16_t CheckAiFormat(QStringView data, QStringView mask);

// 1 when a character of the segment is outside the class, 0 when all belong.
int16_t CheckAiSegment(QStringView segment, int16_t aiClass);

}  // namespace qlt
