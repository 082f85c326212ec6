/*
 * Writes tool-bar formatting into every selected part in one document edit recorded with
 * UndoChoice::kStep; FormatSelected runs the edited list and hands each selected record to a
 * writer.
 */
#include "editor/commands/text_format.h"

#include <functional>

#include "core/document.h"
#include "core/parts_list.h"
#include "core/document_edit.h"
#include "editor/commands/command_window.h"

namespace qlt {

namespace {

void FormatSelected(CommandWindow& window, const std::function<void(PartsRec&)>& write) {
  const Document& doc = window.document();
  window.document().editParts(UndoChoice::kStep, [&](PartsEditor& edit) {
    for (int16_t n = 0; n < edit.count(); ++n) {
      if (doc.isSelected(n)) write(edit.change(n));
    }
  });
}

}  // namespace

int16_t StyleOfTools(bool bold, bool italic) {
  // Bold adds 1 and italic 2, so both together give 3, kBoldItalic.
  return static_cast<int16_t>((bold ? TextStyle::kBold : 0) + (italic ? TextStyle::kItalic : 0));
}

void ChangeStyle(CommandWindow& window, int16_t iStyleFlag) {
  FormatSelected(window, [iStyleFlag](PartsRec& part) { part.iFontStyle = iStyleFlag; });
}

void SetActBarFont(CommandWindow& window, const QString& sFontName) {
  FormatSelected(window, [&sFontName](PartsRec& part) { part.sFontName = sFontName; });
}

void SetActBarFontSize(CommandWindow& window, int16_t iFontSize) {
  FormatSelected(window, [iFontSize](PartsRec& part) {
    // The width setting and width are cleared so the width follows the font; the size becomes the
    // height.
    part.iFontWidthSet = 0;
    part.dFontSize_X = 0;
    part.dFontSize_Y = iFontSize;
  });
}

}  // namespace qlt
