#pragma once
// Page-setting files (.pgi): one page record of 305 bytes, no header, kept apart from any
// document and loaded into another document's page record.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/replacing_file.h"

namespace qlt {

class Document;

inline constexpr QStringView kPageFileFilter = u"ﾍﾟｰｼﾞ 設定ﾌｧｲﾙ(*.pgi)|*.pgi";

// Asks for a page-setting file and loads it into the document's record. 0 loaded; -1
// cancelled or the file cannot be opened; -2 the file cannot be read (or is shorter than a
// record, or holds label counts or sizes the page set-up does not allow): the record is then
// unchanged.
int16_t LoadPageFile(Document& doc);

// Asks for a file name and saves the document's record to it. 0 saved; -1 cancelled or the file
// cannot be created; -2 the write failed: an old file of that name is then unchanged. A name
// that is not, when the file is to replace it, what it was when chosen (nothing, or a regular
// file) is not written: the user is told and asked again.
int16_t SavePageFile(const Document& doc);

// WritePageFile's answer when the name was not what `expected` says, or is not a regular file:
// nothing was written.
inline constexpr int16_t kNameNotWritten = -3;

// The file steps of the two, without the dialog and the printer: results as above. The file
// replaces the name itself (never a link's target) while the name is what `expected` says
// (nothing given: what it is when the call begins).
int16_t ReadPageFile(const QString& path, Document& doc);
int16_t WritePageFile(const QString& path, const Document& doc, std::optional<NameState> expected = std::nullopt);

}  // namespace qlt
