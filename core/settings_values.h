#pragma once
// Every value the programs keep in their settings, with what a missing value stands for.

#include <QLocale>
#include <QString>
#include <cstdint>

namespace qlt {

struct NumericSetting {
  const char* name;
  double whenMissing;
};

inline constexpr NumericSetting kSettingLanguage{"Language", 0};  // LangFlag; see ReadLanguageSetting
inline constexpr NumericSetting kSettingDlg{"Dlg", 0};            // CustomDlgFlag
inline constexpr NumericSetting kSettingUnit{"Unit", 0};          // UnitFlag
inline constexpr NumericSetting kSettingLabelW{"Label_W", 100};   // millimetres
inline constexpr NumericSetting kSettingLabelH{"Label_H", 50};    // millimetres
inline constexpr NumericSetting kSettingPitch{"Q450_Pitch", 50};  // millimetres
inline constexpr NumericSetting kSettingSpeed{"Q450_Speed", 1};
inline constexpr NumericSetting kSettingDensity{"Q450_Density", 100};
inline constexpr NumericSetting kSettingPeelPosi{"Q450_PeelPosi", 0};
inline constexpr NumericSetting kSettingPDisp{"PDisp", 0};  // 1 comment, 0 byte limit

// Texts whose missing value means "use the caller's own default" (the empty text).
inline constexpr const char* kSettingPath = "Path";
inline constexpr const char* kSettingStarting = "Starting";
inline constexpr const char* kSettingPStartT = "PStartT";
inline constexpr const char* kSettingPStartL = "PStartL";
// The folder of the dot-font files (".dft"); empty: the shipped fonts of the resources folder.
inline constexpr const char* kSettingDotFontFolder = "DotFontFolder";

// The document association: the command that opens a document.
inline constexpr const char* kAssociationKey = "Quillet.Document\\shell\\open\\command";

// The text of a program setting; empty when missing.
QString ReadSettingText(const char* name);

// The number at the start of a program setting; the value's default when the setting is
// missing or does not start with a number.
double ReadNumericSetting(const NumericSetting& setting);

// The language flag of a desktop locale: 0 (Japanese) for a Japanese locale, 1 (English) for
// any other.
int16_t DesktopLanguage(const QLocale& desktop);

// The stored language flag; a language never stored (or a value that is not a number) is the
// desktop's, so that a first start speaks the user's language.
int16_t ReadLanguageSetting();

// Stores a program setting; 0 on success, -1 when it could not be stored (the value is lost).
int16_t WriteSettingText(const char* name, const QString& text);

}  // namespace qlt
