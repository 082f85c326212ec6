#pragma once
// The document of the editor's benchmarks: a label of 100 x 150 mm on a roll for the built-in
// PDF printer holding 200 parts, the most a document can hold, in a grid of 10 x 20 places of
// 10 x 7.5 mm: texts (Latin and Japanese), Code 128 symbols, QR codes, DataMatrix symbols,
// lines, boxes (framed and filled) and ellipses, in turn. Its variant with pictures puts a
// picture in every eighth place instead (25 of them): BMP files of 1, 4, 8 and 24 bits per
// pixel, PNG and JPEG, each of its own.

#include <QString>

namespace qlt {
class Document;
}  // namespace qlt

namespace qlt::bench {

inline constexpr int kManyParts = 200;
inline constexpr int kManyPictures = 25;

// Makes the document in the caller's new one; with `pictureFolder`, the variant with pictures,
// whose picture files are written there. False when a part could not be added.
bool MakeManyPartsDocument(Document& doc, const QString& pictureFolder = {});

// MakeManyPartsDocument, saved at `path`; false when it could not be made or written.
bool WriteManyPartsDocument(const QString& path, const QString& pictureFolder = {});

}  // namespace qlt::bench
