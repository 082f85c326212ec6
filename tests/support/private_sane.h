#pragma once
// SANE pointed at a configuration folder of our own: only its test backend, with the settings
// given, so that scanning tests read the test backend's virtual devices ("test:0", "test:1")
// and never a real scanner. SANE reads where its configuration lies once per process, so every
// object of a test program shares one folder; each writes its settings there, for its life.
// The backend stays loaded for the whole test program: a setting one object gives stays for
// the next unless that one states it again (hand-scanner and three-pass are always turned off
// first). problem() says why the backend cannot serve.

#include <QString>
#include <QStringList>

namespace qlt::test {

class PrivateSane {
 public:
  // `settings`: lines of the test backend's configuration ("mode Color", "depth 8", ...).
  explicit PrivateSane(const QStringList& settings);
  ~PrivateSane();
  PrivateSane(const PrivateSane&) = delete;
  PrivateSane& operator=(const PrivateSane&) = delete;

  // Empty when the test backend is there; else what is missing.
  QString problem() const;
};

}  // namespace qlt::test
