#pragma once
// The document's printer set up for its page: what a print run and the preview window both
// do before they measure or draw a page.

#include <QSizeF>
#include <cstdint>
#include <optional>

#include "core/page_info.h"

namespace qlt {

class Document;

// The page size of the user paper (256) of a page record, in twips: its user paper size when
// one is set (bPaperSize 1), else its label size.
QSizeF UserPaperSize(const PageInfo& page);

// The current printer's paper for a page of the user size `twips`, printed in `orientation`, on
// a printer that takes no size of the user's choosing: its own paper of that size, else the
// smallest of its papers that holds the page; nothing when none does.
std::optional<int16_t> PaperForUserSize(QSizeF twips, int16_t orientation);

// Makes the printer named in the document's page record current (the current printer stays when
// that one is not installed), with the record's paper (or SetPrinterPaper's fallback) and
// orientation. For the user paper (256) the page becomes the record's user paper size when
// one is set (bPaperSize 1), else its label size; a printer that takes no such size prints it
// on PaperForUserSize's paper. Every print run and every job of the automation library sets
// its printer up here. Answers PrintsDocumentPaper.
bool ApplyDocumentPrinter(const Document& doc);

// Whether the current printer, as ApplyDocumentPrinter set it up, prints the document's own
// paper: it offers it (OfferedPaper), or for the user size takes sizes of its own or has a paper
// that holds the page. When it does not, SetPrinterPaper's fallback would put the labels on
// another paper, and a print stops instead.
bool PrintsDocumentPaper(const Document& doc);

}  // namespace qlt
