#include "editor/bar_language.h"

#include <QAction>

#include "editor/bar_layout.h"
#include "editor/main_bar.h"

namespace qlt {

void SetBarLanguage(MainBar& bar, int16_t flag) {
  // The menus and the pop-up come before the tool bars in the layout, as they are set.
  for (const BandLayout& band : BarLayout()) {
    for (const ToolAppearance& appearance : band.tools) {
      if (!appearance.hasText() || appearance.fixedText()) continue;
      QAction* tool = bar.tool(QLatin1String(band.name), QLatin1String(appearance.name));
      if (band.kind == BandKind::kToolbar) {
        tool->setToolTip(appearance.text(flag));
      } else {
        tool->setText(appearance.text(flag));
      }
    }
  }
}

}  // namespace qlt
