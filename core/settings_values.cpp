/*
 * Reads and writes the program's settings as text under its own settings key. A numeric setting is
 * parsed only when its text starts like a number; otherwise it takes its default.
 */
#include "core/settings_values.h"

#include <QRegularExpression>

#include "core/registry.h"
#include "core/vb_number.h"

namespace qlt {

QString ReadSettingText(const char* name) {
  QString text;
  // The result is ignored: a failed read leaves text empty.
  RegGetString(RegRoot::LocalMachine, kSettingsKey, QString::fromLatin1(name), text);
  return text;
}

double ReadNumericSetting(const NumericSetting& setting) {
  const QString text = ReadSettingText(setting.name);
  // Accepts " - .5" or "12abc"; an empty text or "abc" falls to the default.
  static const QRegularExpression leadingNumber(QStringLiteral("^[\\s]*[+-]?[\\s]*\\.?[\\s]*[0-9]"));
  if (!leadingNumber.match(text).hasMatch()) {
    return setting.whenMissing;
  }
  return Val(text);
}

int16_t DesktopLanguage(const QLocale& desktop) { return desktop.language() == QLocale::Japanese ? 0 : 1; }

int16_t ReadLanguageSetting() {
  const NumericSetting language{kSettingLanguage.name, static_cast<double>(DesktopLanguage(QLocale::system()))};
  return ToInt16(ReadNumericSetting(language));
}

int16_t WriteSettingText(const char* name, const QString& text) {
  return RegSetString(RegRoot::LocalMachine, kSettingsKey, QString::fromLatin1(name), text);
}

}  // namespace qlt
