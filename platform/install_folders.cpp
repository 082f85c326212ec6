#include "platform/install_folders.h"

#include <dlfcn.h>
#include <link.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qlt {

namespace {

constexpr char kResources[] = "share/quillet/resources";
constexpr char kModules[] = "lib/quillet";
// A build tree's top folder holds it; no installation does.
constexpr char kBuildTreeMark[] = "CMakeCache.txt";

// The folder of the program or shared library this code is linked into, links resolved. The
// loader knows a program only by the name it was started with (perhaps found on PATH), so a
// program's file is read from /proc.
QString OwnFolder() {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(reinterpret_cast<const void*>(&OwnFolder), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) ==
      0) {
    return {};
  }
  const bool inLibrary = map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0';
  const QString file =
      inLibrary ? QFile::decodeName(map->l_name) : QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
  return file.isEmpty() ? QString() : QFileInfo(file).canonicalPath();
}

QString FindRoot() {
  const QString own = OwnFolder();
  if (own.isEmpty()) return {};
  // An installation: bin/ or lib/ beside share/.
  const QString above = QDir::cleanPath(own + QStringLiteral("/.."));
  if (QFileInfo(above + QLatin1Char('/') + QString::fromLatin1(kResources)).isDir()) return above;
  // A build tree: its programs, libraries and tests lie in folders of their own below its top.
  for (QDir folder(own);;) {
    if (QFileInfo(folder.filePath(QString::fromLatin1(kBuildTreeMark))).isFile()) return folder.path();
    if (!folder.cdUp()) break;
  }
  // An installation that lacks its resources: it is still where its files would be, never the
  // current folder or the root.
  return above;
}

}  // namespace

QString InstallRoot() {
  static const QString root = FindRoot();
  return root;
}

QString InstalledResourcesFolder() { return InstallRoot() + QLatin1Char('/') + QString::fromLatin1(kResources); }

QString InstalledModulesFolder() { return InstallRoot() + QLatin1Char('/') + QString::fromLatin1(kModules); }

}  // namespace qlt
