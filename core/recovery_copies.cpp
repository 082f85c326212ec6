#include "core/recovery_copies.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/document_changes.h"
#include "core/document_file_writer.h"
#include "core/document.h"
#include "core/embedded_files.h"
#include "platform/folder_files.h"
#include "platform/folder_making.h"
#include "platform/live_owner.h"
#include "platform/open_descriptor.h"
#include "platform/owned_folder.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"

namespace qlt {

namespace {

constexpr QStringView kStemPrefix = u"document-";
// A note names a path and a title: far less than this.
constexpr qint64 kLargestNote = 64 * 1024;
// Numbers tried for a copy before giving up, should other runs take them meanwhile.
constexpr int kNumbersTried = 100;
// The numbers copies take: 1 to this, written in decimal digits without leading zeros.
constexpr int kLargestNumber = 999'999'999;
constexpr qsizetype kLargestNumberDigits = 9;

// A copy written in this run, and the document it keeps after a print (none for the others),
// and whether it took the place of one kept after an earlier print of that document. Its note
// stays open and marked in use as long as the copy is this run's: the other program, or another
// run, opening the same file meanwhile must not take it for what a run that ended left.
struct RunCopy {
  RecoveryCopy copy;
  std::shared_ptr<const OpenDescriptor> mark;
  const Document* printed = nullptr;
  bool followsEarlierPrint = false;
};

// A copy just written, with the mark of its run.
struct WrittenCopy {
  RecoveryCopy copy;
  std::shared_ptr<const OpenDescriptor> mark;
};

// The program as a note names it.
QString ProgramName(RecoveryProgram program) {
  return program == RecoveryProgram::kLight ? QStringLiteral("QuilletLight") : QStringLiteral("Quillet");
}
RecoveryProgram ProgramNamed(const QString& name) {
  return name == ProgramName(RecoveryProgram::kLight) ? RecoveryProgram::kLight : RecoveryProgram::kEditor;
}

bool KeptAfterPrint(const std::vector<RunCopy>& copies, const Document& doc) {
  return std::any_of(copies.begin(), copies.end(), [&doc](const RunCopy& copy) { return copy.printed == &doc; });
}

// The copies written in this run, so that a later write or a clean end can take them back.
std::vector<RunCopy>& ThisRunsCopies() {
  static std::vector<RunCopy> copies;
  return copies;
}

const ResetWithGlobals kForgetThisRunsCopies([] { LeaveThisRunsRecoveryCopies(); });

// The recovery folder open as a descriptor, closed when it goes; not open (-1) when the folder
// is not one only this user changes.
class OpenFolder {
 public:
  explicit OpenFolder(bool make) : descriptor_(Open(make, real_)) {}
  bool isOpen() const { return descriptor_.isOpen(); }
  int descriptor() const { return descriptor_.get(); }
  // Its path with every link resolved: the links of the path the settings give may lie where
  // other users change them.
  const QString& path() const { return real_; }

 private:
  // As the runtime folder: a folder of this user with mode 0700 that no other user can rename or
  // replace, nor any folder above it (settings named by another user's environment, after `su`
  // without `-`, lie in that user's folders), checked through its descriptor; made where nothing
  // is at its name when `make`.
  static int Open(bool make, QString& realPath) {
    const QString folder = RecoveryFolder();
    if (folder.isEmpty()) return -1;
    const QByteArray path = QFile::encodeName(folder);
    if (make && MakeFolder(QFileInfo(folder).absolutePath()) != 0) return -1;
    // The folder at the name itself: a link there is never followed.
    const int named = OpenOwnedFolder(path, make);
    if (named < 0) return -1;
    const QByteArray real = FolderOnlyUserChanges(path);
    if (real.isEmpty() || !NamesOpenFolder(real, named)) {
      ::close(named);
      return -1;
    }
    realPath = QFile::decodeName(real);
    return named;
  }

  QString real_;
  OpenDescriptor descriptor_;
};

QByteArray NameOf(int number, QStringView extension) {
  return QFile::encodeName(kStemPrefix.toString() + QString::number(number) + extension.toString());
}
QByteArray CopyName(int number) { return NameOf(number, u".qlt"); }
// What names a copy: its document path and title, beside it.
QByteArray NoteName(int number) { return NameOf(number, u".json"); }

// The number in a copy's or a note's name ("document-12.qlt"), or -1. Only the names the copies
// are written under count: digits alone, without a sign, blank or leading zero, and a number
// copies take, so that a name read names the very file a number gives back.
int NumberIn(const QString& fileName, QStringView extension) {
  if (!fileName.startsWith(kStemPrefix) || !fileName.endsWith(extension)) return -1;
  const QStringView digits =
      QStringView(fileName).mid(kStemPrefix.size(), fileName.size() - kStemPrefix.size() - extension.size());
  if (digits.isEmpty() || digits.size() > kLargestNumberDigits || digits.front() == u'0') return -1;
  for (const QChar digit : digits) {
    if (digit < u'0' || digit > u'9') return -1;
  }
  const int number = digits.toInt();
  return number <= kLargestNumber ? number : -1;
}

// The number of the next copy: one past the highest in use, or once that is the largest, the
// lowest free one; -1 when every number is taken. `numbers` is sorted.
int NextNumber(const std::vector<int>& numbers) {
  if (numbers.empty()) return 1;
  if (numbers.back() < kLargestNumber) return numbers.back() + 1;
  int free = 1;
  for (const int used : numbers) {
    if (used > free) return free;
    if (used == free) ++free;
  }
  return free <= kLargestNumber ? free : -1;
}

// The numbers of the copies in the folder that are regular files of this user, in order; with
// `andNotes`, of the notes too, whatever they are (a number a note holds is not free).
std::vector<int> CopyNumbers(int folder, bool andNotes) {
  std::vector<int> numbers;
  for (const QByteArray& name : FolderEntryNames(folder).value_or(QList<QByteArray>())) {
    const QString fileName = QFile::decodeName(name);
    const int copy = NumberIn(fileName, u".qlt");
    if (copy >= 0 && (andNotes || IsOwnRegularFile(folder, name))) numbers.push_back(copy);
    const int note = andNotes ? NumberIn(fileName, u".json") : -1;
    if (note >= 0) numbers.push_back(note);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

QString CopyPath(const OpenFolder& folder, int number) { return folder.path() + u'/' + QFile::decodeName(CopyName(number)); }

// The number of a copy of the folder; -1 for another path.
int NumberOfCopy(const OpenFolder& folder, const RecoveryCopy& copy) {
  if (QFileInfo(copy.copyPath).absolutePath() != folder.path()) return -1;
  return NumberIn(QFileInfo(copy.copyPath).fileName(), u".qlt");
}

QByteArray NoteBytes(const RecoveryCopy& copy) {
  return QJsonDocument(QJsonObject{{QStringLiteral("Path"), copy.documentPath},
                                   {QStringLiteral("Title"), copy.title},
                                   {QStringLiteral("Program"), ProgramName(copy.program)}})
      .toJson();
}

// The note of a copy open without following a link, or not open (-1).
int OpenNote(int folder, int number) {
  return ::openat(folder, NoteName(number).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

// The note just written, open and marked as this run's before its copy is there to be listed.
// Not open when the file system takes no marks, or the note went meanwhile: the copy is then
// written all the same, as one that any start may offer.
std::shared_ptr<const OpenDescriptor> MarkNote(int folder, int number) {
  auto mark = std::make_shared<OpenDescriptor>(OpenNote(folder, number));
  if (mark->isOpen() && !MarkInUse(mark->get())) mark->close();
  return mark;
}

// Writes the document and its note under the next free number of the folder.
std::optional<WrittenCopy> WriteCopy(const OpenFolder& open, const Document& doc, RecoveryProgram program) {
  const int folder = open.descriptor();
  for (int tried = 0; tried < kNumbersTried; ++tried) {
    const int number = NextNumber(CopyNumbers(folder, true));
    if (number < 0) return std::nullopt;
    const RecoveryCopy copy{CopyPath(open, number), doc.path(), doc.title(), program};
    // The note first, so that a copy listed is never without it.
    const QByteArray note = NoteBytes(copy);
    int error = WriteNewFile(folder, NoteName(number), [&note](QIODevice& file) { return file.write(note) == note.size(); });
    if (error == EEXIST) continue;  // taken meanwhile by another run: the next number
    if (error != 0) return std::nullopt;
    std::shared_ptr<const OpenDescriptor> mark = MarkNote(folder, number);
    error = WriteNewFile(folder, CopyName(number), [&doc](QIODevice& file) {
      const QByteArray records = EncodeDocumentRecords(doc);
      return file.write(records) == records.size() && WriteEmbeddedFiles(file, doc);
    });
    if (error == 0) return WrittenCopy{copy, std::move(mark)};
    RemoveFolderEntry(folder, NoteName(number));
    if (error != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// The copy and its note go from the folder.
void RemoveCopyFiles(const RecoveryCopy& copy) {
  const OpenFolder folder(false);
  const int number = NumberOfCopy(folder, copy);
  if (number < 0 || !folder.isOpen()) return;
  RemoveFolderEntry(folder.descriptor(), CopyName(number));
  RemoveFolderEntry(folder.descriptor(), NoteName(number));
}

void TellNotKept(const QString& title) {
  std::fprintf(stderr, "Quillet: the changes of \"%s\" could not be kept in %s\n", qPrintable(title),
               qPrintable(RecoveryFolder()));
}

}  // namespace

QString RecoveryFolder() {
  const QString settings = SettingsStore::filePath();
  // Without a settings file there is nowhere of the user's own to keep copies.
  return settings.isEmpty() ? QString() : QFileInfo(settings).absolutePath() + QStringLiteral("/recovery");
}

int WriteRecoveryCopies(std::span<Document* const> documents) {
  // The copies written earlier go only once the new ones are on the disk; the copy kept of a
  // document after a print stays when the document could not be written anew.
  std::vector<RunCopy> earlier;
  earlier.swap(ThisRunsCopies());
  std::vector<const Document*> notKept;
  for (const Document* doc : documents) {
    if (DocumentChanged(*doc) && !WriteRecoveryCopy(*doc, RecoveryProgram::kEditor)) notKept.push_back(doc);
  }
  const std::vector<RunCopy>& written = ThisRunsCopies();
  const auto writtenNow = [&written](const RecoveryCopy& copy) {
    return std::any_of(written.begin(), written.end(),
                       [&copy](const RunCopy& made) { return made.copy.copyPath == copy.copyPath; });
  };
  for (const RunCopy& before : earlier) {
    if (std::find(notKept.begin(), notKept.end(), before.printed) != notKept.end()) {
      ThisRunsCopies().push_back(before);
    } else if (!writtenNow(before.copy)) {
      RemoveCopyFiles(before.copy);
    }
  }
  return static_cast<int>(notKept.size());
}


std::optional<RecoveryCopy> WriteRecoveryCopy(const Document& doc, RecoveryProgram program) {
  const OpenFolder folder(true);
  std::optional<WrittenCopy> written = folder.isOpen() ? WriteCopy(folder, doc, program) : std::nullopt;
  if (!written) {
    TellNotKept(doc.title());
    return std::nullopt;
  }
  ThisRunsCopies().push_back({written->copy, std::move(written->mark)});
  return written->copy;
}

bool KeepPrintedDocument(const Document& doc, RecoveryProgram program) {
  const bool earlier = KeptAfterPrint(ThisRunsCopies(), doc);
  const std::optional<RecoveryCopy> copy = WriteRecoveryCopy(doc, program);
  if (!copy) return false;
  // The new copy is on the disk before the one it supersedes goes.
  ForgetPrintedDocument(doc);
  RunCopy& kept = ThisRunsCopies().back();
  kept.printed = &doc;
  kept.followsEarlierPrint = earlier;
  return true;
}

void TakeBackPrintedDocument(const Document& doc) {
  const std::vector<RunCopy>& copies = ThisRunsCopies();
  const auto earlier = std::find_if(copies.begin(), copies.end(), [&doc](const RunCopy& copy) {
    return copy.printed == &doc && copy.followsEarlierPrint;
  });
  if (earlier != copies.end()) {
    KeepPrintedDocument(doc, earlier->copy.program);
  } else {
    ForgetPrintedDocument(doc);
  }
}

void ForgetPrintedDocument(const Document& doc) {
  std::vector<RunCopy>& copies = ThisRunsCopies();
  for (auto at = copies.begin(); at != copies.end();) {
    if (at->printed == &doc) {
      RemoveCopyFiles(at->copy);
      at = copies.erase(at);
    } else {
      ++at;
    }
  }
}


std::vector<RecoveryCopy> RecoveryCopies() {
  const OpenFolder folder(false);
  if (!folder.isOpen()) return {};
  std::vector<RecoveryCopy> copies;
  for (const int number : CopyNumbers(folder.descriptor(), false)) {
    RecoveryCopy copy;
    copy.copyPath = CopyPath(folder, number);
    copy.title = QFileInfo(copy.copyPath).completeBaseName();
    // A note that is not this user's own regular file names nothing.
    const QJsonObject note =
        QJsonDocument::fromJson(ReadOwnFile(folder.descriptor(), NoteName(number), kLargestNote).value_or(QByteArray()))
            .object();
    copy.documentPath = note.value(QStringLiteral("Path")).toString();
    copy.title = note.value(QStringLiteral("Title")).toString(copy.title);
    copy.program = ProgramNamed(note.value(QStringLiteral("Program")).toString());
    copies.push_back(copy);
  }
  return copies;
}

bool RecoveryCopyUsable(const RecoveryCopy& copy) {
  const OpenFolder folder(false);
  const int number = NumberOfCopy(folder, copy);
  return number >= 0 && folder.isOpen() && IsOwnRegularFile(folder.descriptor(), CopyName(number));
}

bool RecoveryCopyInUse(const RecoveryCopy& copy) {
  const OpenFolder folder(false);
  const int number = NumberOfCopy(folder, copy);
  if (number < 0 || !folder.isOpen()) return false;
  const OpenDescriptor note(OpenNote(folder.descriptor(), number));
  // A copy without its note was written by nobody still running: notes come first.
  return note.isOpen() && !TakeIfLeftOver(note.get());
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
  RemoveCopyFiles(copy);
  // A copy of this run that goes is this run's no more: its number may be taken again.
  std::vector<RunCopy>& copies = ThisRunsCopies();
  copies.erase(std::remove_if(copies.begin(), copies.end(),
                              [&copy](const RunCopy& written) { return written.copy.copyPath == copy.copyPath; }),
               copies.end());
}

void RemoveThisRunsRecoveryCopies() {
  for (const RunCopy& written : ThisRunsCopies()) RemoveCopyFiles(written.copy);
  ThisRunsCopies().clear();
}

void LeaveThisRunsRecoveryCopies() { ThisRunsCopies().clear(); }

void RemoveThisRunsRecoveryCopiesBut(const RecoveryCopy& kept) {
  std::vector<RunCopy>& copies = ThisRunsCopies();
  for (auto at = copies.begin(); at != copies.end();) {
    if (at->copy.copyPath == kept.copyPath) {
      ++at;
    } else {
      RemoveCopyFiles(at->copy);
      at = copies.erase(at);
    }
  }
}

}  // namespace qlt
