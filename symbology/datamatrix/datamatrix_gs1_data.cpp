#include "symbology/datamatrix/datamatrix_gs1_data.h"

#include "core/user_language_text.h"
#include "symbology/gs1/gs1_element_string.h"
#include "symbology/gs1/gs1_fnc1_escapes.h"

namespace qlt {

namespace {

// Stands for FNC1 while the element strings are checked: a character no data can hold.
constexpr QChar kFnc1Mark(0xFFFF);
constexpr QChar kGs(0x1D);

struct Reading {
  QString elements;  // kFnc1Mark for each FNC1 between fields
  std::optional<Gs1Fault> fault;
};

Reading Read(QStringView data) {
  if (const qsizetype at = FirstAtOutsideFnc1(data); at >= 0) {
    return {{},
            Gs1Fault{{}, UserText(u"%1 文字目の「@」: GS1 DataMatrix のデータには @<FNC1> のほかのエスケープも「@」も使えません",
                                  u"the \"@\" at character %1: GS1 DataMatrix data holds no escape but @<FNC1>, and no \"@\"")
                             .arg(at + 1)}};
  }
  QStringView after = data;
  if (std::optional<Gs1Fault> fault = TakeLeadingFnc1(after)) return {{}, std::move(fault)};
  QString elements = after.toString().replace(kFnc1Escape.toString(), QString(kFnc1Mark));
  DropEndingFnc1(elements, kFnc1Mark);
  const Gs1Reading reading = ReadGs1ElementStrings(elements, kFnc1Mark);
  std::optional<Gs1Fault> fault = reading.fault;
  if (!fault) fault = CheckGs1Pairing(reading.elements);
  if (!fault) fault = FindLibraryFieldEndFault(reading.elements);
  return {std::move(elements), std::move(fault)};
}

}  // namespace

std::optional<Gs1Fault> FindDataMatrixGs1Fault(QStringView data) { return Read(data).fault; }

std::optional<QString> DataMatrixElementStrings(QStringView data) {
  Reading reading = Read(data);
  if (reading.fault) return std::nullopt;
  return reading.elements.replace(kFnc1Mark, kGs);
}

}  // namespace qlt
