#pragma once
// The printer's page: one page of label cells of the current document (its parts at 100 %,
// its page record), each cell placed by the label size, gaps and first-cell position of the
// page record moved by the print run's start offsets, each label with its own serial numbers
// and linked data, every part drawn by its kind in drawing order, the boxes and ellipses in
// invert mode over them, and after a full page the printer-model settings that the page record
// switches on. The print job calls it once per page, after it has brought the parts to 100 %
// and rebuilt their pictures.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/page_printer.h"

namespace qlt {

// Draws page lPage (from 1) on the printer; a page after the first begins with a new page.
// Its first cell takes label rows x columns x (lPage - 1) + 1. labelCnt, when given, is the
// number of labels of a run counted by labels: the page ends after that label and sends no
// settings. startX and startY are the texts chosen in the print window's start-offset lists,
// in the unit of UnitFlag. The numbered parts are left with the data of the label after the
// last one drawn.
//
// Nothing when the page was drawn. Otherwise the description of the error that ended it (a
// picture that could not be made, a label number beyond 2147483647): the page keeps what was
// drawn, no settings are sent and the numbered parts keep the data of the label that failed;
// the print job reports it and ends the run.
std::optional<QString> Printout(PagePrinter& printer, int32_t lPage, std::optional<int32_t> labelCnt,
                                QStringView startX, QStringView startY);

}  // namespace qlt
