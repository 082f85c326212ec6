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

int ProgramEnd::exec() {
  if (!exitAsked_) {
    running_ = true;
    return QCoreApplication::exec();
  }
  // A signal came while the program started: its box, if it showed one, has closed, and the
  // start-up has run to its end. Nothing quits an event loop that never ran, so the end runs here.
  steps_.commitSession(false);
  steps_.end();
  return 0;
}

void ProgramEnd::signalled() {
  char numbers[16];
  while (::read(SignalPipe[0], numbers, sizeof numbers) > 0) {
  }
  if (ending_) {
    // The loops are told again, should one have begun since they were told to return.
    if (exitAsked_) QCoreApplication::exit(0);
    return;
  }
  ending_ = true;
  endUnasked();
}

void ProgramEnd::endUnasked() {
  // A run that has not sent its first page sends none; one that has ends after its page, and
  // its numbers are settled before anything is written.
  if (steps_.stopPrintRun && steps_.stopPrintRun()) {
    QTimer::singleShot(kRunWaitMilliseconds, this, [this] { endUnasked(); });
    return;
  }
  // While the program starts, its steps may be half done (a document half read behind the box
  // showing): the commit waits for exec(), after the start-up's last step.
  if (running_) steps_.commitSession(false);
  // exit, not quit: quit asks the windows to close, and a main window would ask the user. Every
  // event loop returns, a modal box's included, and the end runs as the program quits; a loop
  // begun after this returns at once.
  exitAsked_ = true;
  QCoreApplication::exit(0);
}

}  // namespace qlt
