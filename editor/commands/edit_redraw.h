#pragma once
// What the editing commands share about the parts they act on. The window showing the document
// works out what to erase and draw again from each edit (core/document_edit.h).

#include <cstdint>

namespace qlt {

class Document;

// Whether part n of the document is selected (its selection flag is -1).
bool IsSelected(const Document& doc, int16_t n);

}  // namespace qlt
