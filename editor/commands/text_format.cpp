#include "editor/commands/text_format.h"

#include <functional>

#include "core/document_slots.h"
#include "core/parts_list.h"
#include "core/undo_redo.h"
#include "dialogs/document_window.h"
#include "editor/commands/edit_redraw.h"

namespace qlt {

namespace {

void FormatSelected(DocumentWindow& window, const std::function<void(PartsRec&)>& write) {
  EditRedraw lists;
  const int16_t count = CountParts(DocNo);
  for (int16_t n = 0; n < count; ++n) {
    if (!IsSelected(n)) continue;
    SaveUndo(n, UndoOp::kChange);
    write(Parts(DocNo, n));
    MarkPartPlain(window, lists, n);
    SaveRedo(n, UndoOp::kChange);
  }
  FinishEdit(window, lists);
}

}  // namespace

int16_t StyleOfTools(bool bold, bool italic) {
  return static_cast<int16_t>((bold ? TextStyle::kBold : 0) + (italic ? TextStyle::kItalic : 0));
}

void ChangeStyle(DocumentWindow& window, int16_t iStyleFlag) {
  FormatSelected(window, [iStyleFlag](PartsRec& part) { part.iFontStyle = iStyleFlag; });
}

void SetActBarFont(DocumentWindow& window, const QString& sFontName) {
  FormatSelected(window, [&sFontName](PartsRec& part) { part.sFontName = sFontName; });
}

void SetActBarFontSize(DocumentWindow& window, int16_t iFontSize) {
  FormatSelected(window, [iFontSize](PartsRec& part) {
    part.iFontWidthSet = 0;
    part.dFontSize_X = 0;
    part.dFontSize_Y = iFontSize;
  });
}

}  // namespace qlt
