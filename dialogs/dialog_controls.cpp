#include "dialogs/dialog_controls.h"

#include <QLineEdit>

#include "core/widgets/up_down_buttons.h"

namespace qlt {

void SizeForCharacters(QLineEdit* box, int characters) {
  constexpr int kFramePixels = 12;
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (characters + 1) + kFramePixels);
}

QString CaptionText(int16_t lang, const char* japanese, const char16_t* english) {
  return lang == 0 ? QString::fromUtf8(japanese) : QString::fromUtf16(english);
}

UpDownButtons* SpinButtons(QWidget* parent, const QString& name, QLineEdit* buddy, int minimum, int maximum) {
  constexpr int kButtonPixels = 16;
  auto* buttons = new UpDownButtons(parent);
  buttons->setObjectName(name);
  buttons->setBuddy(buddy);
  buttons->setRange(minimum, maximum);
  buttons->setFixedWidth(kButtonPixels);
  buttons->setFixedHeight(buddy->sizeHint().height());
  return buttons;
}

}  // namespace qlt
