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
// (PartAtFileZoom).
QByteArray EncodeDocumentRecords(const Document& doc);

}  // namespace qlt
