#include "editor/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "core/unsaved_changes.h"
#include "editor/shut_down.h"

namespace qlt {

namespace {

// The pipe from the signal handler to the event loop: [0] read, [1] write.
int SignalPipe[2] = {-1, -1};
constexpr int kCaughtSignals[] = {SIGTERM, SIGHUP};

extern "C" void WriteSignalToPipe(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &number, 1);
  errno = saved;
}

// The steps run once, whichever end comes first; File > End has run them already when the
// program quits after it.
void RunShutDownStepsOnce() {
  if (!ShutDownStepsHaveRun()) RunShutDownSteps();
}

}  // namespace

bool CommitSessionData(bool userMayBeAsked) { return !userMayBeAsked || AskToSaveAllChanges(); }

SessionEnd::SessionEnd(QGuiApplication& app) {
  connect(&app, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
    if (!CommitSessionData(manager.allowsInteraction())) manager.cancel();
    manager.release();
  });
  connect(&app, &QCoreApplication::aboutToQuit, this, [] { RunShutDownStepsOnce(); });

  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { signalled(); });
  struct sigaction action {};
  action.sa_handler = WriteSignalToPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kCaughtSignals) ::sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
  if (notifier_ == nullptr) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  for (const int signal : kCaughtSignals) ::sigaction(signal, &action, nullptr);
  ::close(SignalPipe[0]);
  ::close(SignalPipe[1]);
  SignalPipe[0] = SignalPipe[1] = -1;
}

void SessionEnd::signalled() {
  char numbers[16];
  while (::read(SignalPipe[0], numbers, sizeof numbers) > 0) {
  }
  RunShutDownStepsOnce();
  // exit, not quit: quit asks the windows to close, and the main window would ask the user.
  QCoreApplication::exit(0);
}

}  // namespace qlt
