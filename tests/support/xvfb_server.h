#pragma once
// An X display of our own (Xvfb), for the life of the object: screenshot tests start the
// program under test on it. problem() says why there is none.

#include <QProcess>
#include <QString>

namespace qlt::test {

class XvfbServer {
 public:
  XvfbServer();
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

}  // namespace qlt::test
