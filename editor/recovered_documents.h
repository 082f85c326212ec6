#pragma once
// At the start of the editor, each document kept as a recovery copy when the editor last ended
// where nobody could be asked (core/recovery_copies.h) is offered in the user's language. Save
// opens it in a window of its own and asks where to save it, the save box starting at its own
// file (which is replaced only when the user chooses it there); Discard removes it; a box closed
// without an answer opens it, changed and unsaved. A copy that opened is removed: the open
// document is asked about at the end like any other. Only copies the recovery folder may offer
// (this user's own, core/recovery_copies.h) are offered and opened.

#include <QString>
#include <QStringList>

namespace qlt {

class MainWindow;

// The question about a recovered document, naming it, in `language` (0 Japanese, 1 English), and
// the words of its two buttons (Save, Discard).
QString RecoveredDocumentQuestion(const QString& title, int language);
QStringList RecoveredDocumentButtons(int language);

// Offers every recovery copy in turn, on the main window already shown.
void OfferRecoveredDocuments(MainWindow& main);

}  // namespace qlt
