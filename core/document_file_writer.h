#pragma once
// The label document file as this version writes it: the header (last part index, version
// text, zoom, document comment), the page block and every part record of the slot's list. The
// embedded blocks follow these bytes (embedded_files.h).

#include <QByteArray>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The filter of the open and save boxes of documents.
inline constexpr QStringView kDocumentFileFilter = u"Quillet File(*.qlt)|*.qlt";

// The header, page block and part records of document slot `slot` (0 to 9), the records'
// geometry at the slot's zoom (PartAtFileZoom).
QByteArray EncodeDocumentRecords(int16_t slot);

}  // namespace qlt
