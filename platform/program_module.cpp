#include "platform/program_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include "platform/install_folders.h"

namespace qlt {

namespace {

Q_LOGGING_CATEGORY(lcModules, "quillet.modules")

}  // namespace

QFunctionPointer ProgramModuleEntry(const QString& name, const char* entry) {
  const QString path = QDir(InstalledModulesFolder()).filePath(QStringLiteral("lib%1.so").arg(name));
  if (!QFileInfo::exists(path)) {
    qCWarning(lcModules) << "module" << path << "not found";
    return nullptr;
  }
  QLibrary module(path);
  if (!module.load()) {
    qCWarning(lcModules) << "cannot load" << path << module.errorString();
    return nullptr;
  }
  const QFunctionPointer found = module.resolve(entry);
  if (found == nullptr) qCWarning(lcModules) << path << "has no entry" << entry;
  return found;
}

}  // namespace qlt
