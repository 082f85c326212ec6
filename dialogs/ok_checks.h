#pragma once
// What the confirmations of the text, barcode and 2D-code dialogs make ready and check alike: the
// number boxes of the numbering and link panels, the numbering range (defaults for an empty
// range, a reset value above the maximum, a step past the range) free of skip characters, and
// the numbered characters of the data, and the joined data of the link mode.

#include <QString>

class QTabWidget;

namespace qlt {

class LinkFrame;
class NumberingFrame;

// The start, digit count, repeat count and step of numbering and the start and length of the
// selected link row become "1" where they are below 1; then PrepareNumberingRange.
bool PrepareFieldsForOk(NumberingFrame& numbering, LinkFrame& link);

// An empty maximum or reset value takes the pattern's defaults. With numbering on and a pattern
// other than the custom one: a reset value above the maximum becomes the first value, a step
// larger than the range is cut to it, and a maximum or reset value holding a skip character
// stops OK with message 130 or 131 and the focus on that box (false). The corrections stay.
bool PrepareNumberingRange(NumberingFrame& numbering);

// With numbering on: true when the data's numbered characters fit the panel's settings; false
// after message 103 otherwise.
bool NumberingFitsData(const NumberingFrame& numbering, const QString& data);

// Linked data: true when the rows joined something; otherwise message 104 (whole copies) or 137
// (a stretch), the data page (page 1 of `pages`), the first link row and the focus on its
// source list, and false.
bool LinkedDataJoined(const QString& data, QTabWidget* pages, LinkFrame& link);

}  // namespace qlt
