#pragma once
// The user-defined paper a page record asks for, held to the sizes a printer's media are taken
// at (platform/media_size_bounds.h: 1 mm to 5 m a side): a page of 37.9 km or of a twentieth of a
// point prints on nothing, and drawing one asks for a page no printer or file holds. The places
// that take a user size from outside refuse a record beyond them with these words: a document
// read, the page set-up's OK and a page-setting file loaded.

#include <QString>

#include "core/page_info.h"

namespace qlt {

// Whether the record asks for no user size beyond the bounds: its paper is not the user size
// (256), or its page of the user size (UserPaperSize) is 1 mm to 5 m a side.
bool UserPaperWithinBounds(const PageInfo& page);

// Why a record whose user size is beyond the bounds is refused, naming the size, in `language`
// (0 Japanese, 1 English).
QString UserPaperRefusalText(const PageInfo& page, int language);

}  // namespace qlt
