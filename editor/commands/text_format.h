#pragma once
// The character formatting of the selected parts from the text-format tool bar: style, font
// and size. Every selected part takes it, whatever its kind and locked or not, as one undo step
// each, without a question however many change; nothing is moved or sized again.

#include <QString>
#include <cstdint>

namespace qlt {

class CommandWindow;

// Text style codes, the positions of the style lists of the text dialog.
namespace TextStyle {
inline constexpr int16_t kRegular = 0;
inline constexpr int16_t kBold = 1;
inline constexpr int16_t kItalic = 2;
inline constexpr int16_t kBoldItalic = 3;
}  // namespace TextStyle

// The style of the bold and italic tools as they stand after a click: bold counts 1, italic 2.
int16_t StyleOfTools(bool bold, bool italic);

// ChangeStyle: the text style iStyleFlag (TextStyle).
void ChangeStyle(CommandWindow& window, int16_t iStyleFlag);
// SetActBarFont: the font name as the font box gives it.
void SetActBarFont(CommandWindow& window, const QString& sFontName);
// SetActBarFontSize: the character height in points; the width follows the font again.
void SetActBarFontSize(CommandWindow& window, int16_t iFontSize);

}  // namespace qlt
