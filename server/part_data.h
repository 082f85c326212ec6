#pragma once
// The routines the parts object works with: finding a part by its name, checking new data the
// way the editor's dialogs and print grid check it, and storing it, a multi-line text split into
// the part's lines.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "core/parts_rec.h"

namespace qlt {
class Document;
}

namespace qlt::server {

// The first part of the document whose name (TrimNull) equals `name` exactly; -1 when none.
int16_t FindPartByName(const Document& doc, const QString& name);

// -1 when the text holds a carriage return, else 0.
int16_t HasCR(QStringView text);

// -1 when a character of the text may not stand in the data of a barcode or 2D-code part (or has
// no CP932 form there), else 0; 0 for every other kind.
int16_t CheckCodeChars(const PartsRec& part, QStringView text);

// The lines of a multi-line text part's fixed data (set 0) or variable data (set other than 0),
// with their CP932 byte lengths: at most 50, each ended by a carriage return (which it does not
// keep), a line feed after it dropped, and cut at its field's 100 bytes (never half a
// double-byte character). The lines after the last are emptied (and their byte limits, for
// variable data).
void SplitTextLines(PartsRec& part, QStringView text, int16_t set);

// The stored lines of the set, each followed by a carriage return and a line feed.
QString JoinTextLines(const PartsRec& part, int16_t set);

// The data part n would print: for a multi-line text part its lines joined, else its print text
// of the first line.
QString ReadPrintData(const Document& doc, int16_t n);

// Checks `data` as the new data of part n of `doc` (the current document) named `name`; true
// when it may be stored: the characters, the numbering and the links as the editor checks them
// (a barcode's data by the one check of barcode data, whose message and reason a refusal writes
// to the standard error stream), and the part's symbol (and those of the parts linked to it)
// made with it as a printed page makes it. An automatic start position of numbering is found
// anew on the way, and stays even when a check refuses.
bool CheckPrintData(Document& doc, int16_t n, const QString& name, const QString& data);

// Stores the data by the part's kind and data mode, with its CP932 byte length where the part
// keeps one; the parts linked to it follow when printed.
void StorePrintData(Document& doc, int16_t n, const QString& data);

}  // namespace qlt::server
