#pragma once
// The table of label-printer drivers that take the printer-model settings under options of
// their own: a file the programs ship (label_drivers.ini in the resources folder) with one
// section per driver make and model, which a user's file of the same name in the settings
// folder overrides key by key. Each row says, for each setting, which option of the driver
// takes it and how the setting's value becomes one of the option's values.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace qlt {

// How one setting becomes a value of a driver option: the setting times factor plus offset,
// or, when the option's choices are words, the word whose value is nearest the setting.
struct DriverSettingRule {
  QString option;
  double factor = 1;
  double offset = 0;
  QList<QPair<QString, double>> wordChoices;

  bool operator==(const DriverSettingRule&) const = default;
};

// The keys of a row, in the order of the control fonts (speed, density, peel position, label
// pitch).
inline constexpr std::array<QStringView, 4> kDriverSettingKeys = {u"PrintSpeed", u"PrintDensity",
                                                                  u"PeelPosition", u"LabelPitch"};

struct DriverSettingsRow {
  QString makeAndModel;
  // By the order of kDriverSettingKeys; nothing for a setting the driver does not take.
  std::array<std::optional<DriverSettingRule>, 4> rules;
};

// A rule as a row's value writes it ("Darkness * 0.3", "inPrintDensity * 0.3 - 15",
// "cupsDarkness Light=25 Dark=100"); nothing for an empty or malformed text.
std::optional<DriverSettingRule> ParseDriverSettingRule(QStringView text);

// The sections of a table file, each key a rule (malformed ones are left out); empty when the
// file cannot be read.
QList<DriverSettingsRow> ReadDriverSettingsTable(const QString& path);

// The shipped table and the user's.
QString ShippedDriverSettingsPath();
QString UserDriverSettingsPath();

// The row for a queue whose driver reports `makeAndModel`: the section of that name, or of the
// name before a comma that follows it (a driver version), in the shipped table with the user's
// keys over it, or in the user's table alone. Nothing when neither has one.
std::optional<DriverSettingsRow> DriverSettingsFor(const QString& makeAndModel);

}  // namespace qlt
