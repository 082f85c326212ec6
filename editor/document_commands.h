#pragma once
// The editing commands (editor/commands) on a document window: the window as they see it, and
// the table of the bar's and the canvas's editing tools filled with them.

#include "editor/commands/command_window.h"

namespace qlt {

class DocumentForm;
class MainWindow;

// A document window and the main window around it, as the editing commands use them.
class DocumentCommandWindow : public CommandWindow {
 public:
  DocumentCommandWindow(DocumentForm& form, MainWindow& main) : form_(form), main_(main) {}

  Document& document() override;
  int16_t number() const override;
  QSizeF canvasSize() const override;
  QPointF viewOrigin() const override;
  void ClearSelection(int16_t eraseFlag) override;
  void EraseMarkedParts(const PartFlags& flags, const QString& mode) override;
  void RedrawBackModeParts() override;
  void RedrawAfterEdit(const PartFlags& redraw) override;
  void Redraw1Parts(int16_t n) override;
  PartControlArrays* imageControls() override;
  PartDialogMemories& dialogMemories() override;
  void RepaintLayout() override;
  QPointF RightClickPoint() const override;
  void SelectionToolsChanged() override;
  void PreparePartPicture(int16_t n) override;
  PartsClipboard& clipboard() override;

 private:
  DocumentForm& form_;
  MainWindow& main_;
};

// Fills the editing commands' table (editor/edit_command_hooks.h) with the commands of
// editor/commands, each run on the window it is given. The main window is the one the tools
// that follow the selection belong to; the table is emptied before it goes.
void InstallEditCommands(MainWindow& main);

}  // namespace qlt
