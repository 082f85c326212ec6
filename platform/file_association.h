#pragma once
// Which edition opens a label document that the user double-clicks in the file manager. The
// association is the user's own, never the system's: a shared-mime-info type for "*.qlt" in
// the user's data folder ($XDG_DATA_HOME/mime), a desktop entry for each edition in
// $XDG_DATA_HOME/applications, and the type's default application in the user's
// $XDG_CONFIG_HOME/mimeapps.list.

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

// The Exec line of an edition's desktop entry: the program in `programFolder`, quoted, and
// the document's path ("\"/opt/quillet/Quillet\" %f").
QString EditionCommand(Edition edition, const QString& programFolder);

// True when documents open in the editor of `programFolder`: the user's default application
// for the type is the editor's desktop entry and that entry starts exactly the editor of this
// folder. False in every other case, no association at all included.
bool EditorOpensDocuments(const QString& programFolder);

// Makes `edition` of `programFolder` open documents: writes the type, both desktop entries and
// the default application, each file replaced whole or not at all, and refreshes the user's
// type cache when update-mime-database is installed. Other entries of mimeapps.list stay as
// they were. False when a file could not be written.
bool WriteAssociation(Edition edition, const QString& programFolder);

}  // namespace qlt
