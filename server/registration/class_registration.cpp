/*
 * Records a class in the classes root under three keys: the program identifier with the class
 * name, its CLSID subkey with the class id, and CLSID\<id> with the name, a ProgID back-link and
 * an InprocServer32 subkey holding the library path and Apartment threading. FindRegisteredClass
 * walks the same chain back from the identifier to the library.
 */
#include "server/registration/class_registration.h"

#include "core/registry.h"

namespace qlt::server {

namespace {

QString ClassKey(const QString& classId) { return QStringLiteral("CLSID\\") + classId; }
QString ServerKey(const QString& classId) { return ClassKey(classId) + QStringLiteral("\\InprocServer32"); }
QString ProgIdClassKey(const QString& progId) { return progId + QStringLiteral("\\CLSID"); }

}  // namespace

int16_t RegisterClass(const QString& progId, const QString& classId, const QString& className,
                      const QString& libraryPath) {
  const RegRoot root = RegRoot::ClassesRoot;
  // The writes stop at the first that fails; those before it stay written, and the result is -1.
  const bool stored = RegSetString(root, progId, QString(), className) == 0 &&
                      RegSetString(root, ProgIdClassKey(progId), QString(), classId) == 0 &&
                      RegSetString(root, ClassKey(classId), QString(), className) == 0 &&
                      RegSetString(root, ClassKey(classId) + QStringLiteral("\\ProgID"), QString(), progId) == 0 &&
                      RegSetString(root, ServerKey(classId), QString(), libraryPath) == 0 &&
                      RegSetString(root, ServerKey(classId), QStringLiteral("ThreadingModel"),
                                   QStringLiteral("Apartment")) == 0;
  return stored ? 0 : -1;
}

int16_t UnregisterClass(const QString& progId, const QString& classId) {
  // When the program identifier's key cannot be deleted, the class key is not tried.
  const bool removed = RegDeleteKey(RegRoot::ClassesRoot, progId) == 0 &&
                       RegDeleteKey(RegRoot::ClassesRoot, ClassKey(classId)) == 0;
  return removed ? 0 : -1;
}

std::optional<RegisteredClass> FindRegisteredClass(const QString& progId) {
  RegisteredClass found;
  // An empty value is treated as absent, like a failed read.
  if (RegGetString(RegRoot::ClassesRoot, ProgIdClassKey(progId), QString(), found.classId) != 0 ||
      found.classId.isEmpty()) {
    return std::nullopt;
  }
  if (RegGetString(RegRoot::ClassesRoot, ServerKey(found.classId), QString(), found.libraryPath) != 0 ||
      found.libraryPath.isEmpty()) {
    return std::nullopt;
  }
  return found;
}

}  // namespace qlt::server
