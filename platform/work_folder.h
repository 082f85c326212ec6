#pragma once
// The private working folder of this process: where documents keep their pictures and
// generated symbols while they are open, and the folder that the "tmp" paths stored in
// documents ("\tmp\3\x.bmp") resolve into. One per process, mode 0700, in the private runtime
// folder (runtime_folder.h), removed when the process ends.

#include <QString>
#include <QStringView>
#include <optional>

namespace qlt {

class WorkFolder {
 public:
  // The folder of this process, created on first use, and a new one (under a new name) after it
  // was removed or its name no longer leads to it. Empty when no folder can be created.
  static QString path();

  // The sub-folder of a document slot (0 to 10), created when missing.
  static QString slotPath(int slot);

  // Translates a path stored in a document ("\tmp\3\x.bmp", separators "\" or "/", the
  // leading "tmp" in any case) to a path inside the work folder. Nothing when the stored path
  // does not start at "tmp" or would leave the folder.
  static std::optional<QString> resolveStoredPath(QStringView storedPath);

  // True when the (existing or not) path lies inside the work folder.
  static bool contains(const QString& path);

  // Removes the whole folder now. It is created again on the next use.
  static void remove();
};

}  // namespace qlt
