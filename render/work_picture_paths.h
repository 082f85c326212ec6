#pragma once
// Paths of part pictures that are relative to the program's own folder: they begin with one
// backslash ("\tmp\3\4711", "\TwainTemp"). Documents store such paths beside the pictures their
// parts carry; they are names, never files the program reads. A path of a picture chosen by the
// user is an ordinary file path.

#include <QStringView>

namespace qlt {

// The picture path of a scanned picture before it is first taken.
inline constexpr QStringView kTwainTempPath = u"\\TwainTemp";

// True when the path begins with exactly one backslash: relative to the program's folder.
bool IsProgramFolderPath(QStringView path);

}  // namespace qlt
