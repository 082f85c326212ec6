#pragma once
// Which edition opens a label document that the user double-clicks in the file manager. The
// install registers the document type (a shared-mime-info package for "*.qlt") and a launcher
// (desktop entry) for each edition, the editor's naming the type, so that documents open in the
// editor at once. The user's choice is the type's default application in the user's own
// $XDG_CONFIG_HOME/mimeapps.list; nothing installed is changed, hidden or shadowed. Only what the
// desktop cannot find for programs that were never installed (run from their build folder) is
// written into the user's data folder ($XDG_DATA_HOME): the type, and a launcher of the chosen
// edition named after the program's folder and kept out of the menus.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace qlt {

enum class Edition {
  kQuillet,       // the editor
  kQuilletLight,  // the print-only edition
};

// The type of label documents.
inline constexpr QStringView kDocumentMimeType = u"application/x-quillet";

// The file name of an edition's desktop entry: "quillet.desktop", "quillet-light.desktop".
QString EditionDesktopFile(Edition edition);

// The Exec line of an edition's desktop entry: the program in `programFolder` and the
// document's path ("/opt/quillet/bin/Quillet %f"), the program quoted only where the rules of
// desktop entries ask it ("\"/opt/my labels/Quillet\" %f").
QString EditionCommand(Edition edition, const QString& programFolder);

// The whole desktop entry of an edition whose program is in `programFolder`: names, comments
// and generic names in English and Japanese, the icon, the menu categories; the editor's names
// the document type.
QByteArray EditionDesktopEntry(Edition edition, const QString& programFolder);

// The shared-mime-info package of the document type ("quillet.xml" in mime/packages).
QByteArray DocumentTypePackage();

// True when documents open in the editor of `programFolder`: the launcher of the user's default
// application for the type, or without one the installed launcher that names the type, starts
// exactly the editor of this folder. False in every other case.
bool EditorOpensDocuments(const QString& programFolder);

// Makes `edition` of `programFolder` open documents: the type's default application (and an
// application added for it) in the user's mimeapps.list, whose other entries stay as they were.
// The default is the installed launcher when it starts this folder's program, else a launcher of
// the association's own for this folder; the type is written into the user's data folder only
// when the desktop finds none, and the user's type cache is then refreshed when
// update-mime-database is installed. Each file is replaced whole or not at all. False when a file
// could not be written.
bool WriteAssociation(Edition edition, const QString& programFolder);

}  // namespace qlt
