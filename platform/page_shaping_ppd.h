#pragma once
// What of a raster driver's PPD can shape the page its driver reads, for the CUPS library's PPD
// reader, whose time grows with the square of a file's options, paper sizes, groups and
// statements: a queue's driver file of a hundred thousand options would hold a job for minutes.
// In one pass the file is cut to the options whose choices carry code (the page sizes and regions
// always, and options with code for custom values) with the groups around them and the statements
// that name them; what cannot shape the page goes (options whose every choice is empty, their
// defaults and order, the groups that hold none of what is kept, translations). What is left of a
// driver file is held to bounds no label printer's driver comes near; a driver file that opens
// and closes its options out of order is given as it is, and held to the same bounds.

#include <QByteArray>
#include <QString>

namespace qlt {

// What is given to the PPD reader, and how much of each kind it holds.
struct PageShapingDriver {
  QByteArray ppd;
  qsizetype options = 0;
  qsizetype paperSizes = 0;
  qsizetype statements = 0;
};

inline constexpr qsizetype kMostPageShapingOptions = 1000;
inline constexpr qsizetype kMostDriverPaperSizes = 2000;
inline constexpr qsizetype kMostPageShapingStatements = 50000;

PageShapingDriver PageShapingPpd(const QByteArray& ppd);

// Why the driver of `queue` is not read, naming what it holds too much of; empty when it is
// within the bounds.
QString PageShapingDriverRefusal(const PageShapingDriver& driver, const QString& queue);

}  // namespace qlt
