#pragma once
// The page set-up's buttons for page-setting files: the box that asks for a file, then the file
// read into or written from the document's record (core/page_file.h).

#include <cstdint>

namespace qlt {

class Document;

// Asks for a page-setting file and loads it into the document's record. 0 loaded; -1
// cancelled or the file cannot be opened; -2 the file cannot be read (ReadPageFile): the record
// is then unchanged, and a file refused for its user paper size is told in a box.
int16_t LoadPageFile(Document& doc);

// Asks for a file name and saves the document's record to it. 0 saved; -1 cancelled or the file
// cannot be created; -2 the write failed: an old file of that name is then unchanged. A name
// that is not, when the file is to replace it, what it was when chosen (nothing, or a regular
// file) is not written: the user is told and asked again.
int16_t SavePageFile(const Document& doc);

}  // namespace qlt
