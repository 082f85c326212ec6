#pragma once
// Lengths as the part dialogs show them: record values are twips at 100 %, the user sees the
// unit of UnitFlag. Every conversion passes through single precision.

#include <QString>
#include <cstdint>

namespace qlt {

// A record length (twips) in the user's unit.
float ShownLength(double twips);
// The same with `decimals` decimals ("0.00" for positions and sizes).
QString ShownLengthText(double twips, int decimals = 2);

// The leading number of a typed text (the user's unit) as a record length.
double StoredLength(const QString& text);

// A single-precision number as its plain text: at most seven significant digits, no
// trailing zeros ("1.5", "0.06").
QString FormatSingle(float value);

// Points (1/72 inch) to the user's unit, "0.000": what the font size labels show.
QString PointsShownText(const QString& points);

// Dots of a printer of `dpi` dots per inch in the user's unit, "0.000" ("0.000" when the
// printer's resolution cannot be had: `dpi` 0).
QString DotsShownText(double dots, int dpi);

// A length in the user's unit as dots across of a printer of `dpi`, and back; 0 when the
// printer's resolution cannot be had.
float UnitToDots(float value, int dpi);
float DotsToUnit(float dots, int dpi);

}  // namespace qlt
