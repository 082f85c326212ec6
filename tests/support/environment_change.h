#pragma once
// Sets or unsets environment variables for the life of the object, and puts the old values back.

#include <QByteArray>
#include <QMap>
#include <optional>

namespace qlt::test {

class EnvironmentChange {
 public:
  EnvironmentChange() = default;
  EnvironmentChange(const EnvironmentChange&) = delete;
  EnvironmentChange& operator=(const EnvironmentChange&) = delete;
  void set(const char* name, const QByteArray& value) {
    remember(name);
    qputenv(name, value);
  }
  void unset(const char* name) {
    remember(name);
    qunsetenv(name);
  }
  ~EnvironmentChange() {
    for (auto it = old_.cbegin(); it != old_.cend(); ++it) {
      if (*it) {
        qputenv(it.key().constData(), **it);
      } else {
        qunsetenv(it.key().constData());
      }
    }
  }

 private:
  // The value `name` had before the first change, to be put back.
  void remember(const char* name) {
    if (!old_.contains(name)) old_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  }

  QMap<QByteArray, std::optional<QByteArray>> old_;
};

}  // namespace qlt::test
