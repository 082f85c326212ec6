#include "symbology/bar_type_names.h"

#include "platform/reset_with_globals.h"

namespace qlt {

namespace {

struct NamePair {
  const char16_t* japanese;
  const char16_t* english;
};

constexpr NamePair kBarTypes[kBarTypeCount] = {
    {u"JANコード(8桁)", u"JAN-8"},
    {u"JANコード(8桁) アドオン2", u"JAN-8 EXT 2"},
    {u"JANコード(8桁) アドオン5", u"JAN-8 EXT 5"},
    {u"JANコード(13桁)", u"JAN-13"},
    {u"JANコード(13桁) アドオン2", u"JAN-13 EXT 2"},
    {u"JANコード(13桁) アドオン5", u"JAN-13 EXT 5"},
    {u"Codabar(NW7)", u"Codabar(NW7)"},
    {u"ITF(Interleaved 2of5)", u"ITF(Interleaved 2of5)"},
    {u"CODE-39", u"CODE-39"},
    {u"CODE-128", u"CODE-128"},
    {u"カスタマバーコード", u"J-Postal Code"},
    {u"UPC-Aコード", u"UPC-A"},
    {u"UPC-Aコード アドオン2", u"UPC-A EXT 2"},
    {u"UPC-Aコード アドオン5", u"UPC-A EXT 5"},
    {u"UPC-Eコード", u"UPC-E"},
    {u"UPC-Eコード アドオン2", u"UPC-E EXT 2"},
    {u"UPC-Eコード アドオン5", u"UPC-E EXT 5"},
    {u"EAN128", u"EAN128"},
    {u"EAN128(SSCC-18(標準カートンID))", u"EAN128(SSCC-18,Casecode128)"},
    {u"ITF(Industrial 2of5)", u"ITF(Industrial 2of5)"},
    {u"CODE-93", u"CODE-93"},
    {u"CODE-39 FULL ASCII", u"CODE-39 FULL ASCII"},
    {u"RSS-14", u"RSS-14"},
    {u"RSS-14 Truncated", u"RSS-14 Truncated"},
    {u"RSS-14 Stacked", u"RSS-14 Stacked"},
    {u"RSS-14 Stacked Omnidirectional", u"RSS-14 Stacked Omnidirectional"},
    {u"RSS Limited", u"RSS Limited"},
    {u"RSS Expanded", u"RSS Expanded"},
};

// The digits of the two QR model names are full-width in Japanese.
constexpr NamePair kBar2DKinds[kBar2DKindCount] = {
    {u"QRコード モデル１", u"QRCode Model1"},
    {u"QRコード モデル２", u"QRCode Model2"},
    {u"QRコード マイクロQR", u"QRCode MicroQR"},
    {u"DataMatrix ECC200 正方形", u"DataMatrix ECC200 Square"},
    {u"DataMatrix ECC200 長方形", u"DataMatrix ECC200 Rectangle"},
    {u"PDF417 標準", u"PDF417 Standard"},
    {u"PDF417 トランケート", u"PDF417 Trancate"},
};

constexpr int kPostalCustomerCode = 10;
constexpr int kInterleaved2of5 = 7;
constexpr int kIndustrial2of5 = 19;

const ResetWithGlobals kResetNames([] {
  BarTypeNames = {};
  Bar2DNames = {};
});

}  // namespace

QString BarTypeName(int barType, int16_t langFlag) {
  if (barType < 0 || barType >= kBarTypeCount) return {};
  return QString::fromUtf16(langFlag == 0 ? kBarTypes[barType].japanese : kBarTypes[barType].english);
}

void SetBarTypeNames(int16_t langFlag) {
  for (int i = 0; i < kBarTypeCount; ++i) {
    BarTypeNames[i] = BarTypeName(i, langFlag);
  }
  const bool japanese = langFlag == 0;
  for (int i = 0; i < kBar2DKindCount; ++i) {
    Bar2DNames[i] = QString::fromUtf16(japanese ? kBar2DKinds[i].japanese : kBar2DKinds[i].english);
  }
}

void SetBarTypeList(ItemList& list) {
  for (int i = 0; i < kBarTypeCount; ++i) {
    if (i == kPostalCustomerCode || i == kIndustrial2of5) continue;
    list.addItem(BarTypeNames[i]);
    if (i == kInterleaved2of5) list.addItem(BarTypeNames[kIndustrial2of5]);
  }
}

}  // namespace qlt
