/*
 * Adapts a DocumentForm and its MainWindow to the CommandWindow interface the editing commands
 * use. Each member goes to the form, except the clipboard and the selection tools, which go to the
 * main window. InstallEditCommands fills the shared table with wrappers. Each wrapper builds such
 * an adapter afresh for one call on the form it is given, then runs its command with that call's
 * arguments.
 */
#include "editor/document_commands.h"

#include "editor/commands/alignment_commands.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/drawing_order.h"
#include "editor/commands/part_commands.h"
#include "editor/commands/part_deletion.h"
#include "editor/commands/part_rotation.h"
#include "editor/commands/text_format.h"
#include "editor/document_form.h"
#include "editor/edit_command_hooks.h"
#include "editor/main_window.h"
#include "editor/part_view.h"
#include "editor/selection_tools.h"

namespace qlt {

namespace {

// The tool's checked state before the click, as the flag commands take it.
int16_t ToolState(bool checked) { return checked ? int16_t{-1} : int16_t{0}; }

}  // namespace

Document& DocumentCommandWindow::document() { return form_.document(); }
int16_t DocumentCommandWindow::number() const { return form_.number(); }
PartsClipboard& DocumentCommandWindow::clipboard() { return main_.clipboard(); }
QSizeF DocumentCommandWindow::canvasSize() const { return form_.canvasSize(); }
QPointF DocumentCommandWindow::viewOrigin() const { return form_.viewOrigin(); }
void DocumentCommandWindow::ClearSelection(int16_t eraseFlag) { form_.ClearSelection(eraseFlag); }
void DocumentCommandWindow::EraseMarkedParts(const PartFlags& flags, const QString& mode) {
  form_.EraseMarkedParts(flags, mode);
}
void DocumentCommandWindow::RedrawBackModeParts() { form_.RedrawBackModeParts(); }
void DocumentCommandWindow::RedrawAfterEdit(const PartFlags& redraw) { form_.RedrawAfterEdit(redraw); }
void DocumentCommandWindow::Redraw1Parts(int16_t n) { form_.Redraw1Parts(n); }
PartControlArrays* DocumentCommandWindow::imageControls() { return form_.imageControls(); }
PartDialogMemories& DocumentCommandWindow::dialogMemories() { return form_.dialogMemories(); }

// Cls empties the canvas, then RedrawLayout paints the page frame, every part and the selection
// frames again on the blank surface.
void DocumentCommandWindow::RepaintLayout() {
  form_.Cls();
  form_.RedrawLayout();
}

QPointF DocumentCommandWindow::RightClickPoint() const { return form_.input().rightClickPoint; }
// The menus and tools are enabled from the form's document and the main window's clipboard, so the
// commands need not reach the bar themselves.
void DocumentCommandWindow::SelectionToolsChanged() { StartMenuEnabled(main_.bar(), form_.document(), main_.clipboard()); }
void DocumentCommandWindow::PreparePartPicture(int16_t n) {
  qlt::PreparePartPicture(form_.document(), n, form_.symbols());
}

void InstallEditCommands(MainWindow& main) {
  // The wrappers keep this pointer, so the main window must stay alive for as long as the table
  // holds them.
  MainWindow* owner = &main;
  // Each command runs on the window it is given, seen through the commands' own interface.
  const auto on = [owner](auto command) {
    // The generic parameter pack takes whatever the table's entry passes after the form, so one
    // helper serves commands of every signature. The adapter lives only for this one call.
    return [owner, command](DocumentForm& form, auto... arguments) {
      DocumentCommandWindow window(form, *owner);
      command(window, arguments...);
    };
  };
  EditCommands& table = EditCommandTable();
  table.CopyCutParts = on([](CommandWindow& w, int16_t mode) { CopyCutParts(w, mode); });
  table.PasteParts = on([](CommandWindow& w, int16_t rightClick) { PasteParts(w, rightClick); });
  table.DeleteParts = on([](CommandWindow& w) { DeleteParts(w); });
  table.StatusMove = on([](CommandWindow& w, int16_t flag) { StatusMove(w, flag); });
  table.RotateStart = on([](CommandWindow& w, int16_t flag) { RotateStart(w, flag); });
  table.MoveLR = on([](CommandWindow& w, int16_t flag) { MoveLR(w, flag); });
  table.StartSet_LR = on([](CommandWindow& w, int16_t flag) { StartSet_LR(w, flag); });
  table.StartSet_UD = on([](CommandWindow& w, int16_t flag) { StartSet_UD(w, flag); });
  table.StartPropaty = on([](CommandWindow& w, int16_t kind) { StartPropaty(w, kind); });
  table.StartPrintDataChg = on([](CommandWindow& w) { StartPrintDataChg(w); });
  // The flag commands take the tool's checked state as -1 for checked and 0 for unchecked, so
  // ToolState converts the bool first.
  table.SetPrintFlg = on([](CommandWindow& w, bool checked) { SetPrintFlg(w, ToolState(checked)); });
  table.SetProtectFlg = on([](CommandWindow& w, bool checked) { SetProtectFlg(w, ToolState(checked)); });
  table.ChangeStyle = on([](CommandWindow& w, int16_t style) { ChangeStyle(w, style); });
  table.SetActBarFont = on([](CommandWindow& w, const QString& name) { SetActBarFont(w, name); });
  table.SetActBarFontSize = on([](CommandWindow& w, int16_t size) { SetActBarFontSize(w, size); });
}

}  // namespace qlt
