#pragma once
// The library's word on a label whose GS1 symbols break a pairing rule (content/label_gs1_pairing.h):
// the run prints, and the standard error stream says why once for it, as no box is shown here.

namespace qlt {
class Document;
}

namespace qlt::server {

// The warning for label 1 of the document as a run prints it (its linked data joined), on the
// standard error stream; nothing when its symbols keep every pairing rule.
void TellGs1Pairing(const Document& doc);

}  // namespace qlt::server
