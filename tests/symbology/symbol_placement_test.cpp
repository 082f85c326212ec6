// Where the DataMatrix and PDF417 drawings place a symbol on the printer's page: a position in
// twips as whole printer dots. One beyond what a float holds (a part stored at 1e39 twips) or no
// number at all lies far off every page on its own side, a count the module offsets added to it
// cannot overflow, instead of a conversion whose result is undefined (on this machine it gave
// the most negative count for both sides).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

#include "symbology/symbol_placement.h"

namespace qlt {
namespace {

TEST(SymbolPlacement, PositionsBeyondAFloatLieFarOffThePageOnTheirOwnSide) {
  QImage page(10, 10, QImage::Format_RGB32);
  QPainter painter(&page);
  const DeviceContext printer = PrinterContext(&painter, 300, 300);
  constexpr long long kFar = 1LL << 40;
  constexpr long long kMost = 1LL << 60;
  for (const auto& toDots : {TwipsToDotsX, TwipsToDotsY}) {
    EXPECT_EQ(toDots(printer, 1440), 300);
    EXPECT_EQ(toDots(printer, -4.8), -1);
    for (const double beyond : {1e39, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()}) {
      SCOPED_TRACE(beyond);
      EXPECT_GT(toDots(printer, beyond), kFar);
      EXPECT_LT(toDots(printer, beyond), kMost);
      EXPECT_LT(toDots(printer, -beyond), -kFar);
      EXPECT_GT(toDots(printer, -beyond), -kMost);
    }
    EXPECT_GT(std::llabs(toDots(printer, std::nan(""))), kFar);
  }
}

}  // namespace
}  // namespace qlt
