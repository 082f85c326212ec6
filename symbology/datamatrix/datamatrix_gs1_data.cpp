/*
 * Checks and converts GS1 DataMatrix data through one shared reading, Read. Read first turns each
 * "~1" into the FNC1 escape and limits the length. It then refuses any "@" outside an escape,
 * takes the leading FNC1, swaps the remaining escapes for kFnc1Mark, drops a last one and runs the
 * element check and then the library's field-end check. The three public readers each run the
 * whole of Read and keep a different part of its result.
 */
#include "symbology/datamatrix/datamatrix_gs1_data.h"

#include "core/user_language_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/gs1/gs1_element_string.h"
#include "symbology/gs1/gs1_fnc1_escapes.h"

namespace qlt {

namespace {

// Stands for FNC1 while the element strings are checked: a character no data can hold.
constexpr QChar kFnc1Mark(0xFFFF);
// Only DataMatrixElementStrings puts this in, one for each kFnc1Mark left between fields.
constexpr QChar kGs(0x1D);

// "~1", the mark of FNC1 in DataMatrix data.
constexpr QStringView kTildeFnc1 = u"~1";

// When a fault is found before the element check, elements and read are left empty.
struct Reading {
  QString elements;  // kFnc1Mark for each FNC1 between fields
  std::vector<Gs1Element> read;
  std::optional<Gs1Fault> fault;
};

Reading Read(QStringView written) {
  // The most a DataMatrix carries: 3116 digits in its largest size.
  constexpr qsizetype kMostCharacters = 3116;
  const QString data = WithFnc1Escapes(written);
  if (std::optional<Gs1Fault> fault = Gs1LengthFault(data, kMostCharacters)) return {{}, {}, std::move(fault)};
  // The position is reported from 1, so an "@" as the first character is "character 1".
  if (const qsizetype at = FirstAtOutsideFnc1(data); at >= 0) {
    return {{},
            {},
            Gs1Fault{{}, UserText(u"%1 文字目の「@」: GS1 DataMatrix のデータには @<FNC1> のほかのエスケープも「@」も使えません",
                                  u"the \"@\" at character %1: GS1 DataMatrix data holds no escape but @<FNC1>, and no \"@\"")
                             .arg(at + 1)}};
  }
  QStringView after = data;
  // The leading FNC1 is taken before escapes become marks, so only the marks between fields and at
  // the end reach the next lines.
  if (std::optional<Gs1Fault> fault = TakeLeadingFnc1(after)) return {{}, {}, std::move(fault)};
  QString elements = after.toString().replace(kFnc1Escape.toString(), QString(kFnc1Mark));
  // Runs after the replacement so that a final escape is already a mark and can be dropped.
  DropEndingFnc1(elements, kFnc1Mark);
  Gs1Reading reading = CheckGs1ElementString(elements, kFnc1Mark);
  // The field-end check runs only on element strings that passed, so the fault returned is always
  // the first one found.
  if (!reading.fault) reading.fault = FindLibraryFieldEndFault(reading.elements);
  return {std::move(elements), std::move(reading.elements), std::move(reading.fault)};
}

}  // namespace

QString WithFnc1Escapes(QStringView data) {
  QString written = data.toString();
  return written.replace(kTildeFnc1.toString(), kFnc1Escape.toString());
}

// With the flag unset, data that begins with "~1" still counts as GS1, but only for a kind of the
// DataMatrix family.
bool DataMatrixHoldsGs1(int16_t kind, bool fnc1Flag, QStringView data) {
  return Bar2DKindIs(kind, Bar2DFamily::kDataMatrix) && (fnc1Flag || data.startsWith(kTildeFnc1));
}

bool DataMatrixHoldsGs1(const PartsRec& part, QStringView data) {
  // The FNC1 flag counts only when iDmFunc is exactly 1.
  return part.iKind == PartKind::kBar2D && DataMatrixHoldsGs1(part.iBar2DKind, part.iDmFunc == 1, data);
}

Gs1Reading ReadDataMatrixGs1Data(QStringView data) {
  Reading reading = Read(data);
  return {std::move(reading.read), std::move(reading.fault)};
}

// The whole reading is done just to keep its fault.
std::optional<Gs1Fault> FindDataMatrixGs1Fault(QStringView data) { return Read(data).fault; }

std::optional<QString> DataMatrixElementStrings(QStringView data) {
  Reading reading = Read(data);
  if (reading.fault) return std::nullopt;
  // For example, data "~101...~110..." comes back as the fields with GS where the inner FNC1
  // stood, and no GS at the start.
  return reading.elements.replace(kFnc1Mark, kGs);
}

}  // namespace qlt
