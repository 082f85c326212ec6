#pragma once
// A document read whose printer or paper this machine does not have takes another in their place
// when it is read (document_load_checks.h). What it was set up for and what it took are kept with
// the document, so that its labels go onto the paper taken only where someone saw it or chose it:
// the print window and the preview say it, and the automation library refuses to print until its
// caller chooses a printer or paper. A swap of the printer alone, whose printer offers the
// document's own medium, prints: it is only named.

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

namespace qlt {

class Document;
struct PageInfo;

struct PaperSwap {
  QString designedPrinter;  // the printer the file names
  QString designedPaper;    // the paper the file names
  int16_t designedPaperNo = 0;  // its number in the file
  // Its page in twips as the file gives it (a user size without it: UserPaperSize); 0 x 0 when
  // the file gives none.
  QSizeF designedSize;
  QString printer;          // the printer the document took in its place (or kept)
  QString paper;            // the paper the labels would go on, as that printer names it
  int16_t paperNo = 0;      // its number
  // Whether the labels still go on the document's own medium: the printer alone was replaced,
  // and the one taken offers the medium.
  bool sameMedium = false;
  // Whether a caller chose the printer or paper since (the automation library's PrinterName,
  // PaperName, PaperName2): the swap is then the caller's.
  bool chosen = false;

  bool operator==(const PaperSwap&) const = default;
};

// The swap of a page record set up as `designed` that now reads `taken`: its printer and paper
// as the file named them, and the printer and paper taken in their place.
PaperSwap SwapOfPage(const PageInfo& designed, const PageInfo& taken);

// The document's swap while its page record still prints on the printer and paper taken (a page
// set-up since that chose others ends it); nothing otherwise.
std::optional<PaperSwap> SwapInForce(const Document& doc);

// What the print window and the preview say of a swap in force, in `language` (0 Japanese,
// 1 English): the paper and printer the document was set up for and the paper and printer its
// labels will go on (for a swap of the printer alone, the printer it was set up for, its paper
// and the printer taken). A paper the file names without a name is named by its size.
QString PaperSwapText(const PaperSwap& swap, int language);

// The paper of the page record `page` as these words name a document's paper: its name, with its
// size where the record gives one; a paper without a name by its size.
QString PagePaperText(const PageInfo& page);

// The same in a few words for a window's title: "set up for <paper>; prints on <paper> of
// <printer>", or for a swap of the printer alone "set up for <printer>; prints on <printer>".
QString PaperSwapNote(const PaperSwap& swap, int language);

// Why the automation library does not print a document with a swap of its medium that its caller
// did not choose, in `language`: the document's paper, the printer and the paper it would use, and
// how to choose.
QString UnchosenPaperText(const PaperSwap& swap, int language);

// Why the editions do not print a document with a swap of its medium on the class of printers
// whose member `member` takes its jobs now, in `language`: the class, the member and the
// document's paper.
QString ClassMemberPaperText(const PaperSwap& swap, const QString& member, int language);

// Why a print of the editions stops when the checks of the document's printer and paper, which
// waited for the print server, have just put its labels on another medium: PaperSwapText, and
// that nothing was printed, so that the operator sees the paper before printing on it.
QString SwapFoundAtPrintText(const PaperSwap& swap, int language);

// The swap as lines of AdjustedSettings, fields separated by tabs as its other lines: "PaperName2",
// the paper the file names, the printer and the paper taken; and where the printer was replaced
// too, "PrinterName", the printer the file names, nothing, the printer taken.
QString PaperSwapLines(const PaperSwap& swap);

}  // namespace qlt
