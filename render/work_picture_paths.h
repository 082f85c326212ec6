#pragma once
// Paths of part pictures that are relative to the program's own folder: they begin with one
// backslash ("\tmp\3\4711", "\TwainTemp"). The program keeps all such files in its private
// work folder, so these paths name files there and nowhere else: "\tmp\..." the slot folders,
// "\Img_Tmp" and "\TwainTemp" the two working files beside them. A path of a picture chosen by
// the user is an ordinary file path.

#include <QString>
#include <QStringView>
#include <optional>

namespace qlt {

// The working picture path of a scanned picture before it is first loaded.
inline constexpr QStringView kTwainTempPath = u"\\TwainTemp";
// The working file of the turned picture of an image part.
inline constexpr QStringView kImgTmpPath = u"\\Img_Tmp";

// True when the path begins with exactly one backslash: relative to the program's folder.
bool IsProgramFolderPath(QStringView path);

// The file a path relative to the program's folder names in the work folder. Nothing for any
// other path, for one that would leave the work folder and when the work folder cannot be had.
std::optional<QString> WorkPictureFile(QStringView path);

}  // namespace qlt
