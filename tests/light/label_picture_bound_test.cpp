// Stored labels of pictures that once took minutes and gigabytes, opened through every program in
// a process of its own (picture_load_probe), which then draws or prints them as the program
// first does: 40 parts of an 8000 x 8000 PNG (71 s and 7.6 GB through the library's FileName
// before their bound), and a large metafile turned by an angle that is no quarter turn (164 s
// sheared through the picture library). Each finishes well within a minute and half a gigabyte:
// the pictures are refused past the label's bound, after the first three are decoded, with the
// words that name the first part refused, and the turned metafile shows the blank picture without
// being turned.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "platform/settings_store.h"
#include "tests/support/picture_labels.h"
#include "tests/support/private_folders.h"

namespace qlt::test {
namespace {

// Far more than any of them takes now (about 12 s for the large pictures under the sanitizers on
// a busy machine, 2 s for the metafile): a probe past it hangs.
constexpr int kHangMilliseconds = 120000;
constexpr long long kMostBytes = 500LL << 20;

struct Outcome {
  bool finished = false;
  bool refused = false;
  QString words;
  long long peak = -1;
};

Outcome Probe(const QString& entry, const QString& document) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // What the sanitizer keeps of freed memory to find later uses of it is no memory of the
  // program's: kept small, the probe holds what the program would.
  const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     asan + (asan.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("quarantine_size_mb=16"));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(PICTURE_LOAD_PROBE), {entry, document});
  Outcome outcome;
  outcome.finished = probe.waitForFinished(kHangMilliseconds) && probe.exitCode() == 0;
  if (!outcome.finished) {
    probe.kill();
    probe.waitForFinished();
    return outcome;
  }
  for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n')) {
    if (line.startsWith(QStringLiteral("refused "))) {
      outcome.refused = true;
      outcome.words = line.mid(8);
    } else if (line.startsWith(QStringLiteral("peak "))) {
      outcome.peak = line.mid(5).toLongLong();
    }
  }
  return outcome;
}

TEST(LabelPictureBound, EveryProgramRefusesLargePicturesPastTheBoundAndShowsATurnNoPictureTakes) {
  const PrivateFolders folders;
  QTemporaryDir dir;
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), dir.path()));
  const QByteArray large = SquarePicturePng(8000);
  const struct {
    const char* what;
    std::vector<PartsRec> parts;
    QString refusedPart;  // the part the words name; none when everything draws
  } documents[] = {
      /* 1 */ {"forty large pictures", PictureLabelParts(40, large), QStringLiteral("PIC4")},
      /* 2 */ {"a turned metafile", {TurnedMetafilePart()}, QString()},
  };
  int row = 0;
  for (const auto& document : documents) {
    ++row;
    const QString path = dir.filePath(QStringLiteral("label%1.qlt").arg(row));
    ASSERT_TRUE(WriteA4Label(path, document.parts));
    for (const char* entry : {"library", "light", "editor", "openbox"}) {
      SCOPED_TRACE(testing::Message() << "document " << row << " (" << document.what << ") through " << entry);
      const Outcome outcome = Probe(QLatin1String(entry), path);
      ASSERT_TRUE(outcome.finished);
      EXPECT_GT(outcome.peak, 0);
      EXPECT_LT(outcome.peak, kMostBytes);
      EXPECT_EQ(outcome.refused, !document.refusedPart.isEmpty()) << outcome.words.toStdString();
      if (outcome.refused) {
        EXPECT_TRUE(outcome.words.contains(QStringLiteral("\"%1\"").arg(document.refusedPart)) ||
                    outcome.words.contains(QStringLiteral("「%1」").arg(document.refusedPart)))
            << outcome.words.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace qlt::test
