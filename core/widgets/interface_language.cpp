#include "core/widgets/interface_language.h"

#include <QApplication>

#include "platform/toolkit_texts.h"

namespace qlt {

QFont InterfaceFont(int16_t langFlag, double points) {
  QFont font(langFlag == 0 ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("Arial"));
  font.setPointSizeF(points);
  return font;
}

void UseInterfaceLanguage(int16_t langFlag) {
  QApplication::setFont(InterfaceFont(langFlag));
  UseToolkitTexts(langFlag == 0);
}

}  // namespace qlt
