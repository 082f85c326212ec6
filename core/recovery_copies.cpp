#include "core/recovery_copies.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/document_changes.h"
#include "core/document_file_writer.h"
#include "core/document_slots.h"
#include "core/embedded_files.h"
#include "platform/folder_making.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"

namespace qlt {

namespace {

constexpr QStringView kStemPrefix = u"document-";

// The copies written in this run, so that a later write or a clean end can take them back.
std::vector<RecoveryCopy>& ThisRunsCopies() {
  static std::vector<RecoveryCopy> copies;
  return copies;
}

const ResetWithGlobals kForgetThisRunsCopies([] { ThisRunsCopies().clear(); });

// What names a copy: its document path and title, beside it.
QString NotePath(const QString& copyPath) { return copyPath.chopped(4) + QStringLiteral(".ini"); }

// The number in a copy's name ("document-12.qlt"), or -1.
int CopyNumber(const QString& fileName) {
  if (!fileName.startsWith(kStemPrefix) || !fileName.endsWith(u".qlt")) return -1;
  bool ok = false;
  const int number = fileName.mid(kStemPrefix.size(), fileName.size() - kStemPrefix.size() - 4).toInt(&ok);
  return ok && number >= 0 ? number : -1;
}

std::vector<int> CopyNumbers(const QString& folder) {
  std::vector<int> numbers;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.qlt")}, QDir::Files)) {
    const int number = CopyNumber(name);
    if (number >= 0) numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

QString CopyPath(const QString& folder, int number) {
  return folder + u'/' + kStemPrefix.toString() + QString::number(number) + QStringLiteral(".qlt");
}

// The folder, private to the user: made with mode 0700, or set to it when it was there.
bool MakePrivateFolder(const QString& folder) {
  if (MakeFolder(QFileInfo(folder).absolutePath()) != 0) return false;
  const QByteArray name = QFile::encodeName(folder);
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat status {};
  return ::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) && ::chmod(name.constData(), 0700) == 0;
}

// The slot's document as a complete file at `path`, or nothing of it.
bool WriteDocumentCopy(int16_t slot, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray records = EncodeDocumentRecords(slot);
  if (file.write(records) == records.size() && WriteEmbeddedFiles(file, slot)) return file.commit();
  file.cancelWriting();
  return false;
}

bool WriteNote(const RecoveryCopy& copy) {
  QSettings note(NotePath(copy.copyPath), QSettings::IniFormat);
  note.setValue(QStringLiteral("Path"), copy.documentPath);
  note.setValue(QStringLiteral("Title"), copy.title);
  note.sync();
  return note.status() == QSettings::NoError;
}

}  // namespace

QString RecoveryFolder() { return QFileInfo(SettingsStore::filePath()).absolutePath() + QStringLiteral("/recovery"); }

int WriteRecoveryCopies() {
  RemoveThisRunsRecoveryCopies();
  const QString folder = RecoveryFolder();
  int lost = 0;
  bool folderMade = false;
  for (int16_t slot = 0; slot < kDocumentSlots; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (DocInUse.at(index) == 0 || !DocumentChanged(slot)) continue;
    folderMade = folderMade || MakePrivateFolder(folder);
    const std::vector<int> numbers = CopyNumbers(folder);
    const RecoveryCopy copy{CopyPath(folder, numbers.empty() ? 1 : numbers.back() + 1), DocPath.at(index),
                            DocTitle.at(index)};
    if (folderMade && WriteDocumentCopy(slot, copy.copyPath) && WriteNote(copy)) {
      ThisRunsCopies().push_back(copy);
      continue;
    }
    RemoveRecoveryCopy(copy);
    ++lost;
    std::fprintf(stderr, "Quillet: the changes of \"%s\" could not be kept in %s\n", qPrintable(copy.title),
                 qPrintable(folder));
  }
  return lost;
}

std::vector<RecoveryCopy> RecoveryCopies() {
  const QString folder = RecoveryFolder();
  std::vector<RecoveryCopy> copies;
  for (const int number : CopyNumbers(folder)) {
    RecoveryCopy copy;
    copy.copyPath = CopyPath(folder, number);
    const QSettings note(NotePath(copy.copyPath), QSettings::IniFormat);
    copy.documentPath = note.value(QStringLiteral("Path")).toString();
    copy.title = note.value(QStringLiteral("Title"), QFileInfo(copy.copyPath).completeBaseName()).toString();
    copies.push_back(copy);
  }
  return copies;
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
  QFile::remove(copy.copyPath);
  QFile::remove(NotePath(copy.copyPath));
}

void RemoveThisRunsRecoveryCopies() {
  for (const RecoveryCopy& copy : ThisRunsCopies()) RemoveRecoveryCopy(copy);
  ThisRunsCopies().clear();
}

}  // namespace qlt
