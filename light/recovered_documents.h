#pragma once
// At the start of the print-only edition, each document it kept as a recovery copy after a print
// it did not outlive, or when it could not write the document back (core/recovery_copies.h), is
// offered with the editor's question, which says so where its file was changed after the copy
// (core/recovery_offers.h). Save reads the copy into the window in place of the document shown
// and writes it back to its own file at once (over those changes), so that the next print goes
// on from the numbers the last one used; Discard removes it; a box closed without an answer
// leaves it for the next start.
// A copy that cannot be written back stays the window's document, kept as this run's copy and
// written back at the end like any document; the copies after it wait for the next start.

namespace qlt::light {

class LightWindow;

// Offers every copy of this edition in turn, on the window already shown.
void OfferRecoveredDocuments(LightWindow& window);

}  // namespace qlt::light
