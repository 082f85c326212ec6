#pragma once
// The page record in files. A page-setting file, and the page block of documents from 0.13 to
// before 1.28, hold the whole record as 305 bytes ("layout B"); documents from 1.28 on write
// its fields one after another with the texts as counted UTF-16 ("layout C"). Documents older
// than 0.13 kept it in a form of their own, which is not read.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <optional>

#include "core/page_info.h"

namespace qlt {

class Document;

// The record as 305 bytes: texts in CP932, cut or filled to their length, numbers
// little-endian, the reserved bytes as they are.
QByteArray EncodePageLayoutB(const PageInfo& page);

// The record of the first 305 bytes; nothing when there are fewer, or when its label counts
// (0 to 200) or label sizes (0 to 1000 inches) are outside what the page set-up dialog allows.
std::optional<PageInfo> DecodePageLayoutB(QByteArrayView bytes);

// The record field by field, as documents are written now.
QByteArray EncodePageLayoutC(const PageInfo& page);

// The record as a file stores it: its paper number kept for later runs (KeepPaperNumber,
// platform/paper_numbers.h), which a conflict with another run's numbers may change.
PageInfo WithKeptPaperNumber(const PageInfo& page);

// The page block at the device's position, in the layout of the document's version. Nothing on
// a short read, for a document older than 0.13, or for counts and sizes out of bounds (as
// DecodePageLayoutB).
std::optional<PageInfo> ReadPageBlock(QIODevice& file, float version);

// Reads the page block at the device's position into the document's record, in the layout of
// the document's version. False on a short read or a document older than 0.13; the record is
// then unchanged.
[[nodiscard]] bool ReadPageInfo(QIODevice& file, float version, Document& doc);

}  // namespace qlt
