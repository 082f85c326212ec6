#pragma once
// The ends of the editor that come from outside it. When the desktop session ends, the session
// manager's commit request asks Save, Don't save or Cancel for each changed document (Cancel
// asks the session not to end); when the program then quits, or when it receives SIGTERM or
// SIGHUP (nobody is there to answer), the shut-down steps run: the settings are written and the
// work folder is removed. The signal handler only writes the signal's number to a pipe; the
// steps run in the event loop.

#include <QObject>

class QGuiApplication;
class QSocketNotifier;

namespace qlt {

class SessionEnd : public QObject {
 public:
  // For the life of the object the signals are caught and the session's requests answered.
  explicit SessionEnd(QGuiApplication& app);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  // A caught signal reached the event loop: the steps run and the program quits.
  void signalled();

  QSocketNotifier* notifier_ = nullptr;
};

// The session manager's commit request: when the user may be asked, each changed document is
// offered for saving; false when the user cancelled, and the session should not end.
bool CommitSessionData(bool userMayBeAsked);

}  // namespace qlt
