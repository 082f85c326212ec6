#pragma once
// What a folder holds, to show that nothing in it changed: every file below it (links not
// followed) with its bytes, every link with its target, and every folder, by name.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include "tests/support/file_bytes.h"

namespace qlt::test {

inline QMap<QString, QByteArray> FolderContents(const QString& folder) {
  QMap<QString, QByteArray> contents;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    contents.insert(QDir(folder).relativeFilePath(path),
                    info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget())
                    : info.isDir()   ? QByteArray("folder")
                                     : FileBytes(path));
  }
  return contents;
}

}  // namespace qlt::test
