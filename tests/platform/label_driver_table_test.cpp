#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/driver_setting_options.h"
#include "platform/label_driver_table.h"
#include "platform/settings_store.h"
#include "tests/support/fifo_file.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

TEST(LabelDriverTableTest, RulesAreReadFromTheirText) {
  struct Case {
    const char* name;
    QString text;
    std::optional<DriverSettingRule> rule;
  };
  const Case cases[] = {
      {"option alone", u"Darkness"_s, DriverSettingRule{u"Darkness"_s, 1, 0, {}}},
      {"factor", u"Darkness * 0.3"_s, DriverSettingRule{u"Darkness"_s, 0.3, 0, {}}},
      {"factor and offset", u" inPrintDensity  *  0.3 - 15 "_s, DriverSettingRule{u"inPrintDensity"_s, 0.3, -15, {}}},
      {"plus offset", u"Rate * 2 + 1.5"_s, DriverSettingRule{u"Rate"_s, 2, 1.5, {}}},
      {"words", u"cupsDarkness Light=25 Dark=100"_s,
       DriverSettingRule{u"cupsDarkness"_s, 1, 0, {{u"Light"_s, 25}, {u"Dark"_s, 100}}}},
      {"empty", u"  "_s, std::nullopt},
      {"factor missing", u"Darkness *"_s, std::nullopt},
      {"factor not a number", u"Darkness * x"_s, std::nullopt},
      {"offset missing", u"Darkness * 2 +"_s, std::nullopt},
      {"other operator", u"Darkness * 2 / 3"_s, std::nullopt},
      {"word without value", u"cupsDarkness Light"_s, std::nullopt},
      {"word value not a number", u"cupsDarkness Light=x"_s, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDriverSettingRule(c.text), c.rule) << c.name;
}

// The user's table lies in a settings folder of the test's own: tests running at the same time
// would otherwise read each other's tables (or block on a FIFO put there).
TEST(LabelDriverTableTest, AUsersRowOverridesTheShippedOneKeyByKey) {
  const test::PrivateFolders folders;
  const QString path = UserDriverSettingsPath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Zebra ZPL Label Printer]\nPrintDensity = Darkness * 0.25\n"
             "[Acme Label 9]\nPrintSpeed = speed\nLabelPitch = bogus *\n");
  file.close();

  const std::optional<DriverSettingsRow> zebra = DriverSettingsFor(u"Zebra ZPL Label Printer"_s);
  ASSERT_TRUE(zebra.has_value());
  EXPECT_EQ(zebra->rules[1], (DriverSettingRule{u"Darkness"_s, 0.25, 0, {}}));
  EXPECT_EQ(zebra->rules[0], (DriverSettingRule{u"zePrintRate"_s, 0.04, 0, {}})) << "kept from the shipped row";
  const std::optional<DriverSettingsRow> acme = DriverSettingsFor(u"acme label 9, 1.2"_s);
  ASSERT_TRUE(acme.has_value()) << "a version after a comma and the case do not matter";
  EXPECT_EQ(acme->rules[0], (DriverSettingRule{u"speed"_s, 1, 0, {}}));
  EXPECT_FALSE(acme->rules[3].has_value()) << "a malformed rule is left out";
  EXPECT_TRUE(DriverSettingsFor(u"Intellitech IntelliBar Label Printer, 2.4"_s).has_value());
  EXPECT_FALSE(DriverSettingsFor(u"Zebra ZPL Label Printer II"_s).has_value());
  EXPECT_FALSE(DriverSettingsFor(u"Quillet Test Label QV"_s).has_value());
  EXPECT_FALSE(DriverSettingsFor(QString()).has_value());
  ASSERT_TRUE(QFile::remove(path));
}

TEST(LabelDriverTableTest, SettingsGoToTheNearestOfferedValueAndAdjustedOnesAreReported) {
  DriverSettingsRow row;
  row.rules[0] = DriverSettingRule{u"Rate"_s, 0.04, 0, {}};
  row.rules[1] = DriverSettingRule{u"Dark"_s, 1, 0, {{u"Light"_s, 25}, {u"Normal"_s, 75}, {u"Dark"_s, 100}}};
  row.rules[2] = DriverSettingRule{u"Tear"_s, 8, 0, {}};
  row.rules[3] = DriverSettingRule{u"Gap"_s, 1, 0, {}};
  const QList<QueueOption> offered = {{u"Rate"_s, {u"Default"_s, u"1"_s, u"2"_s, u"4"_s}, {}, {}},
                                      {u"Dark"_s, {u"Light"_s, u"Dark"_s}, {}, {}},
                                      {u"Tear"_s, {}, -120, 120}};
  struct Case {
    const char* name;
    QList<ControlText> texts;
    QList<JobOption> options;
    QList<AdjustedSetting> adjusted;
  };
  const Case cases[] = {
      {"offered values",
       {{1, u"IS_ES_CTRL"_s, u"2"_s}, {1, u"IS_ED_CTRL"_s, u"100"_s}, {1, u"IS_PP_CTRL"_s, u"-10"_s}},
       {{u"Rate"_s, u"2"_s}, {u"Dark"_s, u"Dark"_s}, {u"Tear"_s, u"-8"_s}},
       {}},
      {"nearest values",
       {{1, u"IS_ES_CTRL"_s, u"3"_s}, {1, u"IS_ED_CTRL"_s, u"70"_s}, {1, u"IS_PP_CTRL"_s, u"200"_s}},
       {{u"Rate"_s, u"2"_s}, {u"Dark"_s, u"Dark"_s}, {u"Tear"_s, u"120"_s}},
       {{u"IS_ES_CTRL"_s, u"3"_s, u"Rate"_s, u"3"_s, u"2"_s},
        {u"IS_ED_CTRL"_s, u"70"_s, u"Dark"_s, u"Normal"_s, u"Dark"_s},
        {u"IS_PP_CTRL"_s, u"200"_s, u"Tear"_s, u"160"_s, u"120"_s}}},
      {"the last text of a font; an option not offered sends nothing",
       {{1, u"IS_ES_CTRL"_s, u"6"_s}, {2, u"IS_ES_CTRL"_s, u"1"_s}, {1, u"IS_LP_CTRL"_s, u"300"_s}},
       {{u"Rate"_s, u"1"_s}},
       {}},
      {"texts that are no number", {{1, u"IS_ES_CTRL"_s, u"fast"_s}}, {}, {}},
  };
  for (const Case& c : cases) {
    const DriverJobOptions mapped = DriverSettingOptions(c.texts, row, offered);
    EXPECT_EQ(mapped.options, c.options) << c.name;
    EXPECT_EQ(mapped.adjusted, c.adjusted) << c.name;
  }
}

// A user's table that is a FIFO is read as none (never waited on): the shipped rows stand.
TEST(LabelDriverTableTest, AUsersTableThatIsAFifoIsLeftAside) {
  const test::PrivateFolders folders;
  const QString path = UserDriverSettingsPath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile::remove(path);
  const test::FifoFile fifo(path);
  ASSERT_TRUE(fifo.made());
  const std::optional<DriverSettingsRow> zebra = DriverSettingsFor(u"Zebra ZPL Label Printer"_s);
  ASSERT_TRUE(zebra.has_value());
  EXPECT_EQ(zebra->rules[0], (DriverSettingRule{u"zePrintRate"_s, 0.04, 0, {}}));
  EXPECT_FALSE(fifo.readerWaited());
}

}  // namespace
}  // namespace qlt
