#pragma once
// An X display of our own (Xvfb), for the life of the object: screenshot tests start the
// program under test on it. problem() says why there is none.

#include <QProcess>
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

}  // namespace qlt::test
