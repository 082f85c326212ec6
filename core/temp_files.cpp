#include "core/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/work_folder.h"

namespace qlt {

namespace {
constexpr int kLastSlot = 10;

// Creates an empty "Tmp<hex>.tmp" file that did not exist and answers its number, as a
// system temporary-file call would; -1 when no file can be created in the folder.
int CreateNumberedTmpFile(const QDir& dir) {
  for (int attempt = 0; attempt < 0x10000; ++attempt) {
    const int number = static_cast<int>(QRandomGenerator::global()->bounded(1, 0x10000));
    QFile file(dir.filePath(QStringLiteral("Tmp%1.tmp").arg(QString::number(number, 16).toUpper())));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      return number;
    }
    if (!dir.exists()) break;
  }
  return -1;
}

void RemoveFiles(QDir dir, const QStringList& patterns) {
  for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
    dir.remove(name);
  }
}
}  // namespace

QString SlotFolder(int slot) { return WorkFolder::slotPath(slot); }

QString EmptySlotFolder(int slot) {
  const QString folder = SlotFolder(slot);
  if (!folder.isEmpty()) RemoveFiles(QDir(folder), {});
  return folder;
}

QString MakeTempFileName(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir() || !WorkFolder::contains(info.absoluteFilePath())) {
    return {};
  }
  const QDir dir(info.absoluteFilePath());
  for (;;) {
    const int number = CreateNumberedTmpFile(dir);
    if (number < 0) {
      return {};
    }
    RemoveFiles(dir, {QStringLiteral("*.tmp")});
    const QString candidate = QString::number(number);
    if (dir.entryList({candidate, candidate + QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::System)
            .isEmpty()) {
      return candidate;
    }
  }
}

void ClearTmpFolder() {
  const QString root = WorkFolder::path();
  if (root.isEmpty()) {
    return;
  }
  QDir rootDir(root);
  for (int slot = 0; slot <= kLastSlot; ++slot) {
    const QString name = QString::number(slot);
    if (!rootDir.exists(name)) continue;
    RemoveFiles(QDir(rootDir.filePath(name)), {});
    if (!rootDir.rmdir(name)) {
      return;
    }
  }
  // The working files lie in the work folder itself here, not beside it: they go with it.
  RemoveFiles(rootDir, {QStringLiteral("Img_Tmp"), QStringLiteral("TwainTemp"), QStringLiteral("tmp.ole")});
  QDir().rmdir(root);
}

}  // namespace qlt
