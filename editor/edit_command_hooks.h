#pragma once
// The editing commands of a document window's selection as the bar's tools, the pop-up menu
// and the canvas's keys reach them: the clipboard, deletion, drawing order, alignment,
// rotation, the property and print-data dialogs, no-print and lock, text style and font. The
// library of those commands fills the table once at start-up; a command it leaves empty does
// nothing.

#include <QString>
#include <cstdint>
#include <functional>

namespace qlt {

class DocumentForm;

struct EditCommands {
  std::function<void(DocumentForm&, int16_t iMode)> CopyCutParts;      // 0 copy, 1 cut
  std::function<void(DocumentForm&, int16_t iRightClick)> PasteParts;  // 1: at the last right click
  std::function<void(DocumentForm&)> DeleteParts;
  std::function<void(DocumentForm&, int16_t iBFFlag)> StatusMove;      // 0 to the front, 1 to the back
  std::function<void(DocumentForm&, int16_t iRotateFlg)> RotateStart;  // 0 left, 1 right
  std::function<void(DocumentForm&, int16_t iLRFlag)> MoveLR;          // 0 left, 1 right, 2 centre of the label
  std::function<void(DocumentForm&, int16_t iLRFlag)> StartSet_LR;     // text across: left, right, centre, justified
  std::function<void(DocumentForm&, int16_t iUDFlag)> StartSet_UD;     // text down: top, bottom, middle
  std::function<void(DocumentForm&, int16_t iTypeFlag)> StartPropaty;  // a part kind, or -1 for any
  std::function<void(DocumentForm&)> StartPrintDataChg;
  // The tool's checked state before the click: unchecked marks the selection, checked clears it.
  std::function<void(DocumentForm&, bool checked)> SetPrintFlg;
  std::function<void(DocumentForm&, bool checked)> SetProtectFlg;
  std::function<void(DocumentForm&, int16_t iStyleFlag)> ChangeStyle;  // 0 regular, 1 bold, 2 italic, 3 both
  std::function<void(DocumentForm&, const QString& sFontName)> SetActBarFont;
  std::function<void(DocumentForm&, int16_t iFontSize)> SetActBarFontSize;
};

// The one table of the program.
EditCommands& EditCommandTable();

// Runs a command of the table on the window, when the library has filled it.
template <typename... Parameters, typename... Arguments>
void RunEditCommand(const std::function<void(DocumentForm&, Parameters...)>& command, DocumentForm& window,
                    Arguments... arguments) {
  if (command) command(window, arguments...);
}

}  // namespace qlt
