#pragma once
// The bounds the page set-up dialog's entries are held to.

#include "core/page_setup_form.h"

namespace qlt {

// Holds the label counts, sizes, positions, gaps, job limit and label pitch of the dialog to
// their bounds, writing each correction back into its box as the text of the bound.
void CheckPageValues(PageSetupForm& form);

}  // namespace qlt
