#include "editor/editor_hosts.h"

#include <QAction>
#include <QCoreApplication>

#include "core/document_slots.h"
#include "core/globals.h"
#include "editor/document_form.h"
#include "core/widgets/font_lists.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/mouse_pointer.h"
#include "editor/status_texts.h"
#include "render/image_part_pictures.h"

namespace qlt {

namespace {

// The selection marks of the current document go; there are no frames on screen to erase.
void ClearSelectionMarks() { SelectFlag.fill(0); }

void EnableTool(MainWindow& main, const char* band, const char* name, bool enabled) {
  main.bar().tool(QLatin1String(band), QLatin1String(name))->setEnabled(enabled);
}

}  // namespace

DocumentForm* CurrentDocumentForm(MainWindow& main) {
  if (DocumentForm* active = main.activeDocument()) return active;
  if (DocNo < 0 || DocNo >= kDocumentSlots || DocInUse.at(static_cast<std::size_t>(DocNo)) != 1) return nullptr;
  return main.documentWindow(DocNo);
}

void EditorDocumentFileHost::setBusy(bool busy) {
  if (!busy) {
    SetDefaultPointer();
    return;
  }
  SetBusyPointer();
  QCoreApplication::processEvents();
}

void EditorDocumentFileHost::clearSelection() { ClearSelectionMarks(); }

void EditorDocumentFileHost::newDocument() { main_.NewDocument(false); }

void EditorDocumentFileHost::setDocumentCaption(int16_t slot, const QString& title) {
  main_.documentWindow(slot)->setWindowTitle(title);
}

void EditorDocumentFileHost::enableFileInfo() { EnableTool(main_, "mnuFile", "miFileInfo", true); }

void EditorDocumentFileHost::setPrinterStatus(int16_t slot) { SetPrinterStatus(main_.status(), slot); }

void EditorDocumentFileHost::loadImagePart(int16_t partNo) { LoadImageParts(partNo, 0); }

void EditorDocumentFileHost::rebuildImageBitmap(int16_t partNo) { RebuildImageBitmap(partNo); }

std::optional<int16_t> EditorPageSetupHost::activeDocumentSlot() {
  const DocumentForm* window = CurrentDocumentForm(main_);
  if (window == nullptr || window->slot() < 0) return std::nullopt;
  return window->slot();
}

void EditorPageSetupHost::refillFontList() { SetFontList(main_.bar().combo(QStringLiteral("miFont"))); }

void EditorUndoHost::clearSelection() { ClearSelectionMarks(); }

void EditorUndoHost::bringSlotToFront(int16_t slot) { main_.bringToFront(slot); }

void EditorUndoHost::rebuildImageBitmap(int16_t partNo) { RebuildImageBitmap(partNo); }

void EditorUndoHost::setUndoEnabled(bool enabled) { EnableTool(main_, "mnuEdit", "miEditUndo", enabled); }

void EditorUndoHost::setRedoEnabled(bool enabled) { EnableTool(main_, "mnuEdit", "miEditRedo", enabled); }

}  // namespace qlt
