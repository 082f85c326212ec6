#include "platform/pdf_printer.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <vector>
#include <QUrl>

#include "platform/paper_numbers.h"
#include "platform/print_system.h"
#include "platform/settings_store.h"

namespace qlt {

namespace {

const QString kGroup = QStringLiteral("PdfPrinter");
constexpr int kDefaultResolution = 300;

// The common sizes, in the order of their numbers: Letter, Tabloid, Legal, Executive, A3, A4,
// A5, B4 (JIS), B5 (JIS), Japanese Postcard, A6.
constexpr int16_t kOfferedPapers[] = {1, 3, 5, 7, 8, 9, 11, 12, 13, 43, 70};
constexpr int16_t kDefaultPaper = 9;  // A4

// The user's documents folder. Qt finds it under HOME, and a process started without HOME (a
// service, a cron job) would be given "/Documents": the home the user database names for this
// user stands in for HOME then; empty when it names none.
QString DocumentsFolder() {
  if (!qEnvironmentVariableIsEmpty("HOME")) return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || found->pw_dir[0] != '/' || found->pw_dir[1] == '\0') {
    return {};
  }
  return QFile::decodeName(found->pw_dir) + QStringLiteral("/Documents");
}

}  // namespace

QString PdfPrinter::name() { return QStringLiteral("Quillet PDF"); }

QString PdfPrinter::folder() {
  const QString stored = SettingsStore::read(kGroup, QStringLiteral("Folder")).value_or(QString());
  if (!stored.isEmpty()) {
    return stored;
  }
  return DocumentsFolder();
}

int PdfPrinter::resolution() {
  bool ok = false;
  const int stored = SettingsStore::read(kGroup, QStringLiteral("Resolution")).value_or(QString()).toInt(&ok);
  return ok && UsablePrintDpi(stored) ? stored : kDefaultResolution;
}

PrinterState PdfPrinter::state() {
  PrinterState state;
  state.port = QUrl::fromLocalFile(folder()).toString();
  state.driverName = name();
  state.offline = false;
  return state;
}

PrinterCapabilities PdfPrinter::capabilities() {
  PrinterCapabilities result;
  result.dpi = resolution();
  result.defaultPaper = kDefaultPaper;
  for (const int16_t number : kOfferedPapers) {
    const StandardPaper* standard = FindStandardPaper(number);
    PaperDescription paper;
    paper.name = QString::fromLatin1(standard->name);
    paper.number = standard->number;
    paper.mediaName = QString::fromLatin1(standard->mediaName);
    paper.width = standard->width;
    paper.length = standard->length;
    result.papers.append(paper);
  }
  // Its pages take any size: the label media this machine knows are among its papers too.
  result.papers.append(KeptMediaPapers());
  result.papers.append(UserSizePaper());
  return result;
}

}  // namespace qlt
