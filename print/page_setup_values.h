#pragma once
// How the page set-up dialog shows the lengths and counts of a page record and reads them
// back: lengths in twips shown in millimetres or inches (`UnitFlag`), typed values read by
// their leading number.

#include <QString>
#include <cstdint>

namespace qlt {

// A length of the record in the unit, one decimal ("0.0"): 2835 twips shows 50.0 mm or 2.0 in.
QString LengthText(int32_t twips, int16_t unitFlag);

// A paper or printable size in the unit, two decimals ("0.00").
QString SizeCaptionText(double twips, int16_t unitFlag);

// A typed length in whole twips (halves to even), held to the 32-bit range.
int32_t LengthTwips(const QString& text, int16_t unitFlag);

// The typed label pitch in whole twips, held to the 16-bit range of its field.
int16_t PitchTwips(const QString& text, int16_t unitFlag);

// A typed label count, whole (halves to even) and held to 16 bits.
int16_t CountValue(const QString& text);

// The job limit: the record's 0 shows as "1"; typed text is read whole and held to a byte.
QString JobLimitText(uint8_t jobLimit);
uint8_t JobLimitValue(const QString& text);

// The text a label length setting takes: always millimetres, whatever the unit shown, so that
// a new page record reads it back the same. Typed in millimetres it is kept as typed.
QString MillimetreSettingText(const QString& text, int16_t unitFlag);

// The unit label of every length field: "( mm )" or "(inch)".
QString UnitCaption(int16_t unitFlag);

}  // namespace qlt
