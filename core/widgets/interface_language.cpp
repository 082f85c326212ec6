#include "core/widgets/interface_language.h"

#include <QApplication>
#include <optional>

#include "platform/reset_with_globals.h"
#include "platform/toolkit_texts.h"

namespace qlt {

namespace {

// The application's font before a language first set one, as its description: a reset puts it
// back, so that a window made after the reset looks as one made at start-up.
std::optional<QString>& FontBeforeLanguage() {
  static std::optional<QString> description;
  return description;
}

void ResetInterfaceLanguage() {
  std::optional<QString>& before = FontBeforeLanguage();
  if (before) {
    QFont font;
    font.fromString(*before);
    QApplication::setFont(font);
    before.reset();
  }
  UseToolkitTexts(false);
}

const ResetWithGlobals kResetInterfaceLanguage(&ResetInterfaceLanguage);

}  // namespace

QFont InterfaceFont(int16_t langFlag, double points) {
  QFont font(langFlag == 0 ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("Arial"));
  font.setPointSizeF(points);
  return font;
}

void UseInterfaceLanguage(int16_t langFlag) {
  if (!FontBeforeLanguage()) FontBeforeLanguage() = QApplication::font().toString();
  QApplication::setFont(InterfaceFont(langFlag));
  UseToolkitTexts(langFlag == 0);
}

}  // namespace qlt
