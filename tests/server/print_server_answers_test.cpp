// A stored corpus document (c128_numbered, on the printer "Corpus") loaded by FileName, on a print
// server that floods every answer with distinct keywords, or only those of a printer's attributes
// (tests/support/stalling_scheduler.h), or on one named by its address that is not there: the load
// and the calls that ask the server end within the print-server timeout, and the print, or the
// PrinterName of the flooded printer, fails naming the server as the user named it, its port
// included, and what it answered.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include <cups/cups.h>

#include "platform/installed_print_system.h"
#include "platform/settings_store.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/stalling_scheduler.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kTimeoutSeconds = 3;

class PrintServerAnswersTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Timeout"_s, QString::number(kTimeoutSeconds)));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLET_CORPUS_DOCUMENTS) + u"/c128_numbered.qlt"_s, document_));
    scope_.emplace(&printers_);
  }
  void TearDown() override {
    scope_.reset();
    cupsSetServer(nullptr);
    ServerFixture::TearDown();
  }

  // Start of one page: its error; none when it printed.
  CallError startFails() {
    int16_t result = 99;
    if (QltPrint_Start(print_, 1, nullptr, nullptr, &result) == QLT_OK) return {};
    return LastCallError();
  }

  InstalledPrintSystem printers_;
  std::optional<PrintSystemScope> scope_;
  QTemporaryDir files_;
  const QString document_ = files_.filePath(u"c128_numbered.qlt"_s);
};

// Each answer refused as it is read, before it is parsed (parsed as it came, the flood held
// FileName 111 s and PrinterName 119 s with a 30 s timeout).
TEST_F(PrintServerAnswersTest, AFloodedAnswerFailsTheLoadWithinTheTimeout) {
  StallingScheduler flooding(StallingScheduler::Stall::kFloodsItsAnswers);
  ASSERT_TRUE(flooding.failure().isEmpty()) << flooding.failure().toStdString();
  cupsSetServer(flooding.socket().toLocal8Bit().constData());

  // Not a measurement: that neither call outlasts its wait on the server by much.
  constexpr qint64 kBound = 2 * kTimeoutSeconds * 1000;
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(fileName(document_), u"0"_s);
  EXPECT_LT(timer.elapsed(), kBound);
  timer.restart();
  char* answered = nullptr;
  QltForm_PrinterName(form_, "Anything", &answered);
  QltFreeString(answered);
  EXPECT_LT(timer.elapsed(), kBound);

  const CallError failed = startFails();
  EXPECT_EQ(failed.number, 482);
  EXPECT_TRUE(failed.description.contains(u"answered more than 50000 distinct names and values"_s) &&
              failed.description.contains(flooding.socket()))
      << failed.description.toStdString();
}

// A scheduler that lists its printer but floods the answer of that printer's attributes cannot say
// what paper it offers: PrinterName of it fails with error 482 naming the server and what it
// answered, and the document keeps the printer it had.
TEST_F(PrintServerAnswersTest, PrinterNameFailsWhenThePrintersAttributesCannotBeHad) {
  StallingScheduler flooding(StallingScheduler::Stall::kFloodsPrinterAttributes);
  ASSERT_TRUE(flooding.failure().isEmpty()) << flooding.failure().toStdString();
  cupsSetServer(flooding.socket().toLocal8Bit().constData());
  EXPECT_EQ(fileName(document_), u"0"_s);
  char* answered = nullptr;
  ASSERT_EQ(QltForm_PrinterName(form_, nullptr, &answered), QLT_OK);
  const QString before = TakeText(answered);
  answered = nullptr;
  EXPECT_EQ(QltForm_PrinterName(form_, StallingScheduler::kFloodedPrinter, &answered), QLT_E_EXCEPTION);
  QltFreeString(answered);
  const CallError failed = LastCallError();
  EXPECT_EQ(failed.number, 482);
  EXPECT_TRUE(failed.description.contains(u"answered more than 50000 distinct names and values"_s) &&
              failed.description.contains(flooding.socket()))
      << failed.description.toStdString();
  answered = nullptr;
  ASSERT_EQ(QltForm_PrinterName(form_, nullptr, &answered), QLT_OK);
  EXPECT_EQ(TakeText(answered), before);
}

TEST_F(PrintServerAnswersTest, AServerOnTheNetworkIsNamedWithItsPort) {
  const int port = FreeLoopbackPort();
  ASSERT_GT(port, 0);
  const QString server = u"127.0.0.1:%1"_s.arg(port);
  cupsSetServer(server.toLocal8Bit().constData());
  EXPECT_EQ(fileName(document_), u"0"_s);
  const CallError failed = startFails();
  EXPECT_EQ(failed.number, 482);
  EXPECT_TRUE(failed.description.contains(u"\"%1\""_s.arg(server)) &&
              failed.description.contains(u"not running or cannot be reached"_s))
      << failed.description.toStdString();
}

}  // namespace
}  // namespace qlt::test
