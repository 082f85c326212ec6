// Every fuzz target over its seed corpus and the inputs that once made it fail, in the
// sanitizer build: a crash, an out-of-bounds access or undefined behaviour fails the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sanitizer/lsan_interface.h>
#include <ostream>
#include <string>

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
  // What the runs allocated and lost track of (leak checking is on for these tests).
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace qlt::fuzz
