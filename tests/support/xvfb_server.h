#pragma once
// An X display of our own (Xvfb), for the life of the object: screenshot tests start the
// program under test on it. problem() says why there is none.

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

namespace qlt::test {

class XvfbServer {
 public:
  // A screen of 1024 x 768 pixels unless another size is asked for.
  explicit XvfbServer(QSize screen = QSize(1024, 768));
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  QString display() const { return display_; }
  QString problem() const { return problem_; }

 private:
  QProcess process_;
  QString display_;
  QString problem_;
};

// Sets `environment` for a Qt program shown on `display`. Such a program looks for the desktop's
// session bus; finding none named, libdbus forks from Qt's D-Bus thread to start one, and a
// child forked from a many-threaded (and sanitized) program can wait forever on a lock another
// thread held, holding up the test that waits for its parent. A bus address that cannot exist
// fails at once instead. Its leak check unwinds stacks in full, to tell a leak inside Qt's D-Bus
// thread from one of ours.
void ShowOnDisplay(QProcessEnvironment& environment, const QString& display);

}  // namespace qlt::test
