// Writes what the install registers with the desktop for programs installed in a folder:
//   write_desktop_files <program folder> <folder>
// gives <folder>/quillet.desktop and <folder>/quillet-light.desktop (the editions' launchers,
// starting the programs of <program folder>) and <folder>/quillet.xml (the document type).
//   write_desktop_files --owned <folder>...
// answers 0 when each folder is one where the desktop's cache tools may run for the user
// installing (platform/owned_folder.h, TreeOnlyUserChanges), 1 otherwise.

#include <QDir>
#include <QFile>
#include <cstdio>

#include "platform/file_association.h"
#include "platform/owned_folder.h"

namespace {

bool Write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && QByteArray(argv[1]) == "--owned") {
    for (int folder = 2; folder < argc; ++folder) {
      if (!qlt::TreeOnlyUserChanges(QByteArray(argv[folder]))) return 1;
    }
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_desktop_files <program folder> <folder>\n");
    return 2;
  }
  const QString programs = QString::fromLocal8Bit(argv[1]);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  using qlt::Edition;
  const bool written =
      QDir().mkpath(folder) &&
      Write(folder + u'/' + qlt::EditionDesktopFile(Edition::kQuillet), qlt::EditionDesktopEntry(Edition::kQuillet, programs)) &&
      Write(folder + u'/' + qlt::EditionDesktopFile(Edition::kQuilletLight),
            qlt::EditionDesktopEntry(Edition::kQuilletLight, programs)) &&
      Write(folder + QStringLiteral("/quillet.xml"), qlt::DocumentTypePackage());
  if (!written) {
    std::fprintf(stderr, "cannot write the launchers into %s\n", argv[2]);
    return 1;
  }
  return 0;
}
