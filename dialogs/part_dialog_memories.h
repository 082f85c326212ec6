#pragma once
// What the part dialogs remember for the documents a window shows: the human-readable-line
// settings of the barcode being edited (core/bar_font_setting.h) and the font of the last text
// part confirmed (core/last_text_font.h). Never saved; the window keeps them for its next
// document.

#include "core/bar_font_setting.h"
#include "core/last_text_font.h"

namespace qlt {

struct PartDialogMemories {
  BarFontSettingRec barFontSetting;
  LastTextFontRec lastTextFont;
};

}  // namespace qlt
