#pragma once
// The printer's page: one page of label cells of a print run's snapshot (its parts at 100 %,
// its page record), each cell placed by the label size, gaps and first-cell position of the
// page record moved by the print run's start offsets, each label with its own serial numbers
// and linked data, every part drawn by its kind in drawing order, the boxes and ellipses in
// invert mode over them, and after a full page the printer-model settings that the page record
// switches on. The print job calls it once per page; pages of one snapshot may be drawn in any
// order and on any thread.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/page_printer.h"
#include "render/label_snapshot.h"
#include "render/symbol_cache.h"

namespace qlt {

struct PrintedPage {
  // Why the page ended early: a picture that could not be made, a label number beyond
  // 2147483647. The page keeps what was drawn and no settings were sent.
  std::optional<QString> error;
  // The label from which the document's numbered parts go on after this page: the one after
  // the last drawn, or the one that failed; nothing when no label was begun.
  std::optional<int32_t> nextLabel;
};

// Draws page lPage (from 1) on the printer; a page after the first begins with a new page.
// Its first cell takes label rows x columns x (lPage - 1) + 1. labelCnt, when given, is the
// number of labels of a run counted by labels: the page ends after that label and sends no
// settings. startX and startY are the texts chosen in the print window's start-offset lists,
// in the unit of UnitFlag. `symbols`, when given, holds the symbols the pages of the same
// snapshot drawn before on this thread made, so that data that did not change since the last
// label is not encoded again; without it the page keeps its own.
PrintedPage Printout(PagePrinter& printer, const LabelSnapshot& snapshot, int32_t lPage,
                     std::optional<int32_t> labelCnt, QStringView startX, QStringView startY,
                     SymbolCache* symbols = nullptr);

}  // namespace qlt
