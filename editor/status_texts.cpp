#include "editor/status_texts.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cmath>
#include <optional>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "editor/status_panels.h"
#include "platform/print_system.h"

namespace qlt {

namespace {

constexpr int kPanelX = 4;
constexpr int kPanelY = 5;
constexpr int kPanelW = 6;
constexpr int kPanelH = 7;
constexpr int kPanelL = 8;
constexpr int16_t kLineShape = 7;

// What each panel shows before its value, in Japanese and in English.
constexpr std::array<std::array<QStringView, 2>, StatusPanels::kPanels> kPrefixes = {{
    {u"プリンタ: ", u"Printer: "},
    {u"ポート: ", u"Port: "},
    {u"解像度(dpi): ", u"dpi: "},
    {u"横位置: ", u"X: "},
    {u"縦位置: ", u"Y: "},
    {u"幅: ", u"W: "},
    {u"高さ: ", u"H: "},
    {u"長さ: ", u"L: "},
}};

void SetPanel(StatusPanels& status, int panel, const QString& value) {
  const QStringView prefix = kPrefixes.at(static_cast<std::size_t>(panel - 1)).at(LangFlag == 0 ? 0 : 1);
  status.setPanelText(panel, prefix.toString() + value);
}

// A length in twips at 100 % in the user's unit, as the status bar writes it ("10.00").
QString UnitText(double twips) { return FormatZeros(TwipsToUnit(static_cast<float>(twips), UnitFlag), 1, 2); }

}  // namespace

void SetPrinterStatus(StatusPanels& status, const Document& doc) {
  const PageInfo& page = doc.pageInfo();
  SetPanel(status, 1, page.sPriName.text());
  // Where the printer's output goes for this user now (the PDF printer's folder is each user's
  // own); the port the document stored stands only for a printer this machine does not have.
  const std::optional<PrinterState> state = CurrentPrintSystem().printerState(page.sPriName.text());
  SetPanel(status, 2, state ? state->port : page.sPortName.text());
  SetPanel(status, 3, QString::number(page.iDPI));
}

void SetPosStatus(StatusPanels& status, std::optional<double> x, std::optional<double> y) {
  if (!x || !y) {
    for (int panel = kPanelX; panel <= kPanelL; ++panel) status.setPanelText(panel, QString());
    return;
  }
  SetPanel(status, kPanelX, UnitText(*x));
  SetPanel(status, kPanelY, UnitText(*y));
}

void SetSizeStatus(StatusPanels& status, double h, double w, int16_t shape) {
  const QString wText = UnitText(std::fabs(w));
  const QString hText = UnitText(std::fabs(h));
  if (shape != kLineShape) {
    SetPanel(status, kPanelW, wText);
    SetPanel(status, kPanelH, hText);
    status.setPanelText(kPanelL, QString());
    return;
  }
  status.setPanelText(kPanelW, QString());
  status.setPanelText(kPanelH, QString());
  // The length of the shown width and height, as shown, rounded as they are and written
  // without trailing zeros.
  const double length = std::sqrt(Val(wText) * Val(wText) + Val(hText) * Val(hText));
  SetPanel(status, kPanelL, FormatGeneral(Val(FormatZeros(length, 1, 2))));
}

void SetPartsStatus(StatusPanels& status, const Document& doc) {
  const int16_t count = CountParts(doc.partList());
  int chosen = -1;
  for (int16_t n = 0; n < count; ++n) {
    if (!doc.isSelected(n)) continue;
    if (chosen < 0 || doc.part(n).dPrevPosi_X < doc.part(chosen).dPrevPosi_X) chosen = n;
  }
  if (chosen < 0) {
    SetPosStatus(status);
    return;
  }
  const PartsRec& part = doc.part(chosen);
  const auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
  SetPosStatus(status, single(part.dPrevPosi_X), single(part.dPrevPosi_Y));
  SetSizeStatus(status, single(part.dPrevPosi_Y) - single(part.dPrevPosi_Y2),
                single(part.dPrevPosi_X) - single(part.dPrevPosi_X2), part.iKind == PartKind::kLine ? kLineShape : 6);
}

}  // namespace qlt
