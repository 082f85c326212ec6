// Linked data is bounded where it is formed: a chain of link levels, each a text part whose 100
// link entries all name the part before it, grows no text past what a part holds, at open and on
// every label. Stored documents of three and five levels over a text of 100 characters (which
// would hold 100^5 times that at the end of the chain) are opened, previewed and printed, each
// entry in a process of its own that reports how far its resident memory rose: the automation
// library (FileName, PreviewToForm, Start of one label to the PDF printer), the open box's
// preview, and the editor (its canvas, its preview window and one label printed from its print
// window). Each finishes within a bound that only proves it does not hang, its memory within
// 300 MB. The third level is given a million characters, cut to what a text holds: the library's
// Start and the editor's print refuse it with words, and no page is printed.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/document.h"
#include "core/page_info.h"
#include "platform/pdf_printer.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_writing.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

constexpr int64_t kMostGrowth = int64_t{300} << 20;
constexpr int kPatienceMs = 180000;  // far beyond what a run takes: only a hang passes it

// T0, a text of 100 characters, then T1 to T`levels`, each a linked text whose 100 link entries
// name the part before it, written to `path`: whether it was written.
bool WriteLinkChain(const QString& path, int levels) {
  constexpr int32_t kLabelWidth = 5760;  // twips
  constexpr int32_t kLabelHeight = 2880;
  Document doc;
  PageInfo page = doc.pageInfo();
  test::SetOneLabelPage(page, PdfPrinter::name(), kLabelWidth, kLabelHeight);
  doc.setPageInfo(page);
  doc.setZoomRate(100);
  for (int level = 0; level <= levels; ++level) {
    PartsRec part = test::MakePart(PartKind::kText, QStringLiteral("T%1").arg(level), static_cast<int16_t>(level), 144,
                                   144 + 400.0 * level, 5400, 300);
    part.sFontName = QStringLiteral("Arial");
    part.dFontSize_X = part.dFontSize_Y = 8;
    part.iLinkSource = 1;
    if (level == 0) {
      part.iDataMode = DataMode::kFixed;
      part.iLineCount = 1;
      part.sLine[0] = QStringLiteral("0123456789").repeated(10);
      part.iLineLen[0] = 100;
    } else {
      part.iDataMode = DataMode::kLinked;
      part.iLinkLineCount = 1;
      part.sLinkName.fill(QStringLiteral("T%1").arg(level - 1));
    }
    if (test::AppendPart(doc, part) < 0) return false;
  }
  doc.setPath(path);
  return test::WriteToItsPath(doc) == std::optional<int16_t>(0);
}

// The program's run on the document with settings, work folders and a PDF folder of its own:
// what it printed, when it ended with exit code 0 within the patience and reported its growth
// within the bound; else why not.
testing::AssertionResult RunsWithinBounds(const QString& program, QStringList arguments) {
  QTemporaryDir folders;
  for (const char* folder : {"config/Quillet", "cache", "runtime", "pdf"}) {
    if (!QDir().mkpath(folders.filePath(QLatin1String(folder)))) return testing::AssertionFailure() << "no folders";
  }
  QFile::setPermissions(folders.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                         QFileDevice::ExeOwner);
  QFile settings(folders.filePath(QStringLiteral("config/Quillet/Quillet.ini")));
  if (!settings.open(QIODevice::WriteOnly) ||
      settings.write("[PdfPrinter]\nFolder=" + folders.filePath(QStringLiteral("pdf")).toUtf8() + "\n") < 0) {
    return testing::AssertionFailure() << "no settings";
  }
  settings.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), folders.filePath(QStringLiteral("cache")));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.filePath(QStringLiteral("runtime")));
  // The address sanitizer of the test build keeps freed memory resident for a while: what is
  // measured is what the program holds.
  const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("quarantine_size_mb=0"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer timer;
  timer.start();
  process.start(program, arguments);
  const bool finished = process.waitForFinished(kPatienceMs);
  const QString said = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  const QString run =
      QStringLiteral("%1 %2 (%3 ms): %4").arg(program, arguments.join(u' ')).arg(timer.elapsed()).arg(said);
  if (!finished) {
    process.kill();
    process.waitForFinished();
    return testing::AssertionFailure() << "did not finish: " << run.toStdString();
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return testing::AssertionFailure() << "ended with " << process.exitCode() << ": " << run.toStdString();
  }
  const qsizetype at = said.indexOf(QStringLiteral("growth "));
  const int64_t growth = at < 0 ? -1 : said.mid(at + 7).section(u'\n', 0, 0).toLongLong();
  if (growth < 0 || growth > kMostGrowth) return testing::AssertionFailure() << "grew too far: " << run.toStdString();
  return testing::AssertionSuccess() << run.toStdString();
}

TEST(LinkChainTest, ChainsOfThreeAndFiveLevelsOpenPreviewAndPrintWithinBoundsOnEveryEntry) {
  QTemporaryDir dir;
  for (const int levels : {3, 5}) {
    SCOPED_TRACE(levels);
    const QString path = dir.filePath(QStringLiteral("chain%1.qlt").arg(levels));
    ASSERT_TRUE(WriteLinkChain(path, levels));
    for (const auto& [program, arguments] :
         {std::pair{QStringLiteral(LINK_CHAIN_CLIENT), QStringList{path}},
          std::pair{QStringLiteral(LINK_CHAIN_PROBE), QStringList{QStringLiteral("openbox"), path}},
          std::pair{QStringLiteral(LINK_CHAIN_PROBE), QStringList{QStringLiteral("editor"), path}}}) {
      const testing::AssertionResult run = RunsWithinBounds(program, arguments);
      EXPECT_TRUE(run);
      std::printf("%s\n", run.message());  // the time and memory each took, for the log
      const QString said = QString::fromUtf8(run.message());
      // The last text of the chain, opened, holds as much of it as a text holds.
      if (program == QStringLiteral(LINK_CHAIN_PROBE)) {
        EXPECT_TRUE(said.contains(u"held 16384 "));
      }
      // What was cut is never printed.
      const QString refusal = u"The data linked into part \"T2\" is 1000000 characters long: the part takes at most 16384."_s;
      if (program == QStringLiteral(LINK_CHAIN_CLIENT)) {
        EXPECT_TRUE(said.contains(u" Start -1 "_s) && said.contains(u"refused: 481 "_s + refusal)) << said.toStdString();
      }
      if (arguments.first() == u"editor"_s) {
        EXPECT_TRUE(said.contains(u" pdfs 0"_s) && said.contains(u"box: "_s + refusal)) << said.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace qlt
