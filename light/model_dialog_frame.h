#pragma once
// What the two printer-model dialogs share: their OK and Cancel buttons, and their frame, a
// fixed size centred on the screen, without minimise and maximise buttons.

class QBoxLayout;
class QDialog;
class QPushButton;

namespace qlt::light {

// The buttons OKButton ("OK") and CancelButton ("Cancel", which closes the dialog) in a row at
// the end of `layout`.
void AddOkCancel(QDialog& dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel);

// The dialog's size fixed to what its controls need and the dialog centred on the screen.
void FixAndCentre(QDialog& dialog);

}  // namespace qlt::light
