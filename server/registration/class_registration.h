#pragma once
// Where clients find the server: its class, its program identifier and the path of the library
// that serves it, kept under "Classes" in the user's settings.

#include <QString>
#include <cstdint>
#include <optional>

namespace qlt::server {

// Records the class of `classId` with its program identifier and the library at `libraryPath`.
// 0, or -1 when the settings cannot be written.
int16_t RegisterClass(const QString& progId, const QString& classId, const QString& className,
                      const QString& libraryPath);
// Removes what RegisterClass recorded for them.
int16_t UnregisterClass(const QString& progId, const QString& classId);

struct RegisteredClass {
  QString classId;
  QString libraryPath;
};

// The class and library recorded for a program identifier; nothing when either is missing.
std::optional<RegisteredClass> FindRegisteredClass(const QString& progId);

}  // namespace qlt::server
