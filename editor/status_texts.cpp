#include "editor/status_texts.h"

#include <QString>
#include <cmath>

#include "core/document_slots.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "editor/status_panels.h"

namespace qlt {

namespace {

constexpr int kPanelX = 4;
constexpr int kPanelY = 5;
constexpr int kPanelW = 6;
constexpr int kPanelH = 7;
constexpr int kPanelL = 8;
constexpr int16_t kLineShape = 7;

// A length in twips at 100 % in the user's unit, as the status bar writes it ("10.00").
QString UnitText(double twips) { return FormatZeros(TwipsToUnit(static_cast<float>(twips), UnitFlag), 1, 2); }

double Zoom() { return ZoomRate.at(static_cast<std::size_t>(DocNo)) / 100.0; }

}  // namespace

void SetPrinterStatus(StatusPanels& status, int16_t doc) {
  const PageInfo& page = PageInfos.at(static_cast<std::size_t>(doc));
  status.setPanelText(1, QStringLiteral("Printer: ") + page.sPriName.text());
  status.setPanelText(2, QStringLiteral("Port: ") + page.sPortName.text());
  status.setPanelText(3, QStringLiteral("dpi: ") + QString::number(page.iDPI));
}

void SetPosStatus(StatusPanels& status, std::optional<double> x, std::optional<double> y) {
  if (!x || !y) {
    for (int panel = kPanelX; panel <= kPanelL; ++panel) status.setPanelText(panel, QString());
    return;
  }
  status.setPanelText(kPanelX, QStringLiteral("X: ") + UnitText(*x / Zoom()));
  status.setPanelText(kPanelY, QStringLiteral("Y: ") + UnitText(*y / Zoom()));
}

void SetSizeStatus(StatusPanels& status, double h, double w, int16_t shape) {
  const QString wText = UnitText(std::fabs(w) / ZoomRate.at(static_cast<std::size_t>(DocNo)) * 100);
  const QString hText = UnitText(std::fabs(h) / ZoomRate.at(static_cast<std::size_t>(DocNo)) * 100);
  if (shape != kLineShape) {
    status.setPanelText(kPanelW, QStringLiteral("W: ") + wText);
    status.setPanelText(kPanelH, QStringLiteral("H: ") + hText);
    status.setPanelText(kPanelL, QString());
    return;
  }
  status.setPanelText(kPanelW, QString());
  status.setPanelText(kPanelH, QString());
  // The length of the shown width and height, as shown, rounded as they are and written
  // without trailing zeros.
  const double length = std::sqrt(Val(wText) * Val(wText) + Val(hText) * Val(hText));
  status.setPanelText(kPanelL, QStringLiteral("L: ") + FormatGeneral(Val(FormatZeros(length, 1, 2))));
}

void SetPartsStatus(StatusPanels& status) {
  const int16_t count = CountParts(DocNo);
  int chosen = -1;
  for (int16_t n = 0; n < count; ++n) {
    if (SelectFlag.at(static_cast<std::size_t>(n)) != -1) continue;
    if (chosen < 0 || Parts(DocNo, n).dPrevPosi_X < Parts(DocNo, chosen).dPrevPosi_X) chosen = n;
  }
  if (chosen < 0) {
    SetPosStatus(status);
    return;
  }
  const PartsRec& part = Parts(DocNo, chosen);
  const auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
  SetPosStatus(status, single(part.dPrevPosi_X), single(part.dPrevPosi_Y));
  SetSizeStatus(status, single(part.dPrevPosi_Y) - single(part.dPrevPosi_Y2),
                single(part.dPrevPosi_X) - single(part.dPrevPosi_X2), part.iKind == PartKind::kLine ? kLineShape : 6);
}

}  // namespace qlt
