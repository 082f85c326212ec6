#include "content/numbering_panel.h"

#include "core/vb_number.h"

namespace qlt {

void SetNumDefaultRange(NumberingPanel& panel) {
  const int length = qMax(0, ToInt32(Val(panel.lengthText())));
  const auto repeated = [length](QChar c) { return QString(length, c); };
  const bool decimal = panel.decimalInput();
  switch (panel.pattern()) {
    case 3: {
      const QString alphabet = panel.skipText();
      panel.setResetText(alphabet.left(1));
      panel.setMaxText(alphabet.isEmpty() ? QString() : repeated(alphabet.back()));
      panel.setRangeEnabled(false);
      return;
    }
    case 1:
      panel.setResetText(decimal ? QStringLiteral("0") : QStringLiteral("A"));
      panel.setMaxText(repeated(decimal ? u'9' : u'Z'));
      break;
    case 2:
      panel.setResetText(QStringLiteral("0"));
      panel.setMaxText(repeated(decimal ? u'9' : u'Z'));
      break;
    default:
      panel.setResetText(QStringLiteral("0"));
      panel.setMaxText(repeated(u'9'));
      break;
  }
  panel.setRangeEnabled(true);
}

}  // namespace qlt
