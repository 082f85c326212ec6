#pragma once
// Reading a label document file: the header, the page block and the part records, in the
// layout of the document's version, into a buffer that nothing else sees until the whole file
// has been read. Every count and length the file holds is checked against its bound: the last
// part index, line counts, counted strings, character arrays and the embedded blocks against
// the size of the file, the page block's label counts and sizes against the page set-up's
// bounds, and every number must be finite; a value out of range fails the read like a short
// file does.

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"

namespace qlt {

// The header size of a document whose version holds the document comment.
inline constexpr int kDocumentHeaderBytes = 60;
inline constexpr int kDocCommentBytes = 40;

struct DocumentHeader {
  int16_t lastPartIndex = -1;  // number of parts - 1
  QString versionText;         // all 16 characters as they stand
  float version = 0;
  int16_t zoom = 0;
  QString comment;  // empty for documents older than 1.02
};

// What a read takes from outside the file: the CP932 byte length of barcode data once its
// escape notation is resolved (the field content engine's ResolveEscapes); without it, the
// data's length as written.
struct ReadContext {
  std::function<int16_t(const QString& data)> resolvedDataLength;
};

struct DocumentContents {
  DocumentHeader header;
  PageInfo page;
  PartRecords parts;          // records 0 to the last part index
  qint64 embeddedOffset = 0;  // where the first embedded block starts
};

// Reads the whole document at the device's start: 0, or -2 when anything in it cannot be
// read or is out of range, a zoom of 0 or below included (`contents` then holds what was
// read). Every part's geometry comes to 100 % (BringToFullSize). Image parts are numbered
// (iImageNo) in order, the drawing order of documents older than 1.04 is the part index, and
// the text, number-range and code-set rules of the older versions are applied; nothing that
// depends on the printer is.
int16_t ReadDocumentContents(QIODevice& file, DocumentContents& contents, const ReadContext& context = {});

// Documents older than 0.24 held the gap and narrow width of barcodes in twips: they become
// whole dots of a printer of `printerDpi`.
void ConvertOldBarcodeUnits(PartsCopy parts, float version, int printerDpi);

// Documents older than 1.08 placed 1D barcodes (all types but 3, 4, 5 and 11 to 16) by the
// symbol's start, a quiet zone further than now: they move by ten narrow widths, at least a
// tenth of an inch of the page's printer (`pageDpi`), converted to twips of a printer of
// `printerDpi` at 100 %, in the direction of their rotation.
void ShiftOldBarcodes(PartsCopy parts, float version, int16_t pageDpi, int printerDpi);

}  // namespace qlt
