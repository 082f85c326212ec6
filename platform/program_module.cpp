#include "platform/program_module.h"

#include <dlfcn.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>

namespace qlt {

namespace {

Q_LOGGING_CATEGORY(lcModules, "quillet.modules")

// The folder of the program or shared library this code is linked into.
QString OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr) return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}

QStringList ModuleFolders() {
  QStringList folders;
  const QString own = OwnFolder();
  if (!own.isEmpty()) {
    folders << own + QStringLiteral("/quillet") << own + QStringLiteral("/../lib/quillet");
  }
  folders << QStringLiteral(QUILLET_BUILD_MODULES);
  return folders;
}

}  // namespace

QFunctionPointer ProgramModuleEntry(const QString& name, const char* entry) {
  const QString file = QStringLiteral("lib%1.so").arg(name);
  for (const QString& folder : ModuleFolders()) {
    const QString path = QDir(folder).filePath(file);
    if (!QFileInfo::exists(path)) continue;
    QLibrary module(path);
    if (!module.load()) {
      qCWarning(lcModules) << "cannot load" << path << module.errorString();
      return nullptr;
    }
    const QFunctionPointer found = module.resolve(entry);
    if (found == nullptr) qCWarning(lcModules) << path << "has no entry" << entry;
    return found;
  }
  qCWarning(lcModules) << "module" << file << "not found in" << ModuleFolders();
  return nullptr;
}

}  // namespace qlt
