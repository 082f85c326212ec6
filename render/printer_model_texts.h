#pragma once
// The printer-model settings of a page record as the texts a full page sends in the control
// fonts.

#include <QList>
#include <QString>
#include <QStringView>

#include "core/page_info.h"

namespace qlt {

struct PrinterModelText {
  QStringView controlFont;
  QString text;
};

// With printer-model functions on for the one model (bFunction 1, bFunctionNo 0), in this
// order, each item switched on: the print speed, the print density and the peel position in
// decimal digits (a minus sign for a negative value), and the label pitch in tenths of a
// millimetre as a whole number. Nothing otherwise.
QList<PrinterModelText> PrinterModelTexts(const PageInfo& page);

}  // namespace qlt
