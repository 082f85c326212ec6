/*
 * Creates the owner-only config, cache, runtime, PDF and scratch folders under the temporary root,
 * and points the XDG variables at the first three.
 */
#include "bench/private_run_folders.h"

#include <QDir>
#include <QFile>

namespace qlt::bench {

namespace {

// True only when the folder and its parents exist and its mode is owner read, write and search
// (0700).
bool MakePrivateFolder(const QString& path) {
  return QDir().mkpath(path) &&
         QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

PrivateRunFolders::PrivateRunFolders() {
  if (!root_.isValid()) return;
  const QString config = root_.path() + QStringLiteral("/config");
  const QString cache = root_.path() + QStringLiteral("/cache");
  const QString runtime = root_.path() + QStringLiteral("/runtime");
  valid_ = MakePrivateFolder(config) && MakePrivateFolder(cache) && MakePrivateFolder(runtime) &&
           MakePrivateFolder(pdfFolder()) && MakePrivateFolder(scratchFolder());
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

}  // namespace qlt::bench
