#include "platform/leftover_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "platform/live_owner.h"
#include "platform/open_descriptor.h"
#include "platform/partial_file.h"
#include "platform/pdf_printer.h"
#include "platform/runtime_folder.h"

namespace qlt {

namespace {

// Deeper than any work folder grows (slot folders and their files).
constexpr int kDeepestFolder = 16;


bool IsWorkFolderName(const QString& name) {
  // The names work_folder.cpp gives its folders (mkdtemp's six letters).
  static const QRegularExpression pattern(QStringLiteral("^quillet-work-[A-Za-z0-9]{6}$"));
  return pattern.match(name).hasMatch();
}

// The names in the folder open as `folder`.
QList<QByteArray> NamesIn(int folder) {
  QList<QByteArray> names;
  const int listed = ::dup(folder);
  if (listed < 0) return names;
  DIR* dir = ::fdopendir(listed);
  if (dir == nullptr) {
    ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << name;
  }
  ::closedir(dir);
  return names;
}

// Whether `name` in `folder` is still the file open as `opened`.
bool StillNamed(int folder, const QByteArray& name, const struct stat& opened) {
  struct stat now {};
  return ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == opened.st_dev &&
         now.st_ino == opened.st_ino;
}

// Empties the folder open as `folder`: files and links are removed, sub-folders emptied and
// removed, nothing followed.
void EmptyFolder(int folder, int depth) {
  for (const QByteArray& name : NamesIn(folder)) {
    struct stat entry {};
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(entry.st_mode)) {
      ::unlinkat(folder, name.constData(), 0);
      continue;
    }
    if (depth >= kDeepestFolder) continue;
    const OpenDescriptor inner(::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!inner.isOpen()) continue;
    EmptyFolder(inner.get(), depth + 1);
    ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
  }
}

// Calls `remove` with each entry of `folderPath` whose name `wanted` takes, opened with
// `flags` (never through a link), that is the user's own and that no living process marks as
// its own; the mark is held while `remove` runs.
void ForEachLeftover(const QString& folderPath, const std::function<bool(const QString&)>& wanted, int flags,
                     const std::function<void(int folder, const QByteArray& name, int entry)>& remove) {
  if (folderPath.isEmpty()) return;
  const OpenDescriptor folder(::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.isOpen()) return;
  for (const QByteArray& name : NamesIn(folder.get())) {
    if (!wanted(QFile::decodeName(name))) continue;
    // Non-blocking: a FIFO named like a leftover is opened without waiting, and then left alone.
    const OpenDescriptor entry(::openat(folder.get(), name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!entry.isOpen() || ::fstat(entry.get(), &opened) != 0 || opened.st_uid != ::geteuid()) continue;
    if (!TakeIfLeftOver(entry.get()) || !StillNamed(folder.get(), name, opened)) continue;
    remove(folder.get(), name, entry.get());
  }
}

}  // namespace

void SweepLeftovers(const QString& runtimeFolder, const QString& pdfFolder) {
  ForEachLeftover(runtimeFolder, IsWorkFolderName, O_RDONLY | O_DIRECTORY,
                  [](int folder, const QByteArray& name, int entry) {
                    EmptyFolder(entry, 1);
                    ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
                  });
  ForEachLeftover(pdfFolder, IsPartialFileName, O_RDONLY, [](int folder, const QByteArray& name, int entry) {
    struct stat opened {};
    if (::fstat(entry, &opened) == 0 && S_ISREG(opened.st_mode)) ::unlinkat(folder, name.constData(), 0);
  });
}

void SweepLeftoversOfEndedProcesses() { SweepLeftovers(PrivateRuntimeFolder(), PdfPrinter::folder()); }

}  // namespace qlt
