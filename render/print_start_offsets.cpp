#include "render/print_start_offsets.h"

#include "core/globals.h"
#include "core/settings_values.h"
#include "core/units.h"
#include "core/vb_number.h"

namespace qlt {

QString StartOffsetItemText(int k, int16_t unitFlag) {
  const int steps = kZeroStartOffsetItem - k;
  const bool inches = unitFlag == 1;
  const double value = inches ? steps / 100.0 : steps / 10.0;
  QString text = FormatZeros(value, 1, inches ? 2 : 1) + (inches ? QStringLiteral(" inch") : QStringLiteral(" mm"));
  if (steps > 0) text.prepend(u'+');
  return text;
}

void FillStartPosList(StartPosLists& lists) {
  const QString storedY = ReadSettingText(kSettingPStartT);
  const QString storedX = ReadSettingText(kSettingPStartL);
  int selectedY = -1;
  int selectedX = -1;
  int zeroY = -1;
  int zeroX = -1;
  for (int k = 0; k < kStartOffsetItems; ++k) {
    const QString text = StartOffsetItemText(k, UnitFlag);
    const int y = lists.addItem(StartList::cmbStartY, text);
    const int x = lists.addItem(StartList::cmbStartX, text);
    if (text == storedY) selectedY = y;
    if (text == storedX) selectedX = x;
    if (k == kZeroStartOffsetItem) {
      zeroY = y;
      zeroX = x;
    }
  }
  lists.setSelected(StartList::cmbStartY, selectedY >= 0 ? selectedY : zeroY);
  lists.setSelected(StartList::cmbStartX, selectedX >= 0 ? selectedX : zeroX);
}

float StartOffsetTwips(QStringView text, int16_t unitFlag) {
  return UnitToTwips(static_cast<float>(Val(text)), unitFlag);
}

}  // namespace qlt
