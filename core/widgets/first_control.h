#pragma once
// Where the keyboard is when a dialog opens.

class QDialog;

namespace qlt {

// Gives the keyboard to the dialog's first control (the first that Tab reaches, on the page of a
// tab shown), unless the dialog gave it to a control that it shows; never to OK or another push
// button, nor to a strip of tabs.
void FocusFirstControl(QDialog& dialog);

}  // namespace qlt
