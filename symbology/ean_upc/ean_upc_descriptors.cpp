/*
 * Builds the twelve JAN, EAN and UPC barcode type descriptors from one constexpr factory, EanUpc.
 * EanUpc wires each descriptor to the shared request builder, key filter, data-fault checks and
 * GS1 reading; the types differ only in bar type, names, caps and maxLength. EanUpcRequest turns a
 * part's data into a linear request whose variant comes from the type's digit form, adding a
 * leading 0 to short UPC-E data.
 */
#include "symbology/ean_upc/ean_upc_descriptors.h"

#include "symbology/ean_upc/ean_upc_data_faults.h"
#include "symbology/key_classes.h"

namespace qlt {

namespace {

// The kind of JAN, EAN and UPC as LinearType takes it: 8 EAN-8, 12 EAN-13, 13 UPC-A, 6 UPC-E.
int JanKind(const EanUpcForm& form) {
  constexpr int kEan8Digits = 7;
  constexpr int kEan13Digits = 12;
  if (form.upcE) return 6;
  if (form.mainDigits == kEan8Digits) return 8;
  // Any count other than 7 or 12 (that is, UPC-A's 11) gives 13.
  return form.mainDigits == kEan13Digits ? 12 : 13;
}

std::optional<LinearRequest> EanUpcRequest(const PartsRec& part, const QString& data) {
  const std::optional<EanUpcForm> form = EanUpcFormOf(part.iBarType);
  // Types without an EAN/UPC form make no request.
  if (!form) return std::nullopt;
  // The data goes in whole, add-on digits included.
  LinearRequest request{
      .type = {.symbology = LinearSymbology::EanUpc, .variant = JanKind(*form), .addOnDigits = form->addOnDigits},
      .data = data};
  // UPC-E of six digits, or of six and their check digit, is of number system 0.
  const qsizetype mainLength = data.size() - form->addOnDigits;
  // For example, UPC-E "123456" with add-on "12" has mainLength 6, so the request carries
  // "012345612"; eight main digits already hold their number system.
  if (form->upcE && mainLength <= form->mainDigits + 1) request.data = QStringLiteral("0") + data;
  return request;
}

std::optional<BarDataFault> EanUpcFault(const PartsRec& part, QStringView data, EscapeJudgement) {
  // The escape judgement is not used, and numbered false means a typed check digit is verified
  // rather than refused.
  if (const std::optional<QString> reason = FindEanUpcFault(part.iBarType, data, false)) return WrongBarData(*reason);
  return std::nullopt;
}

std::optional<BarDataFault> NumberedEanUpcFault(const PartsRec& part, QStringView data) {
  // numbered true refuses any typed check digit, since numbering changes the data on each label.
  if (const std::optional<QString> reason = FindEanUpcFault(part.iBarType, data, true)) return WrongBarData(*reason);
  return std::nullopt;
}

// The symbol carries a GTIN, whose identifier is all that the label's GS1 pairing asks of it.
Gs1Reading EanUpcGs1Reading(const PartsRec&, QStringView data) {
  Gs1Reading reading;
  // The whole data string, add-on digits included, becomes the value of AI 01; no fault is set.
  reading.elements.push_back({QStringLiteral("01"), data.toString()});
  return reading;
}

constexpr uint32_t kJan = BarCap::kLinear | BarCap::kEanUpc | BarCap::kDigitsOnly;
// Only JAN-13 and the UPC types take kDigitsOutside; the JAN-8 types use kJan.
constexpr uint32_t kJanWide = kJan | BarCap::kDigitsOutside;  // JAN-13 and UPC

// Every type shares the same callbacks, countsOwnDigits and layout; only the arguments vary.
constexpr BarTypeDescriptor EanUpc(int16_t type, const char16_t* japanese, const char16_t* english, uint32_t caps,
                                   int16_t maxLength) {
  return {.type = type,
          .japaneseName = japanese,
          .englishName = english,
          .caps = caps,
          .maxLength = maxLength,
          .linearRequest = EanUpcRequest,
          .keyRejected = RejectedUnlessDigit,
          .dataFault = EanUpcFault,
          .gs1Reading = EanUpcGs1Reading,
          .countsOwnDigits = true,
          .numberedFault = NumberedEanUpcFault,
          .layout = {.check = CheckChoice::kUsedChoice, .janFamily = true}};
}

}  // namespace

// maxLength is the main digits with their check digit plus the add-on: 8, 10 and 13 for JAN-8; for
// UPC-E, 8 includes the number system.
constinit const BarTypeDescriptor kJan8Descriptor = EanUpc(BarType::kJan8, u"JANコード(8桁)", u"JAN-8", kJan, 8);
constinit const BarTypeDescriptor kJan8AddOn2Descriptor =
    EanUpc(BarType::kJan8AddOn2, u"JANコード(8桁) アドオン2", u"JAN-8 EXT 2", kJan, 10);
constinit const BarTypeDescriptor kJan8AddOn5Descriptor =
    EanUpc(BarType::kJan8AddOn5, u"JANコード(8桁) アドオン5", u"JAN-8 EXT 5", kJan, 13);
constinit const BarTypeDescriptor kJan13Descriptor = EanUpc(BarType::kJan13, u"JANコード(13桁)", u"JAN-13", kJanWide, 13);
constinit const BarTypeDescriptor kJan13AddOn2Descriptor =
    EanUpc(BarType::kJan13AddOn2, u"JANコード(13桁) アドオン2", u"JAN-13 EXT 2", kJanWide, 15);
constinit const BarTypeDescriptor kJan13AddOn5Descriptor =
    EanUpc(BarType::kJan13AddOn5, u"JANコード(13桁) アドオン5", u"JAN-13 EXT 5", kJanWide, 18);
constinit const BarTypeDescriptor kUpcADescriptor = EanUpc(BarType::kUpcA, u"UPC-Aコード", u"UPC-A", kJanWide, 12);
constinit const BarTypeDescriptor kUpcAAddOn2Descriptor =
    EanUpc(BarType::kUpcAAddOn2, u"UPC-Aコード アドオン2", u"UPC-A EXT 2", kJanWide, 14);
constinit const BarTypeDescriptor kUpcAAddOn5Descriptor =
    EanUpc(BarType::kUpcAAddOn5, u"UPC-Aコード アドオン5", u"UPC-A EXT 5", kJanWide, 17);
constinit const BarTypeDescriptor kUpcEDescriptor = EanUpc(BarType::kUpcE, u"UPC-Eコード", u"UPC-E", kJanWide, 8);
constinit const BarTypeDescriptor kUpcEAddOn2Descriptor =
    EanUpc(BarType::kUpcEAddOn2, u"UPC-Eコード アドオン2", u"UPC-E EXT 2", kJanWide, 10);
constinit const BarTypeDescriptor kUpcEAddOn5Descriptor =
    EanUpc(BarType::kUpcEAddOn5, u"UPC-Eコード アドオン5", u"UPC-E EXT 5", kJanWide, 13);

}  // namespace qlt
