#include "content/parts_text.h"

#include <utility>

#include "content/bar_data_keys.h"
#include "content/date_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "symbology/char_classes.h"
#include "symbology/key_rejection.h"

namespace qlt {

namespace {

using namespace PartsTextPurpose;


int16_t ByteLength(QStringView text) { return static_cast<int16_t>(AnsiLength(text)); }

void GetTextPartsText(PartList parts, int16_t n, const PartsRec& part, QString& text, int16_t& byteLength,
                      int16_t& lineCount, int16_t purpose, int16_t line) {
  // GetPartsText calls this only for a line within 0 to kTextLines - 1, so the cast to an index
  // never wraps.
  const auto l = static_cast<std::size_t>(line);
  switch (part.iDataMode) {
    case DataMode::kFixed:
      // In date mode the byte length is measured from the text produced, and the line count is
      // always 1. The print text is formatted from the date item and the lines; any other purpose
      // gets "Date" followed by CountDateParts for this part.
      if (part.iDateText == 1) {
        text = purpose == kPrint ? MakeDateText(part.iDateItem, part.sLine, 1)
                                 : QStringLiteral("Date") + QString::number(CountDateParts(parts, n));
        byteLength = ByteLength(text);
        lineCount = 1;
      } else {
        text = part.sLine[l];
        byteLength = part.iLineLen[l];
        lineCount = part.iLineCount;
      }
      break;
    case DataMode::kVariable:
      // Outside printing the part's name is shown, but the byte length and line count still come
      // from the variable lines.
      text = purpose == kPrint ? part.sVarLine[l] : GetPartsName(part);
      byteLength = part.iVarLen[l];
      lineCount = part.iVarCount;
      break;
    case DataMode::kLinked:
      // Only kView shows sLinkText; kPrint and kViewLinkedPrint both get sLinkPrint. The line
      // index is not used here.
      text = purpose == kView ? part.sLinkText : part.sLinkPrint;
      byteLength = part.iLinkPrintLen;
      lineCount = part.iLinkLineCount;
      break;
    default:
      break;
  }
}

// The maximum of a barcode type, 0 for a number that is no type.
int16_t BarTypeMaxLen(int16_t barType, uint8_t rssComposite) {
  const BarTypeDescriptor* info = FindBarType(barType);
  if (info == nullptr) return 0;
  return BarTypeHas(barType, BarCap::kDataBar) && rssComposite != 0 ? info->maxLengthComposite : info->maxLength;
}

// These identifiers are the ones whose fixed-length fields end in a check digit.
bool IsCheckDigitAi(QStringView ai) { return ai == u"(00)" || ai == u"(01)" || ai == u"(02)"; }

}  // namespace

void GetPartsText(PartList parts, int16_t n, QString& text, int16_t& byteLength, int16_t& lineCount,
                  int16_t purpose, int16_t line) {
  const PartsRec& part = PartAt(parts, n);
  switch (part.iKind) {
    case PartKind::kText:
      // A line outside the range leaves every output as the caller passed it in.
      if (line >= 0 && line < kTextLines) GetTextPartsText(parts, n, part, text, byteLength, lineCount, purpose, line);
      break;
    case PartKind::kBarcode:
      switch (part.iDataMode) {
        // Barcode and 2D modes set the text and byte length only; lineCount keeps whatever the
        // caller passed in.
        case DataMode::kFixed: text = TrimNull(part.sBarData); byteLength = part.iBarDataLen; break;
        case DataMode::kVariable: text = TrimNull(part.sBarVarData); byteLength = part.iBarVarInLen; break;
        case DataMode::kLinked: text = TrimNull(part.sBarLinkData); byteLength = part.iBarLinkLen; break;
        default: break;
      }
      break;
    case PartKind::kBar2D:
      switch (part.iDataMode) {
        case DataMode::kFixed: text = TrimNull(part.sBar2DData); byteLength = part.iBar2DDataLen; break;
        case DataMode::kVariable: text = TrimNull(part.sBar2DVarData); byteLength = part.iBar2DVarLen; break;
        case DataMode::kLinked: text = TrimNull(part.sBar2DLinkData); byteLength = part.iBar2DLinkLen; break;
        default: break;
      }
      break;
    default:
      break;
  }
}

QString GetPartsName(const PartsRec& part) { return TrimNull(part.sPartsName); }

void RefreshPartsText(Document& doc) {
  // std::as_const selects the read-only partList, so the loop changes parts only through
  // refreshPart.
  const PartList parts = std::as_const(doc).partList();
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    const PartsRec& part = PartAt(parts, n);
    if (part.iKind != PartKind::kText && part.iKind != PartKind::kBarcode && part.iKind != PartKind::kBar2D) continue;
    QString text;
    int16_t byteLength = 0;
    int16_t lineCount = 0;
    GetPartsText(parts, n, text, byteLength, lineCount, kPrint, 0);
    // The print text follows the part's data: kept for printing, not an edit.
    doc.refreshPart(n, [&text](PartsRec& record) { record.sDataText = std::move(text); });
  }
}

int16_t GetMaxDataLen(const Document& doc, int16_t n) { return PartMaxDataLen(doc.part(n)); }

int16_t PartMaxDataLen(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText:
      if (part.bGs1 == 1) {
        // An identifier from IsCheckDigitAi with bGs1Opt set allows one character fewer. For
        // example, bGs1Len 18 with (00) gives 17, while with (10) it stays 18.
        const bool checkDigitAdded = part.bGs1Opt == 1 && IsCheckDigitAi(TrimNull(part.sGs1Ai));
        return static_cast<int16_t>(part.bGs1Len - (checkDigitAdded ? 1 : 0));
      }
      // Non-GS1 text is limited only in variable mode, by the first variable line's length; fixed
      // and linked text give 0.
      return part.iDataMode == DataMode::kVariable ? part.iVarLen[0] : int16_t{0};
    case PartKind::kBarcode: {
      int16_t result = BarTypeMaxLen(part.iBarType, part.bRssCom);
      // The variable-input length can only lower the type's limit. For example, a type limit of 48
      // with iBarVarInLen 20 gives 20.
      if (part.iDataMode == DataMode::kVariable && part.iBarVarInLen < result) result = part.iBarVarInLen;
      // Stored data must fit its field whole: the file never cuts it.
      const bool stored = part.iDataMode == DataMode::kFixed || part.iDataMode == DataMode::kVariable;
      // Fixed and variable data are capped at kStoredBarDataBytes, which also replaces 0 or a
      // negative value. An unknown type (0) becomes 50, as does a type limit of 80. Linked data
      // keeps the type's limit, 0 included.
      if (stored && (result <= 0 || result > kStoredBarDataBytes)) result = kStoredBarDataBytes;
      return result;
    }
    case PartKind::kBar2D: {
      const Bar2DDescriptor* descriptor = FindBar2DKind(part.iBar2DKind);
      // An unknown 2D kind gives 0. 2D limits are not capped by the stored field size.
      if (descriptor == nullptr) return 0;
      int16_t result = descriptor->maxDataLength(part);
      if (part.iDataMode == DataMode::kVariable && part.iBar2DVarLen < result) result = part.iBar2DVarLen;
      return result;
    }
    default:
      return 0;
  }
}

int16_t IsPartsKeyRejected(const Document& doc, int16_t n, int16_t key, QStringView text, int caret) {
  const PartsRec& part = doc.part(n);
  int16_t mode = 0;
  int16_t variant = 0;
  switch (part.iKind) {
    case PartKind::kText:
      // For text parts, only whether the font takes double-byte characters sets the mode; the
      // variant stays 0.
      mode = HasDoubleByte(part.sFontName);
      break;
    case PartKind::kBarcode: {
      // The variant is the Code 128 set for types with code sets, the composite flag for DataBar,
      // and 0 otherwise. Only the text before the caret is checked; a negative caret checks empty
      // text.
      const int16_t partVariant = BarTypeHas(part.iBarType, BarCap::kCodeSets) ? part.iCode128Set
                                  : BarTypeHas(part.iBarType, BarCap::kDataBar) ? int16_t{part.bRssCom}
                                                                                : int16_t{0};
      return IsBarDataKeyRejected(part.iBarType, partVariant, key, text.left(qMax(0, caret))) == 1 ? -1 : 0;
    }
    case PartKind::kBar2D:
      mode = part.iQrMode;
      variant = Bar2DKeyVariant(part.iBar2DKind);
      break;
    default:
      break;
  }
  // Kinds other than text, barcode and 2D code are checked with mode 0 and variant 0.
  return IsKeyRejected(part.iKind, mode, key, variant) == 1 ? -1 : 0;
}

}  // namespace qlt
