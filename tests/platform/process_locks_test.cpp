// The instance lock and the published window captions between processes: held while their
// process runs, taken over once it was killed.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include "platform/instance_lock.h"
#include "platform/window_search.h"

namespace {

using namespace qlt;

const QString kCaption = QStringLiteral("ORVANE KASTEL  Quillet Light Version 1.289");

// The runtime folder of the test and its probe.
class ProcessLocksTest : public testing::Test {
 protected:
  ProcessLocksTest() : previous_(qgetenv("XDG_RUNTIME_DIR")) {
    ::chmod(QFile::encodeName(runtime_.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
  }
  ~ProcessLocksTest() override {
    if (probe_.state() != QProcess::NotRunning) {
      probe_.kill();
      probe_.waitForFinished(10000);
    }
    qputenv("XDG_RUNTIME_DIR", previous_);
  }

  // Starts the probe; its first line.
  QString startProbe() {
    probe_.start(QStringLiteral(LOCK_PROBE), {kCaption});
    if (!probe_.waitForStarted(10000) || !probe_.waitForReadyRead(10000)) return {};
    return QString::fromLocal8Bit(probe_.readLine()).trimmed();
  }
  int16_t findEdition() const { return WindowFind(QStringLiteral("ORVANE KASTEL  Quillet"), 22); }

  QTemporaryDir runtime_;
  QByteArray previous_;
  QProcess probe_;
};

TEST_F(ProcessLocksTest, ALivingHolderKeepsTheLockAndItsCaptionFindable) {
  ASSERT_EQ(startProbe(), QStringLiteral("ready"));
  EXPECT_FALSE(InstanceLock(QStringLiteral("probe")).acquired());
  EXPECT_TRUE(InstanceLock(QStringLiteral("other")).acquired());
  EXPECT_NE(findEdition(), 0);
  EXPECT_EQ(WindowFind(QStringLiteral("ORVANE KASTEL  Quillet Light Version 2"), 38), 0);
  probe_.write("\n");
  ASSERT_TRUE(probe_.waitForFinished(10000));
  EXPECT_TRUE(InstanceLock(QStringLiteral("probe")).acquired());
  EXPECT_EQ(findEdition(), 0);
}

TEST_F(ProcessLocksTest, AKilledHoldersLockAndCaptionAreTakenOver) {
  ASSERT_EQ(startProbe(), QStringLiteral("ready"));
  ::kill(static_cast<pid_t>(probe_.processId()), SIGKILL);
  ASSERT_TRUE(probe_.waitForFinished(10000));
  EXPECT_EQ(findEdition(), 0);
  EXPECT_TRUE(QDir(runtime_.path() + QStringLiteral("/quillet-windows")).isEmpty()) << "the stale files are gone";
  const InstanceLock again(QStringLiteral("probe"));
  EXPECT_TRUE(again.acquired());
  EXPECT_FALSE(InstanceLock(QStringLiteral("probe")).acquired()) << "and held by this process now";
}

TEST_F(ProcessLocksTest, ACaptionIsFoundByItsBeginningWhileItIsPublished) {
  PublishedCaption window;
  EXPECT_EQ(findEdition(), 0);
  window.publish(QStringLiteral("ORVANE KASTEL  Quillet Version 1.289"));
  EXPECT_NE(findEdition(), 0);
  EXPECT_EQ(WindowFind(QStringLiteral("ORVANE KASTEL  Quillet Light"), 28), 0);
  EXPECT_NE(WindowFind(QStringLiteral("ORVANE KASTEL  Quillet Light"), 22), 0) << "only the first characters count";
  window.withdraw();
  EXPECT_EQ(findEdition(), 0);
}

}  // namespace
