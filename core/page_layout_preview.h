#pragma once
// The small drawing of the printed sheet in the page set-up dialog, with the outline of every
// label cell that fits, made from the dialog's entry boxes (not from the page record) so that
// it shows values not yet confirmed.

#include <QMarginsF>
#include <QSizeF>

#include "core/page_setup_form.h"

namespace qlt {

// Sizes the dialog's preview picture to the sheet at 0.15 of true size (0.075 when that is
// taller than the frame allows), centres it in its frame and draws the cells on it. For the
// user-defined paper it first sets the size captions to the user size (or the label size).
void DrawPageLayout(PageSetupForm& form);

// How far the label cells of the dialog's boxes reach past the sheet that the preview draws
// (the chosen paper; the user size, or one label, for the user paper), in twips across and
// down; 0 each way where they fit.
QSizeF LabelOverflow(const PageSetupForm& form);

// How far the label cells of the dialog's boxes reach into the driver's unprintable margins of
// the chosen paper (PrinterMargins), in twips at each edge: what lies there is not printed.
QMarginsF LabelsInMargins(const PageSetupForm& form);

}  // namespace qlt
