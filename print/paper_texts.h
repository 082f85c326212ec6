#pragma once
// What a print says when the printer does not offer the paper its document is set up for, in the
// language given (0 Japanese, any other value English).

#include <QString>
#include <cstdint>

namespace qlt {

struct PageInfo;

// Why a print of a document whose page record is `page` stops on `printer`: the printer offers
// neither its paper nor the same medium under another name (naming the paper, its number and
// size where known), or, for the user size, takes no size of its own and has no paper that holds
// the page (naming the page's size).
QString UnofferedPaperText(const QString& printer, const PageInfo& page, int16_t langFlag);

}  // namespace qlt
