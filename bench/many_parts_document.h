#pragma once
// The document of the editor's benchmarks: a label of 100 x 150 mm on a roll for the built-in
// PDF printer holding 200 parts, the most a document can hold, in a grid of 10 x 20 places of
// 10 x 7.5 mm: texts (Latin and Japanese), Code 128 symbols, QR codes, DataMatrix symbols,
// lines, boxes (framed and filled) and ellipses, in turn.

#include <QString>

namespace qlt::bench {

inline constexpr int kManyParts = 200;

// Makes the document the only one, in slot 0. False when a part could not be added.
bool MakeManyPartsDocument();

// MakeManyPartsDocument, saved at `path`; false when it could not be made or written.
bool WriteManyPartsDocument(const QString& path);

}  // namespace qlt::bench
