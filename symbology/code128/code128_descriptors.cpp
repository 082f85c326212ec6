#include "symbology/code128/code128_descriptors.h"

#include "symbology/check_characters.h"
#include "symbology/code128/code128_auto_sets.h"

namespace qlt {

namespace {

constexpr int kSsccStartSet = 3;
constexpr uint32_t kWithSets = BarCap::kLinear | BarCap::kCodeSets | BarCap::kEscapes | BarCap::kHidesCheck;

// The start set of the part's code set, with the data AUTO chose its sets for.
LinearRequest SetsRequest(const PartsRec& part, const QString& data) {
  LinearRequest request{.type = {.symbology = LinearSymbology::Code128, .variant = part.iCode128Set}, .data = data};
  if (part.iCode128Set == CodeSet::kAuto) {
    const Code128Choice choice = SelectCode128Sets(data, part.iBarType);
    request.type.variant = choice.startSet - 1;
    request.data = choice.text;
  }
  return request;
}

std::optional<LinearRequest> Code128Request(const PartsRec& part, const QString& data) {
  return SetsRequest(part, data);
}

// FNC1 first; the line may show the GS1 bracketed text instead of the data.
std::optional<LinearRequest> Ean128Request(const PartsRec& part, const QString& data) {
  LinearRequest request = SetsRequest(part, data);
  request.data = QStringLiteral("@<FNC1>") + request.data;
  if (part.iHumanRead == 1 && part.bHumanAiBracket == 1) {
    request.humanText = part.sEanHumData;
    request.humanMode = part.iHumanPosi == 1 ? 4 : 2;
  }
  return request;
}

std::optional<LinearRequest> Sscc18Request(const PartsRec&, const QString& data) {
  return LinearRequest{.type = {.symbology = LinearSymbology::Code128, .variant = kSsccStartSet}, .data = data};
}

constexpr int16_t kWeight2 = 0;  // weight flag + 2 is the weight
constexpr int16_t kWeight3 = 1;

// In set C, by iCheckOpt: 1 nothing added; 2 and 3 the modulus 10 weight 2 digit, 4 and 5 the
// Luhn digit, 6 and 7 the modulus 10 weight 3 digit, computed over the data and appended; data
// of an even length gets "@<A>" (2, 4, 6) or "@<B>" (3, 5, 7) before the digit, so that the
// digit is encoded in that set.
QString SetCData(const PartsRec& part, const QString& data) {
  if (part.iCode128Set != CodeSet::kC) return data;
  int16_t digit = 0;
  switch (part.iCheckOpt) {
    case 2:
    case 3: digit = Mod10WeightCheck(data, kWeight2); break;
    case 4:
    case 5: digit = LuhnCheck(data); break;
    case 6:
    case 7: digit = Mod10WeightCheck(data, kWeight3); break;
    default: return data;
  }
  const bool setA = part.iCheckOpt % 2 == 0;
  const QString change = data.size() % 2 == 0 ? (setA ? QStringLiteral("@<A>") : QStringLiteral("@<B>")) : QString();
  return data + change + QString::number(digit);
}

}  // namespace

const BarTypeDescriptor kCode128Descriptor{.type = BarType::kCode128,
                                           .japaneseName = u"CODE-128",
                                           .englishName = u"CODE-128",
                                           .caps = kWithSets,
                                           .maxLength = 250,
                                           .linearRequest = Code128Request,
                                           .prepareData = SetCData};

const BarTypeDescriptor kEan128Descriptor{.type = BarType::kEan128,
                                          .japaneseName = u"EAN128",
                                          .englishName = u"EAN128",
                                          .caps = kWithSets,
                                          .maxLength = 250,
                                          .linearRequest = Ean128Request,
                                          .prepareData = SetCData};

const BarTypeDescriptor kSscc18Descriptor{.type = BarType::kSscc18,
                                          .japaneseName = u"EAN128(SSCC-18(標準カートンID))",
                                          .englishName = u"EAN128(SSCC-18,Casecode128)",
                                          .caps = BarCap::kLinear | BarCap::kDigitsOnly | BarCap::kHidesCheck,
                                          .maxLength = 17,
                                          .linearRequest = Sscc18Request};

}  // namespace qlt
