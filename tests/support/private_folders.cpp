#include "tests/support/private_folders.h"

#include <QDir>

namespace qlt::test {

PrivateFolders::PrivateFolders()
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")), hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
  QDir().mkpath(configFolder());
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
}

PrivateFolders::~PrivateFolders() {
  if (hadConfig_) {
    qputenv("XDG_CONFIG_HOME", oldConfig_);
  } else {
    qunsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace qlt::test
