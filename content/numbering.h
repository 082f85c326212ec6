#pragma once
// Serial numbers inside the data of text, barcode and 2D-code parts of a list (a document's, or
// a copy a drawing works on):
// the data of every numbered part for a label of a run, the end of a run, and the checks the
// dialogs and the print window make on numbering settings.
//
// A run begins with AdvanceNumbering(1, ...), which keeps each numbered part's data in
// sSaveData; every later label is computed from that text. The run ends with
// AdvanceNumbering(0, ...). Positions count from 1. A run that cannot be evaluated (repeat count
// 0, start position below 1 or past the end of the data, an empty run, a run that does not fit
// its pattern, an empty or inverted range) leaves the data unchanged for that label.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "content/num_alphabets.h"
#include "core/parts_list.h"

namespace qlt {

// The alphabets a numbered part counts in: its skip characters left out, or its custom
// alphabet for pattern 3.
NumAlphabets NumAlphabetsFor(const PartsRec& part);

// Sets the data of every numbered part of the list for label `label` (1 = the first label of
// the run), or with label 0 ends the run: with finish 1 and iNumRestore 0 the parts keep their
// current value (turned back into decimal with decimal input), otherwise they return to
// sSaveData.
void AdvanceNumbering(PartsCopy parts, int32_t label, int16_t finish);

// What a run's first label does first: every numbered part keeps its current data as the run's
// start text (sSaveData), from which every label's data is computed.
void BeginNumbering(PartsCopy parts);

// What the end of a run leaves in the numbered parts of the list when the run's next label is
// `label`: the data of that label, turned as AdvanceNumbering(0, 1) turns it, so that the next
// run goes on from there.
void ContinueNumbering(PartsCopy parts, int32_t label);

// Where the numbered parts of a list stand: each one's data, start text and start position.
struct NumberingMark {
  int16_t part = 0;
  QString data;
  QString saveData;
  double start = 0;
};
using NumberingMarks = std::vector<NumberingMark>;

// Marks where the numbered parts stand now, so that labels that were never printed can give
// their numbers back. The list is only read.
NumberingMarks MarkNumbering(PartList parts);
// Puts the numbered parts back where they were marked; a part that is no longer numbered is
// left alone.
void RestoreNumbering(PartsCopy parts, const NumberingMarks& marks);

// Whether a part of the list is numbered (text, barcode or 2D code of fixed or per-print data).
bool HasNumberedParts(PartList parts);

// The data that numbering moves on in the part: a text's first line, a barcode's or 2D code's
// data, of its data mode; null for a part that is not numbered.
const QString* NumberedData(const PartsRec& part);

// The data of part n of the list for the label, computed from the base text (the run's label-1
// data). With iNumAutoStart set it stores the start position it finds in the part's dNumStart.
QString NextNumber(QStringView base, PartsCopy parts, int16_t n, int32_t label);

// The start position of the number run found from the right of the text: a character is
// numberable when it is a digit (decimal input or pattern 0), a letter "A" to "Z" (pattern 1),
// either (pattern 2) or a character of the alphabet (pattern 3). 1 when the whole text is
// numberable or empty.
int16_t GetNumStartPos(int16_t pattern, QStringView text, int16_t decimalInput, QStringView alphabet);

// The text with the part's number run turned back into a zero-padded decimal number of
// dNumLength digits; sDataText gives the width the run had in decimal.
QString ResetDecimalNumber(const PartsRec& part, QStringView text);

// -1 when the settings and the data fit together, 0 when not: no skip character in the data,
// reset <= run <= maximum (patterns 0 to 2), and the run's characters in the pattern's class.
int16_t CheckNumberingPram(int16_t pattern, QStringView data, int16_t start, int16_t length,
                           int16_t decimalInput, QStringView maximum, QStringView reset, QStringView skip,
                           QStringView alphabet);

}  // namespace qlt
