#pragma once
// Symbol parts that ask for more than any picture may hold (platform/picture/picture_limits.h) on
// a printer of 300 dpi, each in a document of a few kilobytes: 2D codes of huge cells, bars a
// metre long, a line of 2,000-point characters, and the bar widths beyond an int that
// overflowed the 1D layouts. The fuzz regressions hold them as documents (tests/fuzz), the
// render tests draw them on every path.

#include <QString>
#include <vector>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/parts_rec.h"
#include "tests/support/document_parts.h"

namespace qlt::test {

struct OversizedSymbol {
  const char* name;  // also the name of its document among the regression inputs
  PartsRec part;
  PartsRec fitting;  // the same part at sizes a label takes, which makes its symbol
};

inline std::vector<OversizedSymbol> OversizedSymbols() {
  constexpr double kTwipsPerDot = 4.8;  // at 300 dpi
  const auto bars = [](int16_t type, const QString& data) {
    PartsRec part = MakePart(PartKind::kBarcode, QStringLiteral("BARS"), 0, 100, 100, 1000, 500);
    part.iBarType = type;
    part.iCode128Set = CodeSet::kB;
    part.sBarData = data;
    part.iBarDataLen = static_cast<int16_t>(data.size());
    part.dNarrow = 2;
    part.dRatio = 2.5;
    part.dBarHeight = 60 * kTwipsPerDot;
    part.sHumanFont = QStringLiteral("Arial");
    part.iHumanHeight = 9;
    return part;
  };
  const auto twoD = [](int16_t kind, const QString& data) {
    PartsRec part = MakePart(PartKind::kBar2D, QStringLiteral("CODE"), 0, 100, 100, 1000, 1000);
    part.iBar2DKind = kind;
    part.iCellSize = 3;
    part.iPdfWidth = 2;
    part.iPdfHeight = 6;
    part.iErrLevel = 3;
    part.iQrMode = 0;
    part.sBar2DData = data;
    part.iBar2DDataLen = static_cast<int16_t>(AnsiLength(data));
    return part;
  };
  // The part changed by `change`, beside it as it was.
  const auto oversized = [](const char* name, const PartsRec& fitting, auto change) {
    PartsRec part = fitting;
    change(part);
    return OversizedSymbol{name, part, fitting};
  };

  PartsRec itf = bars(BarType::kItf, QStringLiteral("1234"));
  itf.iBearer = 1;
  PartsRec withLine = bars(BarType::kCode128, QStringLiteral("QUILLET-2000"));
  withLine.iHumanRead = 1;
  PartsRec dataBar = bars(BarType::kDataBarOmni, QStringLiteral("1234567890123"));
  dataBar.iRssWidth = 2;
  return {
      oversized("datamatrix_3000_dot_cells", twoD(3, QStringLiteral("QUILLET")), [](PartsRec& p) { p.iCellSize = 3000; }),
      // Digits that need version 40 at level H.
      oversized("qr_version_40_553_dot_cells", twoD(1, QString(3000, u'7')), [](PartsRec& p) { p.iCellSize = 553; }),
      oversized("pdf417_widest_modules", twoD(5, QStringLiteral("QUILLET")), [](PartsRec& p) {
        p.iPdfWidth = 32767;
        p.iPdfHeight = 32767;
      }),
      oversized("code128_56_dot_bars_32768_dots_high", bars(BarType::kCode128, QString(50, u'Q')),
                [](PartsRec& p) {
                  p.dNarrow = 56;
                  p.dBarHeight = 32768 * kTwipsPerDot;
                }),
      oversized("code128_line_of_2000_points", withLine, [](PartsRec& p) { p.iHumanHeight = 2000; }),
      oversized("ean13_bars_wider_than_an_int", bars(BarType::kJan13, QStringLiteral("490123456789")),
                [](PartsRec& p) { p.dNarrow = 3e9; }),
      oversized("itf_bearers_of_bars_wider_than_an_int", itf, [](PartsRec& p) { p.dNarrow = 3e9; }),
      oversized("itf_bearers_of_the_largest_bars", itf, [](PartsRec& p) {
        p.dNarrow = 32768;
        p.dRatio = 1;
        p.dBarHeight = 32768 * kTwipsPerDot;
      }),
      oversized("databar_widest_modules", dataBar, [](PartsRec& p) { p.iRssWidth = 32767; }),
  };
}

}  // namespace qlt::test
