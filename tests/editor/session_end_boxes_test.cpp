// The editor program ended by SIGTERM (a logout, a shutdown) while the box of a failed print is
// open over its print window, on an X display (Xvfb) and a scheduler of the test's own
// (tests/support/private_cupsd.h), each print made with the print window's keys and buttons:
// - the PDF printer's file stops taking pages in the middle of a run (the disk full: a file size
//   limit), after a first print that moved the serials on;
// - a class whose member that takes jobs lacks the label's medium stops the print, naming them;
// - the print server stops answering while the print's job is opened, after a first print.
// Each ends as when the box is answered first and the program then told to end: exit status 0,
// no part-written PDF left behind, and the same recovery copy, holding the serials the first
// print moved on. The screens with the box open stay in the build folder
// (tests/editor/screenshots/session_end_*.png).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include <signal.h>

#include "bench/queue_label.h"
#include "core/document.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "tests/editor/document_read_back.h"
#include "tests/editor/print_window_clicks.h"
#include "tests/editor/quillet_program.h"
#include "tests/editor/sample_paths.h"
#include "tests/support/document_writing.h"
#include "tests/support/file_bytes.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_keyboard.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace qlt;
using namespace Qt::StringLiterals;
using test::QuilletProgram;

const QString kTwoByOne = u"custom_2x1in_2x1in_borderless"_s;  // the 2 x 1 inch medium of the ZPL driver
const QString kPartialPrefix = u".quillet-partial-"_s;
// The boxes of the editor: its messages, and the error boxes of a run.
const QString kBoxName = u"^(Error|ORVANE KASTEL  Quillet)$"_s;

// What one run left: its exit status, the part-written files in the PDF folder, and the serial of
// each recovery copy.
struct Outcome {
  int exit = -1;
  QStringList partial;
  QStringList keptSerials;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << "exit " << outcome.exit << ", partial [" << outcome.partial.join(u',').toStdString() << "], kept ["
             << outcome.keptSerials.join(u',').toStdString() << "]";
}

// One way to a failed print's box: the document, how the program is started on it, the print
// made before the failing one, and what makes the next one fail.
struct FailingPrint {
  const char* what;
  QString document;    // the stored file the editor is started on
  QString serialPart;  // the name of its numbered part
  int boxesAtOpen = 0;  // the boxes its open shows first, answered with Return
  bool printsFirst = false;
  std::function<void()> breakPrinting;  // before the failing print
  std::function<void()> mendPrinting;   // after the run
  QString failingCount;
  // The program and its arguments, from the editor's own.
  std::function<QStringList(const QString& document)> command;
  // Whether the program asks the test's scheduler; else it asks whatever the machine has, as the
  // other runs of the editor's tests do, and prints on the PDF printer.
  bool onScheduler = true;
};

class SessionEndBoxesTest : public testing::Test {
 protected:
  void SetUp() override {
    QUILLET_REQUIRE_TOOL(server_.problem());
    QUILLET_REQUIRE_TOOL(test::XKeyboard::problem());
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"prlimit"_s}));
    const auto zpl = [this](const QString& queue) {
      return cupsd_.addSampleQueue(queue, u"zebra.ppd"_s, u"file:///dev/null"_s) &&
             cupsd_.run(u"lpadmin"_s, {u"-p"_s, queue, u"-o"_s, u"Resolution=203dpi"_s}).has_value();
    };
    // ZPL takes jobs and keeps them; the class MIX's ZPL member is disabled and its DYMO member
    // idle.
    ASSERT_TRUE(zpl(u"ZPL"_s) && cupsd_.run(u"cupsdisable"_s, {u"ZPL"_s}) && zpl(u"ZC"_s) &&
                cupsd_.addSampleQueue(u"DC"_s, u"dymo.ppd"_s, u"file:///dev/null"_s) &&
                cupsd_.run(u"lpadmin"_s, {u"-p"_s, u"ZC"_s, u"-c"_s, u"MIX"_s}) &&
                cupsd_.run(u"lpadmin"_s, {u"-p"_s, u"DC"_s, u"-c"_s, u"MIX"_s}) &&
                cupsd_.run(u"cupsenable"_s, {u"MIX"_s}) && cupsd_.run(u"cupsaccept"_s, {u"MIX"_s}) &&
                cupsd_.run(u"cupsdisable"_s, {u"ZC"_s}))
        << cupsd_.lastOutput().toStdString();
    ASSERT_TRUE(QDir().mkpath(pdfFolder()));
  }
  void TearDown() override {
    if (frozen_) ::kill(static_cast<pid_t>(cupsd_.pid()), SIGCONT);
  }

  QString pdfFolder() const { return files_.filePath(u"pdf"_s); }
  QString recoveryFolder() const { return folders_.config() + u"/Quillet/recovery"_s; }

  // The queue label on `printer` and its 2 x 1 inch medium, stored as `name`.qlt.
  QString storeQueueLabel(const QString& name, const QString& printer) {
    Document doc;
    if (!bench::MakeQueueLabel(doc, printer)) return {};
    EditPageInfo(doc, [](PageInfo& page) {
      page.iPaperNo = 300;
      page.sPaperName = kTwoByOne;
      page.lPaperSize_W = 2880;
      page.lPaperSize_H = 1440;
      page.iDPI = 203;
    });
    doc.setPath(files_.filePath(name + u".qlt"_s));
    return test::WriteToItsPath(doc) == std::optional<int16_t>(0) ? doc.path() : QString();
  }

  // A copy of the shipped sample, printed on the PDF printer.
  QString sampleCopy() {
    const QString path = files_.filePath(u"sample.qlt"_s);
    QFile::remove(path);
    if (!QFile::copy(test::SamplePath(), path)) return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }

  // The settings of a fresh run: in English, the PDF folder, a server given up after 2 seconds.
  void freshSettings() {
    QDir(recoveryFolder()).removeRecursively();
    QFile::remove(folders_.settingsFile());
    folders_.setSetting(u"Language"_s, u"1"_s);
    folders_.setSetting(u"PdfPrinter/Folder"_s, pdfFolder());
    folders_.setSetting(u"PrintServer/Timeout"_s, u"2"_s);
  }

  QStringList partialFiles() const {
    return QDir(pdfFolder()).entryList({kPartialPrefix + u'*'}, QDir::Files | QDir::Hidden);
  }

  QStringList keptSerials(const QString& partName) const {
    QStringList serials;
    const QDir folder(recoveryFolder());
    for (const QString& copy : folder.entryList({u"*.qlt"_s}, QDir::Files, QDir::Name)) {
      const std::optional<test::ReadBack> read = test::ReadDocument(folder.filePath(copy));
      QString serial = u"<unreadable>"_s;
      if (read) {
        for (const PartsRec& part : read->parts) {
          if (part.sPartsName == partName) serial = part.sBarData;
        }
      }
      serials << serial;
    }
    return serials;
  }

  // The editor started on the case's document prints, fails, and is ended: by SIGTERM with the
  // failed print's box open, or after that box was answered.
  Outcome run(const FailingPrint& print, bool boxOpen) {
    freshSettings();
    const QStringList command = print.command(print.document);
    const QByteArray documentBefore = test::FileBytes(print.document);
    Outcome outcome;
    {
      QHash<QString, QString> environment;
      if (print.onScheduler) environment.insert(u"CUPS_SERVER"_s, cupsd_.socket());
      QuilletProgram quillet(server_.display(), folders_, command.mid(1), command.front(), environment);
      const QString title = u"^ORVANE KASTEL  Quillet Version 1\\.289 - \\[%1\\]$"_s.arg(
          QRegularExpression::escape(QFileInfo(print.document).fileName()));
      for (int box = 0; box < print.boxesAtOpen; ++box) answer(QStringLiteral("Return"));
      const QString main = x_.waitForWindow(title);
      EXPECT_FALSE(main.isEmpty()) << "the document never opened";
      if (main.isEmpty()) return outcome;
      if (print.printsFirst) {
        EXPECT_TRUE(test::PrintFromPrintWindow(x_, main, u"3"_s));
        // The first print is over once its job is out: its serials are kept.
        EXPECT_TRUE(test::WaitUntil([&] { return keptSerials(print.serialPart).size() == 1; }))
            << "the first print kept no serials";
        // Closed with Esc, which the window refuses until its run is over.
        EXPECT_TRUE(test::WaitUntil([&] {
          if (!x_.hasWindow(u"^Print"_s)) return true;
          const QString window = x_.waitForWindow(u"^Print"_s, 100);
          if (!window.isEmpty() && x_.focus(window)) x_.keys({u"Escape"_s});
          return false;
        })) << "the print window never closed";
      }
      const QString printWindow = test::OpenPrintWindow(x_, main);
      EXPECT_FALSE(printWindow.isEmpty());
      print.breakPrinting();
      EXPECT_TRUE(test::PrintInPrintWindow(x_, printWindow, print.failingCount));
      const QString box = x_.waitForWindow(kBoxName);
      EXPECT_FALSE(box.isEmpty()) << "the failed print showed no box";
      grab(u"session_end_%1_%2.png"_s.arg(QLatin1String(print.what), boxOpen ? u"box_open"_s : u"box_answered"_s));
      if (!boxOpen) {
        answer(QStringLiteral("Return"));
        EXPECT_TRUE(test::WaitUntil([&] { return !x_.hasWindow(kBoxName); }));
      }
      quillet.signal(SIGTERM);
      outcome.exit = quillet.waitForExit();
    }
    print.mendPrinting();
    outcome.partial = partialFiles();
    outcome.keptSerials = keptSerials(print.serialPart);
    EXPECT_EQ(test::FileBytes(print.document), documentBefore) << "the document's own file is never written";
    return outcome;
  }

  void answer(const QString& key) {
    const QString box = x_.waitForWindow(kBoxName);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(x_.focus(box) && x_.keys({key}));
    ASSERT_TRUE(test::WaitUntil([&] {
      return !x_.hasWindow(kBoxName) || x_.waitForWindow(kBoxName, 100) != box;
    }));
  }

  void grab(const QString& name) {
    EXPECT_FALSE(test::GrabScreen(server_.display(), QStringLiteral(EDITOR_SCREENSHOTS), name).isNull());
  }

  test::XvfbServer server_;
  test::XKeyboard x_{server_.display()};
  test::ProgramFolders folders_;
  test::PrivateCupsd cupsd_;
  QTemporaryDir files_;
  bool frozen_ = false;
};

TEST_F(SessionEndBoxesTest, SigtermWithAFailedPrintsBoxOpenEndsAsAfterTheBox) {
  const QString editor = QStringLiteral(QUILLET_PROGRAM);
  const auto plain = [editor](const QString& document) { return QStringList{editor, document}; };
  const auto nothing = [] {};
  const pid_t scheduler = static_cast<pid_t>(cupsd_.pid());
  const QString sample = sampleCopy();
  const QString onZpl = storeQueueLabel(u"zpl"_s, u"ZPL"_s);
  const QString onClass = storeQueueLabel(u"class"_s, u"MIX"_s);
  ASSERT_FALSE(sample.isEmpty() || onZpl.isEmpty() || onClass.isEmpty());

  const FailingPrint prints[] = {
      // Room for the first print's file, not for the second's: writes past it fail (EFBIG) and
      // do not kill the program (SIGXFSZ ignored, as the shell passes it on).
      {"file_full", sample, u"SerialBars"_s, 0, true, nothing, nothing, u"2000"_s,
       [editor](const QString& document) {
         return QStringList{u"/bin/sh"_s, u"-c"_s, u"trap '' XFSZ; exec prlimit --fsize=262144 \"$@\""_s, u"sh"_s,
                            editor, document};
       },
       false},
      // Its open says that the class lacks the medium (the box naming it, then message 114).
      {"class_member", onClass, u"Serial"_s, 2, false, nothing, nothing, u"2"_s, plain},
      {"server_frozen", onZpl, u"Serial"_s, 0, true,
       [this, scheduler] { frozen_ = ::kill(scheduler, SIGSTOP) == 0; },
       [this, scheduler] {
         if (frozen_) ::kill(scheduler, SIGCONT);
         frozen_ = false;
       },
       u"2"_s, plain},
  };
  for (const FailingPrint& print : prints) {
    SCOPED_TRACE(print.what);
    const Outcome answered = run(print, false);
    const Outcome open = run(print, true);
    EXPECT_EQ(open, answered);
    EXPECT_EQ(open.exit, 0) << "a normal end, not death by a signal";
    EXPECT_TRUE(open.partial.isEmpty()) << "no part-written PDF is left";
    // The end keeps the serials the first print moved on, none of the failed one's.
    EXPECT_EQ(open.keptSerials, print.printsFirst ? QStringList{bench::QueueSerial(4)} : QStringList());
  }
}

}  // namespace
