#pragma once
// Page-setting files (.pgi): one page record of 305 bytes, no header, kept apart from any
// document and loaded into another document's page record. The page set-up asks for their
// names (print/widgets/page_file_boxes.h).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/replacing_file.h"

namespace qlt {

class Document;

inline constexpr QStringView kPageFileFilter = u"ﾍﾟｰｼﾞ 設定ﾌｧｲﾙ(*.pgi)|*.pgi";

// WritePageFile's answer when the name was not what `expected` says, or is not a regular file:
// nothing was written.
inline constexpr int16_t kNameNotWritten = -3;

// Loads the page-setting file at `path` into the document's record. 0 loaded; -1 the file
// cannot be opened; -2 the file cannot be read (or is shorter than a record, or holds label
// counts or sizes the page set-up does not allow, or a user paper size beyond what any printer
// prints: why goes to `refusal`, when given, in the words of LangFlag): the record is then
// unchanged.
int16_t ReadPageFile(const QString& path, Document& doc, QString* refusal = nullptr);

// Saves the document's record to the file at `path`, which replaces the name itself (never a
// link's target) while the name is what `expected` says (nothing given: what it is when the
// call begins). 0 saved; -1 the file cannot be created; -2 the write failed: an old file of that
// name is then unchanged; kNameNotWritten as above.
int16_t WritePageFile(const QString& path, const Document& doc, std::optional<NameState> expected = std::nullopt);

}  // namespace qlt
