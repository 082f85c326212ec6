#pragma once
// Where the files an installation holds besides the programs are found: its resources
// (share/quillet/resources) and its modules (lib/quillet). Both are found from the file that
// holds this code, a program in <prefix>/bin or the automation library in <prefix>/lib, so an
// installation works wherever it was put and whoever loads it (a client program, python3).
// The build tree is laid out the same way at its top folder (the one holding CMakeCache.txt),
// which is where the files built in its sub-folders find them. No folder of the source
// checkout or of the machine that built it is ever compiled in.

#include <QString>

namespace qlt {

// The top folder of the installation or build tree this code belongs to: the folder above the
// file's own when it holds no build tree (an installation, even one that lacks its resources).
QString InstallRoot();

// <root>/share/quillet/resources (missing in an installation without resources: nothing is then
// read from it).
QString InstalledResourcesFolder();

// <root>/lib/quillet (missing: no module is found).
QString InstalledModulesFolder();

}  // namespace qlt
