#include "core/temp_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <vector>

#include "platform/work_folder.h"

namespace qlt {

namespace {
constexpr int kLastSlot = 10;

// The numbers a stem is drawn from, as a system temporary-file call draws them.
constexpr int kLastNumber = 0xFFFF;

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
  QDir dir(info.absoluteFilePath());
  // One look at the folder for every name: a slot folder holds up to three files a part, and
  // a document's first drawing names a picture for each of its parts.
  std::vector<bool> taken(kLastNumber + 1);
  int free = kLastNumber;
  for (const QFileInfo& entry :
       dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    const QString name = entry.fileName();
    if (entry.isFile() && name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive)) {
      dir.remove(name);
      continue;
    }
    const QString stem = name.section(QLatin1Char('.'), 0, 0);
    bool isNumber = false;
    const int number = stem.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= kLastNumber && QString::number(number) == stem && !taken[number]) {
      taken[number] = true;
      --free;
    }
  }
  if (free == 0) return {};
  for (;;) {
    const int number = QRandomGenerator::global()->bounded(1, kLastNumber + 1);
    if (!taken[number]) return QString::number(number);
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
