/*
 * Finds a readable reason why a part's symbol cannot be made; it tries the symbol first and
 * explains only a failure. Barcodes take the reason of their data-fault check. 2D parts go by
 * their kind's family to a QR, PDF417 or DataMatrix explanation, each of which gives nothing when
 * the data yields no symbol bytes or the symbol can be made after all. Each reason is a Japanese
 * and English pair of texts given through UserText.
 */
#include "render/symbol_refusal_reasons.h"

#include "content/barcode_data_faults.h"
#include "content/symbol_data_text.h"
#include "core/user_language_text.h"
#include "render/print_error_texts.h"
#include "render/qr_part_picture.h"
#include "render/two_d_symbol_data.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/escapes/escape_notation.h"
#include "symbology/pdf417/pdf417_library.h"
#include "symbology/qr/qr_capacity.h"
#include "symbology/removed_separators.h"

namespace qlt {

namespace {

constexpr int16_t kByteMode = 3;

QString FixedSizeReason(const QString& size) {
  return UserText(u"データが %1 のシンボルに入りきりません", u"its data is more than a symbol of %1 holds").arg(size);
}

// Data that no QR code of the part's kind and level holds: how much was given and the most its mode
// takes, counted as that mode counts it.
std::optional<QString> QrReason(const PartsRec& part, const QString& data) {
  const std::optional<QByteArray> bytes = TwoDSymbolData(part, data);
  // Without symbol bytes, or with a symbol that can be made, there is nothing to explain.
  if (!bytes || MakeQrPartSymbol(part, data)) return std::nullopt;
  const int16_t most = QrLargestCapacity(part.iBar2DKind, part.iQrMode, part.iErrLevel);
  if (most <= 0) return std::nullopt;  // no symbol of the kind has the level
  const bool byteMode = part.iQrMode == kByteMode;
  // Byte mode counts the symbol bytes; other modes count characters after the part's separators
  // are removed and escapes turned into control characters. Example: 120 bytes against a most of
  // 100 reports both numbers.
  const qsizetype given = byteMode ? bytes->size() : EscapeToCtrlChar(RemovePartSeparators(part, data)).size();
  // Characters of several modes may need more room than the mode's own count says.
  if (given <= most) return MatrixPastLargestSymbolReason();
  return (byteMode ? UserText(u"%1（%2 バイトあります。%3 バイトまでです）", u"%1: %2 bytes given, at most %3")
                   : UserText(u"%1（%2 文字あります。%3 文字までです）", u"%1: %2 characters given, at most %3"))
      .arg(MatrixPastLargestSymbolReason())
      .arg(given)
      .arg(most);
}

std::optional<QString> Pdf417Reason(const PartsRec& part, const QString& data) {
  const std::optional<QByteArray> bytes = TwoDSymbolData(part, data);
  if (!bytes || Pdf417Modules(part, data)) return std::nullopt;
  const int16_t truncated = FindBar2DKind(part.iBar2DKind)->truncated ? 1 : 0;
  // With 0 columns and 0 rows the library picks the size; if even that fails the data is past the
  // largest symbol, otherwise only the set columns and rows are too small.
  if (!Pdf417Symbol(*bytes, 0, 0, truncated, part.iErrLevel)) return MatrixPastLargestSymbolReason();
  return FixedSizeReason(UserText(u"指定した列数と行数", u"its set columns and rows"));
}

}  // namespace

std::optional<QString> MatrixSizeReason(const PartsRec& part, const QString& data) {
  if (part.iKind != PartKind::kBar2D || !Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix)) return std::nullopt;
  PartsRec automatic = part;
  automatic.lDmSize_C = automatic.lDmSize_R = 0;
  if (DataMatrixPastLargestSymbol(automatic, data)) return MatrixPastLargestSymbolReason();
  // The product is taken in 64 bits; a 0 in either size means the size is chosen freely.
  const bool fixed = static_cast<int64_t>(part.lDmSize_C) * part.lDmSize_R != 0;
  // A fixed size that does not hold what a free size holds.
  if (!fixed || DataMatrixModules(part, data) || !DataMatrixModules(automatic, data)) return std::nullopt;
  // Example: 10 rows and 10 columns give the text for 10 x 10 modules.
  return FixedSizeReason(UserText(u"%1 × %2 モジュール", u"%1 x %2 modules").arg(part.lDmSize_R).arg(part.lDmSize_C));
}

std::optional<QString> SymbolRefusalReason(const PartsRec& part) {
  if (part.iKind == PartKind::kBarcode) {
    const QString data = BarDataText(part);
    const std::optional<BarDataFault> fault = FindBarDataFault(part, data);
    // A fault with an empty reason gives nothing, the same as no fault.
    if (!fault || fault->reason.isEmpty()) return std::nullopt;
    return fault->reason;
  }
  // A part that is neither a barcode nor a 2D part of a known kind has no reason.
  const Bar2DDescriptor* kind = part.iKind == PartKind::kBar2D ? FindBar2DKind(part.iBar2DKind) : nullptr;
  if (kind == nullptr) return std::nullopt;
  const QString data = Bar2DDataText(part);
  switch (kind->family) {
    case Bar2DFamily::kQr: return QrReason(part, data);
    case Bar2DFamily::kPdf417: return Pdf417Reason(part, data);
    case Bar2DFamily::kDataMatrix: return MatrixSizeReason(part, data);
  }
  return std::nullopt;
}

}  // namespace qlt
