#pragma once
// At the start of the print-only edition, each document it kept as a recovery copy after a print
// it did not outlive, or when it could not write the document back (core/recovery_copies.h), is
// offered with the editor's question, which says so where its file was changed after the copy
// (core/recovery_offers.h), and so is each copy the editor kept of the document the start opened;
// a document opened from the menu is offered every copy kept of its file by either program.
// Save reads the copy into the window in place of the document shown and writes it back to its
// own file at once (over those changes), so that the next print goes on from the numbers the last
// one used; Discard removes it; a box closed without an answer leaves it for the next start.
// A copy that cannot be written back stays the window's document, kept as this run's copy and
// written back at the end like any document; the copies after it wait for the next start.

namespace qlt::light {

class LightWindow;

// Offers every copy of this edition, then the editor's copies of the window's document, in turn,
// on the window already shown.
void OfferRecoveredDocuments(LightWindow& window);

// Offers in turn every copy kept of the file of the document just opened from the menu.
void OfferCopiesOfOpenedDocument(LightWindow& window);

}  // namespace qlt::light
