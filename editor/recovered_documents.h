#pragma once
// At the start of the editor, each document kept as a recovery copy when the editor last ended
// where nobody could be asked, or after a print it did not outlive (core/recovery_copies.h), is
// offered in the user's language, saying so where its file was changed after the copy, with the
// numbers it holds (core/recovery_offers.h); a copy the print-only edition kept is offered where
// its file is opened. Save opens it in a window of its own and asks where to save it, the save box
// starting at its own file (which is replaced only when the user chooses it there); Discard
// removes it; a box closed without an answer opens it, changed and unsaved. A copy that opened is
// removed: the open document is asked about at the end like any other. Only copies the recovery
// folder may offer (this user's own, core/recovery_copies.h) are offered and opened.

namespace qlt {

class MainWindow;

// Offers every recovery copy in turn, on the main window already shown.
void OfferRecoveredDocuments(MainWindow& main);

// Offers in turn every recovery copy kept for the file of the document just opened in the
// current window, by either program (core/recovery_offers.h): Save reads the copy into that
// window in place of what the file holds and writes it to the file at once, so that the next
// print goes on from the numbers the copy kept; Discard removes it; a box closed without an
// answer leaves it for the next open or start.
void OfferCopiesOfOpenedDocument(MainWindow& main);

}  // namespace qlt
