// A second process for the lock tests: holds the instance lock "probe" and publishes the
// caption given on its command line, prints "ready", and waits for a line on its input (or to
// be killed) before it ends.

#include <QCoreApplication>
#include <iostream>
#include <string>

#include "platform/instance_lock.h"
#include "platform/window_search.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const qlt::InstanceLock lock(QStringLiteral("probe"));
  qlt::PublishedCaption caption;
  caption.publish(app.arguments().value(1));
  std::cout << (lock.acquired() ? "ready" : "refused") << std::endl;
  std::string line;
  std::getline(std::cin, line);
  return 0;
}
