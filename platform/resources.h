#pragma once
// Where the files the programs ship with (fonts configuration, pictures, AI.INI) are found.

#include <QString>

namespace qlt {

// The resources folder: $QUILLET_RESOURCES when set, else the one of the installation (or build
// tree) the running code belongs to (install_folders.h).
QString ResourcesFolder();

// Makes fontconfig use the shipped font map, so Windows font names in documents resolve to the
// same installed fonts everywhere. Must run before the first font is used; a FONTCONFIG_FILE
// already set by the user is kept.
void UseShippedFontConfig();

}  // namespace qlt
