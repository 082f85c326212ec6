// The sweep of what processes that ended left: the work folder and the hidden file of an
// unfinished PDF job of a process killed mid-job go at the next sweep, those of living processes
// stay, no link is followed and only the user's own files are taken.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "platform/leftover_sweep.h"
#include "platform/partial_file.h"
#include "platform/runtime_folder.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/probe_process.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// A PDF job of another process, open in `folder` with a page written, until released or killed.
class PdfJobProbe {
 public:
  PdfJobProbe(const QString& folder, const QString& title) {
    process_.start(QStringLiteral(PDF_JOB_PROBE), {folder, title});
    open_ = process_.waitForStarted(10000) && process_.waitForReadyRead(30000) &&
            process_.readLine().trimmed() == "open";
  }
  ~PdfJobProbe() { kill(); }
  bool isOpen() const { return open_; }
  // Lets the job end: the file it became.
  QString finish() {
    process_.write("\n");
    process_.closeWriteChannel();
    process_.waitForFinished(30000);
    return QString::fromLocal8Bit(process_.readAll()).trimmed();
  }
  void kill() {
    process_.kill();
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
  bool open_ = false;
};

QStringList Hidden(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression(u"^\\."_s));
}

QStringList Named(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

TEST(LeftoverSweep, TakesWhatKilledProcessesLeftAndLeavesWhatLivingOnesUse) {
  QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"pdfinfo"_s}));
  QTemporaryDir pdf;
  test::ProbeProcess living(QStringLiteral(WORK_FOLDER_PROBE));
  test::ProbeProcess killed(QStringLiteral(WORK_FOLDER_PROBE));
  PdfJobProbe livingJob(pdf.path(), u"Living"_s);
  PdfJobProbe killedJob(pdf.path(), u"Killed"_s);
  ASSERT_FALSE(living.slotFolder().isEmpty());
  ASSERT_FALSE(killed.slotFolder().isEmpty());
  ASSERT_TRUE(livingJob.isOpen());
  ASSERT_TRUE(killedJob.isOpen());
  const QString killedFolder = QFileInfo(killed.slotFolder()).path();
  killed.kill();
  killedJob.kill();

  // Killed mid-job: nothing under a name, the pages only in a hidden file.
  EXPECT_TRUE(Named(pdf.path()).isEmpty()) << Named(pdf.path()).join(u", "_s).toStdString();
  EXPECT_EQ(Hidden(pdf.path()).size(), 2);
  EXPECT_TRUE(QFileInfo(killedFolder).isDir()) << "a killed process removes nothing itself";

  SweepLeftovers(PrivateRuntimeFolder(), pdf.path());
  EXPECT_FALSE(QFileInfo::exists(killedFolder));
  EXPECT_TRUE(QFileInfo::exists(living.slotFolder() + u"/x.bmp"_s)) << "a living process's folder stays";
  ASSERT_EQ(Hidden(pdf.path()).size(), 1) << "the living job's file stays";

  const QString written = livingJob.finish();
  EXPECT_EQ(written, QDir(pdf.path()).filePath(u"Living.pdf"_s));
  EXPECT_EQ(test::PdfPages(written), 1);
  EXPECT_TRUE(Hidden(pdf.path()).isEmpty());
  EXPECT_EQ(Named(pdf.path()), QStringList{u"Living.pdf"_s});
}

bool Link(const QString& target, const QString& link) {
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool Write(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
}

TEST(LeftoverSweep, FollowsNoLinkAndTakesOnlyTheUsersOwnLeftovers) {
  QTemporaryDir runtime;
  QTemporaryDir pdf;
  QTemporaryDir outside;
  const QString keep = outside.filePath(u"keep"_s);
  ASSERT_TRUE(QDir().mkpath(keep));
  ASSERT_TRUE(Write(keep + u"/file"_s));
  ASSERT_TRUE(Write(outside.filePath(u"keep.pdf"_s)));

  // Left by processes that ended (nobody marks them in use), each holding links outside.
  const QString dead = runtime.filePath(u"quillet-work-Dead01"_s);
  ASSERT_TRUE(QDir().mkpath(dead + u"/3"_s));
  ASSERT_TRUE(Write(dead + u"/3/x.bmp"_s));
  ASSERT_TRUE(Link(keep, dead + u"/folder-link"_s));
  ASSERT_TRUE(Link(keep + u"/file"_s, dead + u"/3/file-link"_s));
  ASSERT_TRUE(Write(pdf.filePath(u".quillet-partial-Dead01.pdf"_s)));
  // Named like leftovers but no folder or file of ours.
  ASSERT_TRUE(Link(keep, runtime.filePath(u"quillet-work-Link01"_s)));
  ASSERT_TRUE(Write(runtime.filePath(u"quillet-work-File01"_s)));
  ASSERT_TRUE(Link(outside.filePath(u"keep.pdf"_s), pdf.filePath(u".quillet-partial-Link01.pdf"_s)));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pdf.filePath(u".quillet-partial-Fifo01.pdf"_s)).constData(), 0600), 0);
  // Named otherwise, or in the other folder.
  ASSERT_TRUE(Write(pdf.filePath(u".Labels.pdf.ABCDEF"_s)));
  ASSERT_TRUE(QDir().mkpath(runtime.filePath(u"quillet-works"_s)));
  ASSERT_TRUE(QDir().mkpath(pdf.filePath(u"quillet-work-Dead02"_s)));
  ASSERT_TRUE(Write(runtime.filePath(u".quillet-partial-Dead03.pdf"_s)));

  // Another user's: never taken (only root can make them here).
  QStringList others;
  if (::geteuid() == 0) {
    const QString other = runtime.filePath(u"quillet-work-Other1"_s);
    ASSERT_TRUE(QDir().mkpath(other));
    const QString otherPartial = pdf.filePath(u".quillet-partial-Other1.pdf"_s);
    ASSERT_TRUE(Write(otherPartial));
    for (const QString& path : {other, otherPartial}) {
      ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), 65534, 65534), 0);
      others << path;
    }
  }

  SweepLeftovers(runtime.path(), pdf.path());

  EXPECT_FALSE(QFileInfo::exists(dead));
  EXPECT_FALSE(QFileInfo::exists(pdf.filePath(u".quillet-partial-Dead01.pdf"_s)));
  EXPECT_TRUE(QFileInfo::exists(keep + u"/file"_s)) << "the links were removed, not what they point to";
  EXPECT_TRUE(QFileInfo::exists(outside.filePath(u"keep.pdf"_s)));
  for (const QString& stays :
       {runtime.filePath(u"quillet-work-Link01"_s), runtime.filePath(u"quillet-work-File01"_s),
        pdf.filePath(u".quillet-partial-Link01.pdf"_s), pdf.filePath(u".quillet-partial-Fifo01.pdf"_s),
        pdf.filePath(u".Labels.pdf.ABCDEF"_s), runtime.filePath(u"quillet-works"_s),
        pdf.filePath(u"quillet-work-Dead02"_s), runtime.filePath(u".quillet-partial-Dead03.pdf"_s)}) {
    EXPECT_TRUE(QFileInfo(stays).isSymLink() || QFileInfo::exists(stays)) << stays.toStdString();
  }
  for (const QString& stays : others) EXPECT_TRUE(QFileInfo::exists(stays)) << stays.toStdString();
}

TEST(LeftoverSweep, KnowsTheNamesOfHiddenJobFilesOnly) {
  const struct {
    const char* name;
    bool partial;
  } cases[] = {
      {".quillet-partial-a8Kq2Z.pdf", true},  {".quillet-partial-a8Kq2.pdf", false},
      {".quillet-partial-a8Kq2Z", false},     {"quillet-partial-a8Kq2Z.pdf", false},
      {".quillet-partial-a8/q2Z.pdf", false}, {".Labels.pdf.a8Kq2Z", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPartialFileName(QString::fromLatin1(c.name)), c.partial) << c.name;
}

}  // namespace
}  // namespace qlt
