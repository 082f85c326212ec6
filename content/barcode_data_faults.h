#pragma once
// The one check of the data of a barcode part, wherever data reaches a symbol: the barcode
// dialog's OK, the data editor, the print-data grid, the automation library's PrintData, and the
// drawing itself, which refuses what this check refuses, so that linked and numbered data that
// arrives faulty at print time stops the print instead of making a symbol of other data. Data
// is refused when its symbol would not carry it exactly as written: by the rules of its type
// (its descriptor's `dataFault`: escapes and code sets, GS1 element strings, fixed digits), else
// each character as the type's key filter takes it; beyond the type's length; and whatever else
// keeps the symbol from being made.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "core/parts_rec.h"
#include "symbology/bar_data_fault.h"
#include "symbology/escapes/escape_faults.h"

namespace qlt {

// Whether the digit that a check option of code set C appends completes the pairs of the data's
// digits there (the data is judged with it), or the data must hold pairs without it.
enum class SetCCheckDigit { kCompletesPairs, kNotCounted };

// The check of data as the part keeps it (escape notation), made on the data as its symbol is
// drawn (PrepareBarcodeData): nothing when the part's symbol carries it exactly, and for empty
// data, of which no symbol is printed. The part gives
// the type, code set, check option, composite choice, numbering and, for linked data, the
// separators removed.
std::optional<BarDataFault> FindBarDataFault(const PartsRec& part, QStringView data,
                                             SetCCheckDigit checkDigit = SetCCheckDigit::kCompletesPairs);

// The rules alone, on data already prepared, without making the symbol. New data is held to
// every rule; the drawing asks, of the escapes and code sets of the data a document holds, only
// whether the symbol carries them exactly as written (escape_faults.h), so that a document that
// printed goes on printing the same symbol. GS1 element strings are held to the one check of
// GS1 data either way (part_gs1_data.h): a GS1 symbol the GS1 rules refuse is wrong output.
std::optional<BarDataFault> FindPreparedBarDataFault(const PartsRec& part, QStringView prepared,
                                                     EscapeJudgement judgement = EscapeJudgement::kNewData);

}  // namespace qlt
