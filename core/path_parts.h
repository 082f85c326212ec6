#pragma once
// Paths as documents and dialogs hand them around ("C:\Data\label.qlt" or "/home/a/label.qlt"):
// splitting into folder, name and extension, and the special folders of the file dialogs.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

// The path without one trailing "\" (or "/").
QString StripBackslash(QStringView path);

// Writes the part selected by mode to `output` and answers 0; -1 (output unchanged) for a mode
// not listed. 1 folder with its trailing separator, 2 name without extension, 3 folder and
// name, 4 extension without ".", 6 name "." extension (only the name when there is none),
// 7 the path unchanged. Separators are "\", "/" and ":".
int16_t SplitPath(QStringView path, QString& output, int16_t mode);

// Shell folder identifiers the file dialogs ask for.
inline constexpr int kFolderDesktop = 0;
inline constexpr int kFolderDocuments = 5;

// The path of a special folder, or the empty text for one the system does not have.
QString GetSpecialFolderPath(int csidl);

// The path of a special folder for its display name ("My Documents", "Desktop" and their
// Japanese names); any other name comes back unchanged.
QString GetSpecialFolderName(const QString& name);

}  // namespace qlt
