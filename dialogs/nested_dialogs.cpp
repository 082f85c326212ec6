/*
 * CurrentMultiLineEditor returns the editor installed in the slot, or the static editor dialog
 * when none is installed; SetMultiLineEditor swaps the installed one.
 */
#include "dialogs/nested_dialogs.h"

#include "dialogs/multi_line_dialog.h"
#include "platform/service_slot.h"

namespace qlt {

namespace {

MultiLineEditorDialog editorDialog;
ServiceSlot<MultiLineEditor> installedEditor("multiLineEditor");

}  // namespace

MultiLineEditor& CurrentMultiLineEditor() { return installedEditor.orFallback(editorDialog); }

MultiLineEditor* SetMultiLineEditor(MultiLineEditor* editor) { return installedEditor.replace(editor); }

}  // namespace qlt
