// Every fuzz target over its seed corpus and the inputs that once made it fail, in the
// sanitizer build: a crash, an out-of-bounds access or undefined behaviour fails the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>
#include <string>

// The leak checker exists only in a build with AddressSanitizer (GCC says so by a macro, clang by
// a feature test); other builds run the inputs without it.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_LEAK_CHECK 1
#endif
#endif
#ifdef QUILLET_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "tests/fuzz/fuzz_targets.h"

namespace qlt::fuzz {
namespace {

class FuzzRegression : public ::testing::TestWithParam<FuzzTarget> {};

}  // namespace

// Names the target in test output.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

QStringList InputFiles(const QString& target) {
  QStringList files;
  for (const char* folder : {"corpus", "regressions"}) {
    const QDir dir(QStringLiteral(QUILLET_FUZZ_INPUTS "/%1/%2").arg(QLatin1String(folder), target));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) files << dir.filePath(name);
  }
  return files;
}

TEST_P(FuzzRegression, EveryInputRunsCleanly) {
  const QStringList files = InputFiles(QLatin1String(GetParam().name));
  ASSERT_FALSE(files.isEmpty());
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    GetParam().run(file.readAll());
  }
#ifdef QUILLET_LEAK_CHECK
  // What the runs allocated and lost track of (leak checking is on for these tests).
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace qlt::fuzz
