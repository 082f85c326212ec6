#pragma once
// Whether a font name of a document can be used here: an installed family, or one of the
// Windows names that the shipped font map sends to an installed font.

#include <QString>
#include <QStringList>

namespace qlt {

// Set by a library that gave Qt a font system under a host's QCoreApplication: the font
// database can be asked although no QGuiApplication exists.
inline bool FontSystemWithoutGuiApplication = false;

// The family names the shipped font map matches (the Windows names documents carry).
QStringList MappedFontNames();

// True when `name` is an installed family or a name of the shipped font map (case-insensitive,
// as font names are matched). The empty name is never available.
bool IsFontAvailable(const QString& name);

// The fonts a printer of this system prints with, in no particular order: the installed
// families, then the names of the shipped font map that are not installed families.
QStringList PrinterFontNames();

}  // namespace qlt
