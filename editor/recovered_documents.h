#pragma once
// At the start of the editor, each document kept as a recovery copy when the editor last ended
// where nobody could be asked, or after a print it did not outlive (core/recovery_copies.h), is
// offered in the user's language, saying so where its file was changed after the copy
// (core/recovery_offers.h); the print-only edition's copies are its own to offer. Save opens it
// in a window of its own and asks where to save it, the save box starting at its own file (which
// is replaced only when the user chooses it there); Discard removes it; a box closed without an
// answer opens it, changed and unsaved. A copy that opened is removed: the open
// document is asked about at the end like any other. Only copies the recovery folder may offer
// (this user's own, core/recovery_copies.h) are offered and opened.

namespace qlt {

class MainWindow;

// Offers every recovery copy in turn, on the main window already shown.
void OfferRecoveredDocuments(MainWindow& main);

}  // namespace qlt
