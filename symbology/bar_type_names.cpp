#include "symbology/bar_type_names.h"

#include "platform/reset_with_globals.h"
#include "symbology/bar_type_descriptor.h"

namespace qlt {

namespace {

struct NamePair {
  const char16_t* japanese;
  const char16_t* english;
};

// The digits of the two QR model names are full-width in Japanese.
constexpr NamePair kBar2DKinds[kBar2DKindCount] = {
    {u"QRコード モデル１", u"QRCode Model1"},
    {u"QRコード モデル２", u"QRCode Model2"},
    {u"QRコード マイクロQR", u"QRCode MicroQR"},
    {u"DataMatrix ECC200 正方形", u"DataMatrix ECC200 Square"},
    {u"DataMatrix ECC200 長方形", u"DataMatrix ECC200 Rectangle"},
    {u"PDF417 標準", u"PDF417 Standard"},
    {u"PDF417 トランケート", u"PDF417 Truncate"},
};

const ResetWithGlobals kResetNames([] {
  BarTypeNames = {};
  Bar2DNames = {};
});

}  // namespace

QString BarTypeName(int barType, int16_t langFlag) {
  const BarTypeDescriptor* info = FindBarType(barType);
  if (info == nullptr) return {};
  return QString::fromUtf16(langFlag == 0 ? info->japaneseName : info->englishName);
}

void SetBarTypeNames(int16_t langFlag) {
  for (int i = 0; i < BarType::kCount; ++i) {
    BarTypeNames[i] = BarTypeName(i, langFlag);
  }
  const bool japanese = langFlag == 0;
  for (int i = 0; i < kBar2DKindCount; ++i) {
    Bar2DNames[i] = QString::fromUtf16(japanese ? kBar2DKinds[i].japanese : kBar2DKinds[i].english);
  }
}

void SetBarTypeList(ItemList& list) {
  for (const int16_t type : OfferedBarTypes()) list.addItem(BarTypeNames[type]);
}

}  // namespace qlt
