#pragma once
// What the barcode part settings read and write of the barcode dialog: its entry boxes, lists,
// option-button groups, the bar-height check box, the colour label and the hidden EAN-128
// caption, by control name. The dialog implements it; tests fake it.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlt {

// Entry boxes.
enum class BarcodeBox {
  txtData,       // the data
  txtDataLen,    // its data byte count
  txtNarrow,     // narrow width, dots
  txtGap,        // gap between characters, dots
  txtBarHeight,  // bar height in the display unit (`UnitFlag`)
  txtStartCode,  // Codabar start character
  txtStopCode,   // Codabar stop character
  txtRSS_W,      // GS1 DataBar module width, dots
  txtRSS_Sep_H,  // separator height, dots
  txtRSS_Com_H,  // composite height, dots
  txtRSS_Seg,    // GS1 DataBar Expanded segments per row
};

// Lists.
enum class BarcodeList {
  cmbBarType,   // type names in display order
  cmbCode,      // "Code A", "Code B", "Code C", "AUTO": index = Code128Set
  cmbChkDejit,  // the seven set C check entries
  cmbRatio,     // wide-to-narrow ratios as number texts
  cmbRSSCom,    // "RSS", "RSS+Composite[CC-A]"
};

// Option-button groups; each has one button on.
enum class BarcodeOption {
  optChkDeji,    // 0 check character not used, 1 used
  optDataInput,  // 0 fixed, 1 variable, 2 link
  optMessage,    // 0 no human-readable line, 1 printed
  optBearer,     // 0 no bearer bars, 1 bearer bars
};

class BarcodeDialog {
 public:
  virtual ~BarcodeDialog() = default;

  virtual QString text(BarcodeBox box) const = 0;
  virtual void setText(BarcodeBox box, const QString& text) = 0;

  // The entries' texts in list order.
  virtual QStringList listEntries(BarcodeList list) const = 0;
  // The chosen entry, -1 when none is chosen.
  virtual int listIndex(BarcodeList list) const = 0;
  // Chooses an entry (-1: none) and runs the dialog's own handling of that choice, as a click
  // would: choosing a type lays the dialog out for it.
  virtual void setListIndex(BarcodeList list, int index) = 0;
  // The text the list shows.
  virtual QString listText(BarcodeList list) const = 0;

  // The index of the button that is on, -1 when none is.
  virtual int chosenOption(BarcodeOption group) const = 0;
  virtual void chooseOption(BarcodeOption group, int index) = 0;

  // chkJanBarH ("Height Fixed"): 0 or 1.
  virtual int16_t janBarHeightCheck() const = 0;
  virtual void setJanBarHeightCheck(int16_t value) = 0;

  // The foreground colour of lblColor: an RGB value (0x00BBGGRR), negative for a system colour.
  virtual int32_t colour() const = 0;
  virtual void setColour(int32_t colour) = 0;

  // The caption of the hidden lblEanHumData: the EAN-128 human-readable text.
  virtual QString eanHumanText() const = 0;
  virtual void setEanHumanText(const QString& text) = 0;
};

}  // namespace qlt
