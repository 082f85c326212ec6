#pragma once
// The ends of a program that come from outside it, the same for both editions. The desktop
// session's commit request runs the program's own commit (it may ask the user when the session
// lets it; false asks the session not to end). SIGTERM and SIGHUP (log-out, shut-down, `kill`:
// nobody is there to answer) run that commit as a session's that may not ask, then end the
// program normally. The signal handler only writes the signal's number to a pipe; the steps run
// in the event loop, and a print run under way is stopped after its page and finished first, so
// that the numbers it used are kept. When the program quits, however it came to quit, its end
// runs (each program runs its steps once, also when File > End ran them already). A signal that
// comes while the program starts closes the box it shows, if any, and ends the program once the
// start-up is over, never in the middle of one of its steps; a signal is never lost, nor is a
// later one ignored.

#include <QObject>
#include <functional>

class QGuiApplication;
class QSocketNotifier;

namespace qlt {

struct ProgramEndSteps {
  // The session's commit request: `userMayBeAsked` when the session lets the program ask.
  // False when the user cancelled and the session should not end.
  std::function<bool(bool userMayBeAsked)> commitSession;
  // The program's end: the settings written, the work folder removed...
  std::function<void()> end;
  // Stops the program's print run under way, if any, after its page: whether its numbers are
  // still to be settled (StopRunUnderWay), which the end waits for. None: the program prints
  // nothing.
  std::function<bool()> stopPrintRun;
};

class ProgramEnd : public QObject {
 public:
  // For the life of the object the signals are caught and the session's requests answered.
  ProgramEnd(QGuiApplication& app, ProgramEndSteps steps);
  ~ProgramEnd() override;
  ProgramEnd(const ProgramEnd&) = delete;
  ProgramEnd& operator=(const ProgramEnd&) = delete;

  // The program's event loop, once its start-up is over: QCoreApplication::exec(), or, when a
  // signal came while it started, the commit without asking and the end at once; the program's
  // exit code either way.
  int exec();

 private:
  // A caught signal reached the event loop.
  void signalled();
  // The commit without asking and the end, once no print run is under way.
  void endUnasked();

  ProgramEndSteps steps_;
  QSocketNotifier* notifier_ = nullptr;
  bool ending_ = false;
  bool running_ = false;   // the program's event loop runs
  bool exitAsked_ = false;  // the event loops were told to return
};

}  // namespace qlt
