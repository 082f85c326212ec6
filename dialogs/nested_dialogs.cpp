#include "dialogs/nested_dialogs.h"

#include "platform/service_slot.h"

namespace qlt {

namespace {

NoMultiLineEditor builtInEditor;
ServiceSlot<MultiLineEditor> installedEditor;

}  // namespace

MultiLineEditor& CurrentMultiLineEditor() { return installedEditor.orFallback(builtInEditor); }

MultiLineEditor* SetMultiLineEditor(MultiLineEditor* editor) { return installedEditor.replace(editor); }

}  // namespace qlt
