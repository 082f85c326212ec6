// The automation library installed as a user installs it (`cmake --install`, the automation
// component) into a prefix of its own, and used from there by a Python client with the source
// checkout and the build tree hidden (a private mount namespace lays empty folders over them):
// a document of every kind, a BMP picture put into it and printed to a label printer's queue
// with printer-model settings and to the PDF printer, comes out exactly as from the build tree:
// the same raster and job options to the queue, the same PDF pages with the same fonts, the
// shipped font map's.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "services/document_saving.h"
#include "core/page_info.h"
#include "platform/paper_numbers.h"
#include "tests/server/server_fixture.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/every_kind_document.h"
#include "tests/support/pdf_pages.h"
#include "core/page_edit.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/required_tools.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

struct Finished {
  int exitCode = -1;
  QString output;
  QString errors;
};

Finished RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {},
             const QString& folder = {}) {
  QProcess process;
  if (!environment.isEmpty()) process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(program, arguments);
  Finished finished;
  if (!process.waitForFinished(600000)) {
    process.kill();
    process.waitForFinished();
  }
  finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  finished.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  finished.errors = QString::fromLocal8Bit(process.readAllStandardError());
  return finished;
}

// What unshare needs to make a private mount namespace here: root's, or a user namespace's.
QStringList NamespaceOptions() { return ::geteuid() == 0 ? QStringList{u"-m"_s} : QStringList{u"-r"_s, u"-m"_s}; }

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One run of the client: settings and folders of its own, the PDF printer writing into pdf/.
class ClientRun {
 public:
  ClientRun() {
    for (const char* name : {"home", "config/Quillet", "cache", "runtime", "pdf", "tmp"}) QDir(dir_.path()).mkpath(name);
    QFile::setPermissions(dir_.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(dir_.filePath(u"config/Quillet/Quillet.ini"_s));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[PdfPrinter]\nFolder=%1\nResolution=300\n").arg(pdf()).toUtf8());
  }

  QString pdf() const { return dir_.filePath(u"pdf"_s); }
  QStringList pdfs() const {
    QStringList files;
    for (const QString& name : QDir(pdf()).entryList({u"*.pdf"_s}, QDir::Files)) files << QDir(pdf()).filePath(name);
    return files;
  }

  // Nothing of the test's own environment: no display, no font map, no library path.
  QProcessEnvironment environment(const QString& cupsSocket, const QString& pythonPath) const {
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
    environment.insert(u"HOME"_s, dir_.filePath(u"home"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, dir_.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, dir_.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, dir_.filePath(u"runtime"_s));
    environment.insert(u"TMPDIR"_s, dir_.filePath(u"tmp"_s));
    environment.insert(u"CUPS_SERVER"_s, cupsSocket);
    environment.insert(u"PYTHONPATH"_s, pythonPath);
    environment.insert(u"PYTHONDONTWRITEBYTECODE"_s, u"1"_s);
    const QString preload = QStringLiteral(SERVER_PYTHON_PRELOAD);
    if (!preload.isEmpty()) {
      environment.insert(u"LD_PRELOAD"_s, preload);
      environment.insert(u"ASAN_OPTIONS"_s, QStringLiteral(SERVER_PYTHON_ASAN_OPTIONS));
    }
    return environment;
  }

 private:
  QTemporaryDir dir_;
};

class InstalledLibraryTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
    QUILLET_REQUIRE_TOOL(MissingPrograms({u"pdftoppm"_s, u"pdffonts"_s, u"unshare"_s}));
    const Finished probe = RunProgram(u"unshare"_s, NamespaceOptions() + QStringList{u"true"_s});
    QUILLET_REQUIRE_TOOL(probe.exitCode == 0
                             ? QString()
                             : u"unshare cannot make a private mount namespace here: "_s + probe.errors.trimmed());
  }

  // A document of every kind on one label of 2 x 1.5 inches, its picture a PNG, saved in `folder`.
  // Its shapes are drawn opaque, not inverted, so that the PDF printer gets vector pages, whose
  // text stays text in the fonts it was drawn with.
  QString everyKindDocument(const QString& folder) {
    Document& doc = document().document;
    PageInfo page = doc.pageInfo();
    page.sPriName = u"Quillet PDF"_s;
    page.iPaperNo = kUserPaperNumber;
    page.iOrientation = 1;
    doc.setPageInfo(page);
    PutEveryKindDocument(doc, WriteEveryKindPicture(folder));
    EditPageInfo(doc, [](PageInfo& grid) { SetLabelGrid(grid, 1, 1, 2880, 2160, 0, 0); });
    doc.editParts(UndoChoice::kNoStep, [](PartsEditor& edit) {
      for (PartsRec& part : edit.records()) {
        if (part.iBackMode == 2) part.iBackMode = 1;
      }
    });
    doc.setPath(QDir(folder).filePath(u"every.qlt"_s));
    EXPECT_EQ(SaveDocument(doc, kSaveModeSave), std::optional<int16_t>(0));
    return doc.path();
  }

  PrivateCupsd cupsd_;
};

TEST_F(InstalledLibraryTest, PrintsFromItsPrefixWithTheCheckoutHiddenAsFromTheBuildTree) {
  QTemporaryDir prefix;
  QTemporaryDir work;
  const Finished installed = RunProgram(QStringLiteral(SERVER_CMAKE), {u"--install"_s, QStringLiteral(SERVER_BUILD_TREE),
                                                                u"--prefix"_s, prefix.path(), u"--component"_s,
                                                                u"automation"_s});
  ASSERT_EQ(installed.exitCode, 0) << installed.errors.toStdString();
  const QString document = everyKindDocument(work.path());
  const QString picture = work.filePath(u"picture.bmp"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(SERVER_BMP_PICTURE), picture));
  const QString client = work.filePath(u"installed_print_client.py"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(SERVER_INSTALLED_CLIENT), client));

  ASSERT_TRUE(cupsd_.addSampleQueue(u"ZPL"_s, u"zebra.ppd"_s, u"file:///dev/null"_s)) << cupsd_.lastOutput().toStdString();
  ASSERT_TRUE(cupsd_.run(u"cupsdisable"_s, {u"ZPL"_s})) << "the queue keeps its jobs for the test";
  const QString python = QStringLiteral(SERVER_PYTHON_INTERPRETER);
  const QStringList clientArguments{client, document, picture, u"ZPL"_s};

  // From the build tree, the library named.
  ClientRun built;
  QProcessEnvironment builtEnvironment = built.environment(cupsd_.socket(), QStringLiteral(SERVER_PYTHON_MODULE_FOLDER));
  builtEnvironment.insert(u"QLTSERVER_LIBRARY"_s, QStringLiteral(SERVER_LIBRARY));
  const Finished fromBuild = RunProgram(python, clientArguments, builtEnvironment, work.path());
  ASSERT_EQ(fromBuild.exitCode, 0) << fromBuild.errors.toStdString();

  // From the installation, the checkout and the build tree hidden: the library the module finds.
  ClientRun fromPrefix;
  const QString hide =
      u"mount -t tmpfs quillet-hidden \"$1\" && mount -t tmpfs quillet-hidden \"$2\" && shift 2 && exec \"$@\""_s;
  const Finished hidden =
      RunProgram(u"unshare"_s,
          NamespaceOptions() + QStringList{u"sh"_s, u"-c"_s, hide, u"sh"_s, QStringLiteral(SERVER_BUILD_TREE),
                                           QStringLiteral(SERVER_SOURCE_TREE), python} +
              clientArguments,
          fromPrefix.environment(cupsd_.socket(), QDir(prefix.path()).filePath(QStringLiteral(SERVER_PYTHON_DIR))),
          work.path());
  ASSERT_EQ(hidden.exitCode, 0) << hidden.errors.toStdString();

  // The label printer's queue: the same raster with the same options, the settings mapped by the
  // shipped table of label drivers.
  const std::optional<QString> listed = cupsd_.run(u"lpstat"_s, {u"-o"_s, u"ZPL"_s});
  ASSERT_TRUE(listed.has_value());
  QList<int> jobs;
  for (const QString& line : listed->split(u'\n', Qt::SkipEmptyParts)) jobs << line.section(u' ', 0, 0).section(u'-', -1).toInt();
  std::sort(jobs.begin(), jobs.end());
  ASSERT_EQ(jobs.size(), 2) << listed->toStdString();
  const QByteArray builtRaster = Bytes(cupsd_.spooledDocument(jobs[0]));
  const QByteArray installedRaster = Bytes(cupsd_.spooledDocument(jobs[1]));
  ASSERT_EQ(ReadCupsRaster(cupsd_.spooledDocument(jobs[0])).size(), 1u);
  EXPECT_TRUE(builtRaster == installedRaster) << "the raster sent to the queue differs";
  for (const int job : jobs) {
    const std::optional<QMap<QString, QString>> attributes = cupsd_.jobAttributes(job);
    ASSERT_TRUE(attributes.has_value());
    EXPECT_EQ(attributes->value(u"zePrintRate"_s), u"3"_s) << "job " << job;
    EXPECT_EQ(attributes->value(u"Darkness"_s), u"15"_s) << "job " << job;
  }

  // The PDF printer: the same page and the same fonts, the Japanese text in the font the shipped
  // font map names for it.
  ASSERT_EQ(built.pdfs().size(), 1);
  ASSERT_EQ(fromPrefix.pdfs().size(), 1);
  const QString builtPdf = built.pdfs().front();
  const QString installedPdf = fromPrefix.pdfs().front();
  EXPECT_EQ(PdfPages(installedPdf), 1);
  const QImage builtPage = PdfPage(builtPdf, 1, 150);
  ASSERT_FALSE(builtPage.isNull());
  EXPECT_TRUE(builtPage == PdfPage(installedPdf, 1, 150)) << "the PDF pages differ";
  const Finished builtFonts = RunProgram(u"pdffonts"_s, {builtPdf});
  const Finished installedFonts = RunProgram(u"pdffonts"_s, {installedPdf});
  EXPECT_EQ(installedFonts.output, builtFonts.output);
  EXPECT_TRUE(installedFonts.output.contains(u"IPAGothic"_s)) << installedFonts.output.toStdString();
}

}  // namespace
}  // namespace qlt::test
