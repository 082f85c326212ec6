#pragma once
// The label document file as this version writes it: the header (last part index, version
// text, zoom, document comment), the page block and every part record of the document. The
// embedded blocks follow these bytes (embedded_files.h).

#include <QByteArray>
#include <QStringView>
#include <cstdint>

namespace qlt {

class Document;

// The filter of the open and save boxes of documents.
inline constexpr QStringView kDocumentFileFilter = u"Quillet File(*.qlt)|*.qlt";

// The header, page block and part records of the document, the records' geometry at its zoom
// (PartAtFileZoom). Every document write goes through here (saves, recovery copies, the print-only
// edition's write-back), so the page block's paper number is kept for later runs
// (WithKeptPaperNumber): a number given out afresh in each run would name another medium there.
QByteArray EncodeDocumentRecords(const Document& doc);

}  // namespace qlt
