#include "core/temp_files.h"

#include <QDir>
#include <QFileInfo>

#include "platform/work_folder.h"

namespace qlt {

namespace {
constexpr int kLastSlot = 10;

void RemoveFiles(QDir dir, const QStringList& patterns) {
  for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
    dir.remove(name);
  }
}
}  // namespace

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
