#pragma once
// Date and time texts of text parts: a list of up to 50 DateItem codes, each a piece of the
// current date or time or a literal, built into a text whenever the part is evaluated.
//
// DateItem codes: 0 ends the list; 1 the literal of the same slot; 2 last digit of the year;
// 3 two-digit year; 4 four-digit year; 5 month; 6 two-digit month; 7 month name; 8 day;
// 9 two-digit day; 10 hour (12-hour clock); 11 two-digit hour (12-hour clock); 12 hour (24-hour
// clock); 13 two-digit hour (24-hour clock); 14 "AM"/"PM"; 15 minute; 16 two-digit minute;
// 17 first three letters of the month name in upper case. Other codes are passed over.

#include <QString>
#include <cstdint>
#include <span>

#include "core/parts_rec.h"

namespace qlt {

// The text of the items, each reading the clock anew (CurrentDateTime); literals[i] is the
// literal of slot i (missing ones are empty). quoteFlag 0 encloses the text in double quotes
// (the dialog's preview), any other value gives the bare text. Month names follow the user's
// locale (QLocale()).
QString MakeDateText(std::span<const int16_t> items, std::span<const QString> literals,
                     int16_t quoteFlag);

// The first slot whose code is 0, or -1 when every slot holds a code.
int16_t GetFreeDateItem(std::span<const int16_t> items);

// The number of date texts (text parts with iDateText = 1) before partNo in a document's part
// list; the walk also stops at the first record of kind 0.
int16_t CountDateParts(std::span<const PartsRec> parts, int16_t partNo);

}  // namespace qlt
