#pragma once
// Page-setting files (.pgi): one page record of 305 bytes, no header, kept apart from any
// document and loaded into another document's page record.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

inline constexpr QStringView kPageFileFilter = u"ﾍﾟｰｼﾞ 設定ﾌｧｲﾙ(*.pgi)|*.pgi";

// Asks for a page-setting file and loads it into the slot's record, then sets the current
// printer to the record's paper (or the first it offers) and orientation. 0 loaded; -1
// cancelled or the file cannot be opened; -2 the file cannot be read (or is shorter than a
// record, or holds label counts or sizes the page set-up does not allow): the record is then
// unchanged.
int16_t LoadPageFile(int slot);

// Asks for a file name and saves the slot's record to it. 0 saved; -1 cancelled or the file
// cannot be created; -2 the write failed: an old file of that name is then unchanged.
int16_t SavePageFile(int slot);

// The file steps of the two, without the dialog and the printer: results as above.
int16_t ReadPageFile(const QString& path, int slot);
int16_t WritePageFile(const QString& path, int slot);

}  // namespace qlt
