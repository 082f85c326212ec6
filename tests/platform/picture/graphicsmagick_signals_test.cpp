// GraphicsMagick starts inside programs that are not its own (the editor, the print-only
// edition, and the automation library's clients): it leaves their signal handlers as it found
// them.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <vector>

#include "platform/picture/picture_file.h"
#include "tests/platform/picture/picture_fixtures.h"

namespace qlt {
namespace {

// The handler installed for each signal that GraphicsMagick would catch.
std::vector<void*> Handlers() {
  std::vector<void*> handlers;
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGFPE, SIGTERM, SIGBUS, SIGSEGV, SIGXCPU, SIGXFSZ}) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    handlers.push_back((action.sa_flags & SA_SIGINFO) != 0 ? reinterpret_cast<void*>(action.sa_sigaction)
                                                            : reinterpret_cast<void*>(action.sa_handler));
  }
  return handlers;
}

TEST(GraphicsMagickStart, LeavesTheProgramsSignalHandlersAlone) {
  const std::vector<void*> before = Handlers();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sample.pcx"));
  ASSERT_TRUE(test::WriteWithGraphicsMagick(test::SamplePicture(), path, "PCX"));
  ASSERT_FALSE(LoadPicture(path, 96).isNull()) << "the picture coders' module started too";
  EXPECT_EQ(Handlers(), before);
}

}  // namespace
}  // namespace qlt
