#pragma once
// The multi-line data editor as the part dialogs open it: on the exchange record MultiLineWork
// (content/print_data_handover.h). The editor dialog unless the programs or tests install another.

#include "print/print_data_seams.h"

namespace qlt {

// The editor in force; never null.
MultiLineEditor& CurrentMultiLineEditor();

// Installs an editor (nullptr restores the editor dialog) and returns the one it replaces. The
// caller keeps ownership.
MultiLineEditor* SetMultiLineEditor(MultiLineEditor* editor);

}  // namespace qlt
