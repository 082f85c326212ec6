#pragma once
// Points the settings folder of the running test at a fresh temporary folder for the life of
// the object.

#include <QByteArray>
#include <QTemporaryDir>

namespace qlt::test {

class PrivateFolders {
 public:
  PrivateFolders();
  ~PrivateFolders();
  PrivateFolders(const PrivateFolders&) = delete;
  PrivateFolders& operator=(const PrivateFolders&) = delete;

  QString root() const { return dir_.path(); }
  QString configFolder() const { return dir_.path() + QStringLiteral("/config"); }

 private:
  QTemporaryDir dir_;
  QByteArray oldConfig_;
  bool hadConfig_;
};

}  // namespace qlt::test
