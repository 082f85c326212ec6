// The libraries the programs load on first use: their modules are found from the build folder
// (as from an installed program's folder), a missing module or entry is an answer rather than
// a crash, and the programs start without SANE and GraphicsMagick loaded.

#include <QProcess>
#include <gtest/gtest.h>

#include "platform/program_module.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(ProgramModuleTest, EntriesOfTheModulesAreFoundAndMissingOnesAreNull) {
  struct Case {
    const char* name;
    QString module;
    const char* entry;
    bool found;
  };
  const Case cases[] = {
      {"scanner module", u"quillet_sane"_s, "QuilletSaneScanner", true},
      {"picture coders' module", u"quillet_picture_codecs"_s, "QuilletPictureCodecs", true},
      {"entry the module lacks", u"quillet_sane"_s, "QuilletNoSuchEntry", false},
      {"module not built", u"quillet_no_such_module"_s, "QuilletSaneScanner", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProgramModuleEntry(c.module, c.entry) != nullptr, c.found);
  }
}

TEST(ProgramModuleTest, AnEntryOfAMissingModuleGivesAnEmptyResult) {
  using Entry = const char* (*)(int);
  EXPECT_EQ(CallProgramModuleEntry<Entry>(u"quillet_no_such_module"_s, "QuilletSaneScanner", 1), nullptr);
  EXPECT_EQ(CallProgramModuleEntry<Entry>(u"quillet_sane"_s, "QuilletNoSuchEntry", 1), nullptr);
}

// The dynamic loader lists what a program loads before its first line runs.
QString LibrariesLoadedAtStart(const QString& program) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"LD_TRACE_LOADED_OBJECTS"_s, u"1"_s);
  process.setProcessEnvironment(environment);
  process.start(program, {});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TEST(ProgramModuleTest, ProgramsStartWithoutScannerAndPictureLibraries) {
  for (const QString& program : {u"" QUILLET_PROGRAM ""_s, u"" QUILLET_LIGHT_PROGRAM ""_s}) {
    SCOPED_TRACE(program.toStdString());
    const QString libraries = LibrariesLoadedAtStart(program);
    ASSERT_TRUE(libraries.contains(u"libQt6Widgets"_s)) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains(u"libsane"_s));
    EXPECT_FALSE(libraries.contains(u"libGraphicsMagick"_s));
  }
}

}  // namespace
}  // namespace qlt
