#pragma once
// The documents the slots hold open, for the routines over every open document whose callers
// still find the documents by slot.

#include <vector>

namespace qlt {

class Document;

// The open documents of slots 0 to 9, by slot.
std::vector<Document*> OpenSlotDocuments();

}  // namespace qlt
