/*
 * Reads driver tables, INI-style files with one bracketed section per make and model, into rows of
 * per-setting rules, and merges the shipped table with the user's. DriverSettingsFor looks up each
 * file through RowFor. RowFor reads the whole table with ReadDriverSettingsTable, which turns each
 * known key's value into a rule with ParseDriverSettingRule. That parser hands scaled forms to
 * ScaledRule and word lists to WordRule. Both files are read again on every lookup, and nothing is
 * cached.
 */
#include "platform/label_driver_table.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/regular_file.h"
#include "platform/resources.h"
#include "platform/settings_store.h"

namespace qlt {

namespace {

std::optional<double> Number(QStringView text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// The caller passes exactly 3 or 5 tokens, with "*" second. For example, "inPrintDensity * 0.3 -
// 15" gives factor 0.3 and offset -15.
std::optional<DriverSettingRule> ScaledRule(const QStringList& tokens) {
  DriverSettingRule rule;
  rule.option = tokens[0];
  const std::optional<double> factor = Number(tokens[2]);
  if (!factor) return std::nullopt;
  rule.factor = *factor;
  if (tokens.size() == 3) return rule;
  const std::optional<double> offset = Number(tokens[4]);
  if (!offset || (tokens[3] != u"+" && tokens[3] != u"-")) return std::nullopt;
  rule.offset = tokens[3] == u"+" ? *offset : -*offset;
  return rule;
}

// Each token after the option must be word=number with a non-empty word, or the whole rule fails.
// "cupsDarkness Light=25 Dark=100" gives (Light, 25) and (Dark, 100), while "=25" is refused.
std::optional<DriverSettingRule> WordRule(const QStringList& tokens) {
  DriverSettingRule rule;
  rule.option = tokens[0];
  for (qsizetype i = 1; i < tokens.size(); ++i) {
    const qsizetype equals = tokens[i].indexOf(u'=');
    if (equals <= 0) return std::nullopt;
    const std::optional<double> value = Number(QStringView(tokens[i]).mid(equals + 1));
    if (!value) return std::nullopt;
    rule.wordChoices.append({tokens[i].left(equals), *value});
  }
  return rule;
}

// Whether a section names the driver: the same name, or the name followed by a comma and a
// version.
bool NamesDriver(const QString& section, const QString& makeAndModel) {
  // Section "Acme LP" names "acme lp" and "Acme LP,2.1", but not "Acme LP2", because the character
  // after the section's length must be a comma.
  if (makeAndModel.compare(section, Qt::CaseInsensitive) == 0) return true;
  return makeAndModel.size() > section.size() && makeAndModel.at(section.size()) == u',' &&
         makeAndModel.startsWith(section, Qt::CaseInsensitive);
}

// The first matching section in file order wins, and later sections of the same name are ignored.
std::optional<DriverSettingsRow> RowFor(const QString& path, const QString& makeAndModel) {
  for (const DriverSettingsRow& row : ReadDriverSettingsTable(path)) {
    if (NamesDriver(row.makeAndModel, makeAndModel)) return row;
  }
  return std::nullopt;
}

}  // namespace

std::optional<DriverSettingRule> ParseDriverSettingRule(QStringView text) {
  static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
  const QStringList tokens = text.toString().split(kSpaces, Qt::SkipEmptyParts);
  if (tokens.isEmpty()) return std::nullopt;
  // A lone option name takes the setting unchanged: factor 1, offset 0.
  if (tokens.size() == 1) return DriverSettingRule{tokens[0], 1, 0, {}};
  if (tokens[1] == u"*") {
    // With "*" as the second token, any count other than 3 or 5 is malformed.
    return tokens.size() == 3 || tokens.size() == 5 ? ScaledRule(tokens) : std::nullopt;
  }
  return WordRule(tokens);
}

QList<DriverSettingsRow> ReadDriverSettingsTable(const QString& path) {
  QList<DriverSettingsRow> rows;
  QFile file(path);
  if (!OpenRegularFile(file, QIODevice::ReadOnly | QIODevice::Text)) return rows;
  for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      // A header starts a row with no rules yet. Key lines before the first header are skipped
      // below.
      rows.append({line.mid(1, line.size() - 2).trimmed(), {}});
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (rows.isEmpty() || equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    for (std::size_t i = 0; i < kDriverSettingKeys.size(); ++i) {
      if (key.compare(kDriverSettingKeys[i], Qt::CaseInsensitive) == 0) {
        // Unknown keys are ignored. A repeated key replaces the earlier rule, and a malformed
        // repeat clears it to nothing.
        rows.back().rules[i] = ParseDriverSettingRule(QStringView(line).mid(equals + 1));
      }
    }
  }
  return rows;
}

QString ShippedDriverSettingsPath() { return ResourcesFolder() + QStringLiteral("/label_drivers.ini"); }

QString UserDriverSettingsPath() {
  return QFileInfo(SettingsStore::filePath()).absolutePath() + QStringLiteral("/label_drivers.ini");
}

std::optional<DriverSettingsRow> DriverSettingsFor(const QString& makeAndModel) {
  if (makeAndModel.isEmpty()) return std::nullopt;
  std::optional<DriverSettingsRow> row = RowFor(ShippedDriverSettingsPath(), makeAndModel);
  const std::optional<DriverSettingsRow> user = RowFor(UserDriverSettingsPath(), makeAndModel);
  if (!user) return row;
  if (!row) return user;
  // The user's rule replaces the shipped one key by key. A user key that is absent or malformed
  // leaves the shipped rule in place.
  for (std::size_t i = 0; i < row->rules.size(); ++i) {
    if (user->rules[i]) row->rules[i] = user->rules[i];
  }
  return row;
}

}  // namespace qlt
