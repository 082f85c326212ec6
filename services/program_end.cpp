#include "services/program_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "print/print_job.h"

namespace qlt {

namespace {

// The pipe from the signal handler to the event loop: [0] read, [1] write.
int SignalPipe[2] = {-1, -1};
constexpr int kCaughtSignals[] = {SIGTERM, SIGHUP};
// How often the end looks again whether a stopped print run has finished its page.
constexpr int kRunWaitMilliseconds = 50;

extern "C" void WriteSignalToPipe(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &number, 1);
  errno = saved;
}

void CatchSignals(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kCaughtSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

ProgramEnd::ProgramEnd(QGuiApplication& app, ProgramEndSteps steps) : steps_(std::move(steps)) {
  connect(&app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!steps_.commitSession(manager.allowsInteraction())) manager.cancel();
    manager.release();
  });
  connect(&app, &QCoreApplication::aboutToQuit, this, [this] { steps_.end(); });

  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { signalled(); });
  CatchSignals(WriteSignalToPipe);
}

ProgramEnd::~ProgramEnd() {
  if (notifier_ == nullptr) return;
  CatchSignals(SIG_DFL);
  ::close(SignalPipe[0]);
  ::close(SignalPipe[1]);
  SignalPipe[0] = SignalPipe[1] = -1;
}

void ProgramEnd::signalled() {
  char numbers[16];
  while (::read(SignalPipe[0], numbers, sizeof numbers) > 0) {
  }
  if (ending_) return;
  ending_ = true;
  endUnasked();
}

void ProgramEnd::endUnasked() {
  // A run that has not sent its first page sends none; one that has ends after its page, and
  // its numbers are settled before anything is written.
  if (PrintJobRun::underWay()) PrintJobRun::stop();
  if (PrintJobRun::numbersUnsettled()) {
    QTimer::singleShot(kRunWaitMilliseconds, this, [this] { endUnasked(); });
    return;
  }
  steps_.commitSession(false);
  // exit, not quit: quit asks the windows to close, and a main window would ask the user. Every
  // event loop returns, a modal box's included, and the end runs as the program quits.
  QCoreApplication::exit(0);
}

}  // namespace qlt
