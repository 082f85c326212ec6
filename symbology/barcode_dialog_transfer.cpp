#include "symbology/barcode_dialog_transfer.h"

#include <algorithm>
#include <utility>

#include "core/bar_font_setting.h"
#include "symbology/bar_type_descriptor.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/fixed_text.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "symbology/bar_type_names.h"
#include "symbology/barcode_settings.h"

namespace qlt {

namespace {

constexpr int kCode39ListEntry = 9;  // the tenth entry of the type list

// The first entry of the list whose text is exactly the text; -1 when none is.
int FindEntry(const BarcodeDialog& dialog, BarcodeList list, const QString& text) {
  const QStringList entries = dialog.listEntries(list);
  return static_cast<int>(entries.indexOf(text));
}

int16_t NumberOf(const BarcodeDialog& dialog, BarcodeBox box) { return ToInt16(Val(dialog.text(box))); }

// A fixed-length text of one character takes the first character of what it is given.
QString OneCharacter(const QString& text) { return text.left(1); }

}  // namespace

void SetBarcodePartsToDlg(BarcodeDialog& dialog, Document& doc, int16_t partNo, BarFontSettingRec& font) {
  const PartsRec& part = std::as_const(doc).part(partNo);
  dialog.setListIndex(BarcodeList::cmbCode, part.iCode128Set);
  if (FindBarType(part.iBarType) != nullptr) {
    const int entry = FindEntry(dialog, BarcodeList::cmbBarType, BarTypeNames[part.iBarType]);
    if (entry >= 0) dialog.setListIndex(BarcodeList::cmbBarType, entry);
  }

  if (part.iDataMode == DataMode::kFixed) {
    dialog.setText(BarcodeBox::txtData, part.sBarData);
    dialog.setText(BarcodeBox::txtDataLen, QString::number(part.iBarDataLen));
  } else if (part.iDataMode == DataMode::kVariable) {
    dialog.setText(BarcodeBox::txtData, part.sBarVarData);
    dialog.setText(BarcodeBox::txtDataLen, QString::number(part.iBarVarInLen));
  }

  if (part.iCheckOpt < 1) {
    dialog.chooseOption(BarcodeOption::optChkDeji, 0);
    dialog.setListIndex(BarcodeList::cmbChkDejit, 0);
  } else {
    dialog.chooseOption(BarcodeOption::optChkDeji, 1);
    dialog.setListIndex(BarcodeList::cmbChkDejit, part.iCheckOpt - 1);
  }

  dialog.setText(BarcodeBox::txtNarrow, FormatGeneral(part.dNarrow));
  dialog.setText(BarcodeBox::txtGap, FormatGeneral(part.dGap));
  dialog.setListIndex(BarcodeList::cmbRatio, FindEntry(dialog, BarcodeList::cmbRatio, FormatGeneral(part.dRatio)));
  if (BarTypeHas(part.iBarType, BarCap::kEanUpc)) dialog.setJanBarHeightCheck(part.iJanBarH);
  dialog.setText(BarcodeBox::txtBarHeight,
                 FormatZeros(TwipsToUnit(static_cast<float>(part.dBarHeight), UnitFlag), 1, 3));

  dialog.chooseOption(BarcodeOption::optMessage, part.iHumanRead);
  dialog.setText(BarcodeBox::txtStartCode, part.sStartCode);
  dialog.setText(BarcodeBox::txtStopCode, part.sStopCode);
  dialog.chooseOption(BarcodeOption::optBearer, part.iBearer);
  dialog.setColour(part.lBarColor);

  // A barcode holds one line, which the record says before the dialog's common settings show
  // it: made so as the dialog opens, not an edit of the part.
  doc.refreshPart(partNo, [](PartsRec& shown) { shown.iMultiLine = 0; });
  dialog.setEanHumanText(part.sEanHumData);

  font.sHumanFont = part.sHumanFont;
  font.iHumanWidthSet = part.iHumanWidthSet;
  font.iHumanWidth = part.iHumanWidth;
  font.iHumanHeight = part.iHumanHeight;
  font.iHumanPosi = part.iHumanPosi;
  font.iHumanCheck = part.iHumanCheck;
  font.iHumanStartStop = part.iHumanStartStop;
  font.bHumanAiBracket = part.bHumanAiBracket;

  dialog.setListIndex(BarcodeList::cmbRSSCom, part.bRssCom);
  dialog.setText(BarcodeBox::txtRSS_W, QString::number(part.iRssWidth));
  dialog.setText(BarcodeBox::txtRSS_Sep_H, QString::number(part.iRssSepHeight));
  dialog.setText(BarcodeBox::txtRSS_Com_H, QString::number(part.iRssComHeight));
  dialog.setText(BarcodeBox::txtRSS_Seg, QString::number(part.iRssSegments));
}

void SetBarcodeDefault(BarcodeDialog& dialog, BarFontSettingRec& font) {
  dialog.setListIndex(BarcodeList::cmbBarType, kCode39ListEntry);
  dialog.chooseOption(BarcodeOption::optMessage, 0);
  dialog.chooseOption(BarcodeOption::optBearer, 0);
  dialog.chooseOption(BarcodeOption::optChkDeji, 0);
  dialog.setListIndex(BarcodeList::cmbCode, CodeSet::kAuto);
  dialog.setText(BarcodeBox::txtGap, QStringLiteral("0"));
  dialog.setText(BarcodeBox::txtNarrow, QStringLiteral("5"));
  dialog.setText(BarcodeBox::txtBarHeight, UnitFlag == 0 ? QStringLiteral("10") : QStringLiteral("1"));

  font.iHumanStartStop = 1;
  font.bHumanAiBracket = 1;

  dialog.setListIndex(BarcodeList::cmbRSSCom, 0);
  dialog.setText(BarcodeBox::txtRSS_W, QStringLiteral("5"));
  dialog.setText(BarcodeBox::txtRSS_Sep_H, QStringLiteral("5"));
  dialog.setText(BarcodeBox::txtRSS_Com_H, QStringLiteral("10"));
  dialog.setText(BarcodeBox::txtRSS_Seg, QStringLiteral("22"));
}

void GetBarcodePartsFromDlg(const BarcodeDialog& dialog, PartsRec& part, const BarFontSettingRec& font) {
  part.iBarType = GetBarTypeNo(dialog.listText(BarcodeList::cmbBarType));
  part.iCode128Set = static_cast<int16_t>(dialog.listIndex(BarcodeList::cmbCode));

  part.iCheckOpt = dialog.chosenOption(BarcodeOption::optChkDeji) == 0 ? int16_t{0} : int16_t{1};
  if (BarTypeHas(part.iBarType, BarCap::kCodeSets) && part.iCode128Set == CodeSet::kC) {
    part.iCheckOpt = static_cast<int16_t>(1 + dialog.listIndex(BarcodeList::cmbChkDejit));
  }

  switch (dialog.chosenOption(BarcodeOption::optDataInput)) {
    case DataMode::kFixed:
      part.sBarData = dialog.text(BarcodeBox::txtData);
      part.iBarDataLen = NumberOf(dialog, BarcodeBox::txtDataLen);
      break;
    case DataMode::kVariable:
      part.iBarVarInLen = NumberOf(dialog, BarcodeBox::txtDataLen);
      part.sBarPrint = part.sBarVarData;
      if (part.sBarPrint.isEmpty()) {
        part.sBarPrint = MakeZeroStr(part.iBarVarInLen);
        part.iBarVarLen = static_cast<int16_t>(part.sBarPrint.size());
      }
      break;
    case DataMode::kLinked:
      part.sBarLinkData = dialog.text(BarcodeBox::txtData);
      part.iBarLinkLen = NumberOf(dialog, BarcodeBox::txtDataLen);
      part.sBarPrint = dialog.text(BarcodeBox::txtData);
      break;
    default:
      break;
  }

  part.dGap = Val(dialog.text(BarcodeBox::txtGap));
  part.dNarrow = Val(dialog.text(BarcodeBox::txtNarrow));
  part.dRatio = Val(dialog.listText(BarcodeList::cmbRatio));
  part.iJanBarH = dialog.janBarHeightCheck();
  part.dBarHeight = UnitToTwips(static_cast<float>(Val(dialog.text(BarcodeBox::txtBarHeight))), UnitFlag);
  part.iHumanRead = dialog.chosenOption(BarcodeOption::optMessage) == 0 ? int16_t{0} : int16_t{1};
  part.sStartCode = OneCharacter(dialog.text(BarcodeBox::txtStartCode));
  part.sStopCode = OneCharacter(dialog.text(BarcodeBox::txtStopCode));
  part.iBearer = dialog.chosenOption(BarcodeOption::optBearer) == 0 ? int16_t{0} : int16_t{1};
  // A system colour (negative) leaves the part's colour as it was.
  if (dialog.colour() >= 0) part.lBarColor = dialog.colour();

  part.sHumanFont = font.sHumanFont;
  part.iHumanWidthSet = font.iHumanWidthSet;
  part.iHumanWidth = font.iHumanWidth;
  part.iHumanHeight = font.iHumanHeight;
  part.iHumanPosi = font.iHumanPosi;
  part.bHumanAiBracket = font.bHumanAiBracket;
  const bool hidesCheck = BarTypeHas(part.iBarType, BarCap::kHidesCheck);
  part.iHumanCheck = hidesCheck ? int16_t{1} : font.iHumanCheck;
  part.iHumanStartStop = font.iHumanStartStop;

  part.sEanHumData = dialog.eanHumanText();

  part.bRssCom = static_cast<uint8_t>(std::clamp(dialog.listIndex(BarcodeList::cmbRSSCom), 0, 255));
  part.iRssWidth = NumberOf(dialog, BarcodeBox::txtRSS_W);
  part.iRssSepHeight = NumberOf(dialog, BarcodeBox::txtRSS_Sep_H);
  part.iRssComHeight = NumberOf(dialog, BarcodeBox::txtRSS_Com_H);
  part.iRssSegments = NumberOf(dialog, BarcodeBox::txtRSS_Seg);
}

}  // namespace qlt
