#pragma once
// The descriptions of the errors that end a printed page, which the print job shows, in the
// language of LangFlag.

#include <QString>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {

// How the errors name part n (its record given): its name, else its number from 1.
QString ErrorPartName(const PartsRec& part, int16_t n);

// The picture of part n (its record given) could not be made or read; with the reason where it
// is known (render/symbol_refusal_reasons.h).
QString PictureErrorText(const PartsRec& part, int16_t n);

// The picture of image part n (its record given) is refused: the pictures of its label would take
// `pixels` together, past the most a label's pictures take (kMaxLabelPicturePixels).
QString PictureBoundErrorText(const PartsRec& part, int16_t n, int64_t pixels);

// Why a DataMatrix of the automatic size cannot be made: its data is more than even the largest
// symbol holds (DataMatrixPastLargestSymbol).
QString MatrixPastLargestSymbolReason();

// The text of part n (its record given) has characters that no installed font draws, in its
// font `fontName` or in one the font falls back to.
QString FontErrorText(const PartsRec& part, int16_t n, const QString& fontName);

// A label number or a cell position beyond the whole numbers it is counted in.
QString OverflowErrorText();

// A count of labels shared among pages of no label cell.
QString DivisionByZeroErrorText();

// A page number below 1.
QString InvalidPageErrorText();

}  // namespace qlt
