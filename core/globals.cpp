#include "core/globals.h"

#include "core/bar_font_setting.h"
#include "core/document_slots.h"
#include "core/last_text_font.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/print_data_change.h"
#include "core/printer_object.h"
#include "core/startup_defaults.h"
#include "core/undo_redo.h"
#include "platform/reset_with_globals.h"

namespace qlt {

void ResetGlobals() {
  DocNo = 0;
  LangFlag = 0;
  UnitFlag = 0;
  CustomDlgFlag = 0;
  FileLoading = 0;
  PrintingNow = 0;
  PrintCancel = 0;
  ResetDocumentSlots();
  BarFontSetting.fill({});
  LastTextFont.fill({});
  MultiLineWork = PartsRec{};
  ResetStartupDefaults();
  ResetUndoHistory();
  ResetPageInfos();
  ResetPrinterState();
  MessageTexts = {};
  RunResetsWithGlobals();
}

}  // namespace qlt
