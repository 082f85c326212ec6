#pragma once
// The barcode dialog as the part-settings routines see it: boxes held as texts, lists with
// their entries and choice, option groups, and a log of the lists chosen in order.

#include <QMap>
#include <QStringList>

#include "symbology/barcode_dialog.h"

namespace qlt::test {

class FakeBarcodeDialog : public BarcodeDialog {
 public:
  QString text(BarcodeBox box) const override { return boxes.value(box); }
  void setText(BarcodeBox box, const QString& value) override { boxes[box] = value; }

  QStringList listEntries(BarcodeList list) const override { return entries.value(list); }
  int listIndex(BarcodeList list) const override { return chosen.value(list, -1); }
  void setListIndex(BarcodeList list, int index) override {
    chosen[list] = index;
    choices << list;
  }
  QString listText(BarcodeList list) const override { return entries.value(list).value(listIndex(list)); }

  int chosenOption(BarcodeOption group) const override { return options.value(group, -1); }
  void chooseOption(BarcodeOption group, int index) override { options[group] = index; }

  int16_t janBarHeightCheck() const override { return janBarH; }
  void setJanBarHeightCheck(int16_t value) override { janBarH = value; }
  int32_t colour() const override { return foreColour; }
  void setColour(int32_t value) override { foreColour = value; }
  QString eanHumanText() const override { return eanCaption; }
  void setEanHumanText(const QString& value) override { eanCaption = value; }

  QMap<BarcodeBox, QString> boxes;
  QMap<BarcodeList, QStringList> entries;
  QMap<BarcodeList, int> chosen;
  QList<BarcodeList> choices;  // every list chosen, in order
  QMap<BarcodeOption, int> options;
  int16_t janBarH = 0;
  int32_t foreColour = 0;
  QString eanCaption;
};

}  // namespace qlt::test
