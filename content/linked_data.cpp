#include "content/linked_data.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "symbology/escapes/escape_notation.h"
#include "symbology/escapes/fnc1_escape.h"
#include "content/numbering.h"
#include "content/parts_text.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar2d_most_characters.h"
#include "symbology/bar_type_descriptor.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/parts_list.h"
#include "core/vb_number.h"
#include "symbology/removed_separators.h"
#include "symbology/char_classes.h"
#include "symbology/check_characters.h"
#include "symbology/databar/databar_gs1_data.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/key_rejection.h"
#include "core/record_fields.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {

namespace {

// The record's byte counts are 16-bit: a longer text gets the most they say.
int16_t ByteLength(QStringView text) {
  return static_cast<int16_t>(std::min(AnsiLength(text), int{std::numeric_limits<int16_t>::max()}));
}

bool IsCheckDigitAi(QStringView ai) { return ai == u"(00)" || ai == u"(01)" || ai == u"(02)"; }

// The piece in decimal, filled with "0" to the piece's own length.
QString DecimalPiece(const QString& piece, const PartsRec& source) {
  const int b = static_cast<int>(TrimNull(source.sNumSkip).size());
  QString decimal = FormatGeneral(NumTextToValue(piece, source.iNumPattern, b, NumAlphabetsFor(source)));
  if (decimal.size() < piece.size()) decimal.prepend(QString(piece.size() - decimal.size(), u'0'));
  return decimal;
}

// How many characters of joined data a target is formed to, so that no chain of links grows past
// what a part holds, however many entries name however long a source: a text what its counted
// strings hold, a symbol the most its largest symbol carries with every character written as the
// longest escape, so that no data any symbol of the part carries is ever cut.
qsizetype JoinedDataBound(const PartsRec& target) {
  constexpr qsizetype kUnknownType = std::numeric_limits<int16_t>::max();
  const qsizetype most = LinkedDataMost(target);
  if (most <= 0) return kUnknownType;
  return target.iKind == PartKind::kText ? most : most * kLongestEscape;
}

// The joined data cut to what the target holds: its bound, and for a text the bytes its 16-bit
// count says.
void CutToBound(QString& data, const PartsRec& target, qsizetype bound) {
  if (data.size() > bound) data.truncate(bound);
  if (target.iKind == PartKind::kText && AnsiLength(data) > std::numeric_limits<int16_t>::max()) {
    data = LeftAnsi(data, std::numeric_limits<int16_t>::max());
  }
}

// The result of joining a target's link entries.
struct Joined {
  QString data;   // J
  QString human;  // H, barcode targets
  bool lastSourceIsGs1Text = false;
  qsizetype cutFrom = 0;  // the length of the data before it was cut; 0 when it was not
};

Joined JoinLinks(PartsCopy parts, int16_t t, int16_t mode) {
  PartsRec& target = PartAt(parts, t);
  const int16_t kind = target.iKind;
  const bool textTarget = kind == PartKind::kText;
  const bool textView = textTarget && mode != LinkMode::kPrinting;
  const qsizetype bound = JoinedDataBound(target);
  // A DataMatrix is GS1 by its flag or by the data it is given: the data is joined both ways,
  // the FNC1 between a barcode source's fields kept and dropped, until the whole shows which.
  const bool matrix = kind == PartKind::kBar2D && Bar2DKindIs(target.iBar2DKind, Bar2DFamily::kDataMatrix);
  QString withFnc1;
  Joined joined;
  // The whole length the entries give, counted on past the bound without keeping what lies there.
  qsizetype given = 0;
  qsizetype givenWithFnc1 = 0;
  for (int i = 0; i < kLinkEntries; ++i) {
    const QString name = TrimNull(target.sLinkName[i]);
    if (name.isEmpty() || IsUniquePartsName(parts, t, name) == -1) {
      target.sLinkName[i].clear();  // the source no longer exists
      continue;
    }
    QString sourceText;
    int16_t sourceBytes = 0;
    const int16_t purpose = textTarget ? mode : PartsTextPurpose::kPrint;
    const int16_t e = GetLinkSourceData(parts, name, sourceText, sourceBytes, purpose);
    const PartsRec& source = PartAt(parts, e);

    QString data = sourceText;
    if (!textTarget && sourceText.isEmpty() && mode == LinkMode::kEditing) data = MakeZeroStr(sourceBytes);
    QString check;
    if (source.iCheckDigit != 0 && !(textView && source.iDataMode == DataMode::kVariable)) {
      check = CheckCharacterText(data, source.iCheckDigit);
    }
    const bool gs1 = source.bGs1 == 1;
    const QString ai = TrimNull(source.sGs1Ai);

    QString piece;
    if (textTarget) {
      piece = (gs1 ? ai : QString()) + data + check;
      if (piece.isEmpty() && mode == LinkMode::kEditing) piece = MakeZeroStr(sourceBytes);
    } else if (kind == PartKind::kBar2D) {
      piece = data + check;
    } else if (!gs1) {
      piece = data + check;
      joined.human += sourceText + check;
    } else if (BarTypeLinksGs1(target.iBarType) && target.iCode128Set == CodeSet::kAuto) {
      const bool separated = EndsWithFnc1(target.iBarType, target.iCode128Set, source, sourceText);
      piece = RemoveAiParen(ai) + data + check + (separated ? kFnc1Escape.toString() : QString());
      joined.human += ai + sourceText + check;
    } else {
      piece = TakesFirst13(target.iBarType, ai) ? sourceText.left(kDataBarDigits) : RemoveAiParen(ai) + data + check;
      joined.human.clear();
    }

    if (target.iLinkCopy[i] != 0 && !(textTarget && mode == LinkMode::kEditing &&
                                       source.iDataMode == DataMode::kVariable)) {
      piece = LinkPiece(piece, target.iLinkStart[i], target.iLinkLength[i]);
    }
    if (target.bLinkDecimal[i] == 1 && mode == LinkMode::kPrinting) piece = DecimalPiece(piece, source);
    QString gs1Piece = piece;
    if (source.iKind == PartKind::kBarcode && kind != PartKind::kBarcode) {
      if (matrix) gs1Piece = ResolveEscapes(piece, true);
      piece = ResolveEscapes(piece);
    }

    const bool separated = textView && given > 0;
    given += piece.size() + (separated ? 1 : 0);
    givenWithFnc1 += gs1Piece.size();
    joined.lastSourceIsGs1Text = source.iKind == PartKind::kText && gs1;
    if (joined.data.size() > bound) continue;  // the target holds nothing more
    if (separated) joined.data += u'+';
    joined.data += piece;
    if (matrix) withFnc1 += gs1Piece;
  }
  // A GS1 DataMatrix keeps the FNC1 between the source's fields, as a GS1 barcode does.
  if (matrix && DataMatrixHoldsGs1(target, RemovePartSeparators(target, joined.data))) {
    joined.data = std::move(withFnc1);
    given = givenWithFnc1;
  }
  CutToBound(joined.data, target, bound);
  if (joined.data.size() < given) joined.cutFrom = given;
  return joined;
}

}  // namespace

bool EndsWithFnc1(int16_t barType, int16_t codeSet, const PartsRec& source, QStringView sourceText) {
  return BarTypeLinksGs1(barType) && codeSet == CodeSet::kAuto && source.bGs1 == 1 && source.bGs1VarLen == 1 &&
         sourceText.size() < source.bGs1Len;
}

qsizetype LinkedDataMost(const PartsRec& part) {
  switch (part.iKind) {
    case PartKind::kText:
      return kCountedTextCharacters;
    case PartKind::kBarcode:
      if (BarTypeHas(part.iBarType, BarCap::kDataBar)) return DataBarMostCharacters(part.bRssCom != 0);
      return PartMaxDataLen(part);
    case PartKind::kBar2D:
      return Bar2DMostCharacters(part);
    default:
      return 0;
  }
}

qsizetype LinkedDataCutFrom(PartList parts, int16_t t) {
  const PartsRec& part = PartAt(parts, t);
  if (part.iDataMode != DataMode::kLinked) return 0;
  const qsizetype bound = JoinedDataBound(part);
  // A text cut to its counted bytes holds one character fewer when the cut falls in a
  // double-byte character.
  const auto textAtBound = [&] { return std::max(part.sLinkPrint.size(), part.sLinkText.size()) >= bound - 1; };
  const bool atBound = (part.iKind == PartKind::kBarcode && part.sBarLinkData.size() >= bound) ||
                       (part.iKind == PartKind::kBar2D && part.sBar2DLinkData.size() >= bound) ||
                       (part.iKind == PartKind::kText && textAtBound());
  if (!atBound) return 0;
  const int16_t count = CountParts(parts);
  std::vector<PartsRec> joined(parts.begin(), parts.begin() + count);
  joined.push_back(BlankPartsRec);
  return JoinLinks(joined, t, LinkMode::kPrinting).cutFrom;
}

bool TakesFirst13(int16_t barType, QStringView ai) {
  return BarTypeHas(barType, BarCap::kGtin) && IsCheckDigitAi(ai);
}

QString LinkPiece(QStringView text, int16_t start, int16_t length) {
  if (start < 1 || length < 1 || start > text.size()) return {};
  return text.sliced(start - 1, qMin<qsizetype>(length, text.size() - start + 1)).toString();
}

void UpdateLinkedParts(PartsCopy parts, int16_t mode) {
  const int16_t count = CountParts(parts);
  for (int16_t t = 0; t < count; ++t) {
    const PartsRec& current = PartAt(parts, t);
    if (current.iDataMode != DataMode::kLinked) continue;
    if (current.iKind != PartKind::kText && current.iKind != PartKind::kBarcode &&
        current.iKind != PartKind::kBar2D) {
      continue;
    }
    Joined joined = JoinLinks(parts, t, mode);
    QString& data = joined.data;
    PartsRec& target = PartAt(parts, t);
      switch (target.iKind) {
      case PartKind::kText:
        if (mode == LinkMode::kEditing) {
          target.sLinkText = data;
          target.iLinkPrintLen = ByteLength(data);
        } else if (mode == LinkMode::kPrinting) {
          target.sLinkPrint = data;
        } else if (!data.isEmpty()) {
          target.sLinkText = data;
        }
        break;
      case PartKind::kBarcode:
        if (joined.lastSourceIsGs1Text && data.endsWith(kFnc1Escape)) data.chop(kFnc1Escape.size());
        target.sBarPrint = data;
        target.sBarLinkData = data;
        if (mode == LinkMode::kEditing) target.iBarLinkLen = ByteLength(data);
        target.sEanHumData = target.bHumanAiBracket == 1 ? joined.human : QString();
        break;
      default:
        target.sBar2DLinkData = data;
        if (mode == LinkMode::kEditing) {
          target.iBar2DLinkLen = ByteLength(data);
          target.sBar2DPrint = MakeZeroStr(target.iBar2DLinkLen);
        }
        break;
    }
  }
}

int16_t GetLinkSourceData(PartList parts, QStringView name, QString& text, int16_t& byteLength, int16_t purpose) {
  const int16_t count = CountParts(parts);
  for (int16_t n = 0; n < count; ++n) {
    if (TrimNull(PartAt(parts, n).sPartsName) == name) {
      int16_t lineCount = 0;
      GetPartsText(parts, n, text, byteLength, lineCount, purpose, 0);
      return n;
    }
  }
  text.clear();
  return 0;
}

int16_t CheckLinkSrcValue(const Document& doc, QStringView value, QStringView sourceName) {
  const std::optional<LinkSourceRefusal> refusal = FindLinkSourceRefusal(doc, value, sourceName);
  return refusal ? refusal->result : int16_t{0};
}

std::optional<LinkSourceRefusal> FindLinkSourceRefusal(const Document& doc, QStringView value, QStringView sourceName) {
  const QString name = TrimNull(sourceName);
  const PartList parts = doc.partList();
  const int16_t count = CountParts(parts);
  for (int16_t t = 0; t < count; ++t) {
    const PartsRec& target = PartAt(parts, t);
    if (target.iDataMode != DataMode::kLinked) continue;
    int16_t mode = 0;
    int16_t variant = 0;
    switch (target.iKind) {
      case PartKind::kText:
        mode = HasDoubleByte(target.sFontName);
        break;
      case PartKind::kBarcode:
        mode = target.iBarType;
        if (BarTypeHas(target.iBarType, BarCap::kDataBar)) variant = target.bRssCom;
        break;
      case PartKind::kBar2D:
        mode = target.iQrMode;
        variant = Bar2DKeyVariant(target.iBar2DKind);
        break;
      default:
        break;
    }
    const bool escapedType = target.iKind == PartKind::kBarcode && BarTypeHas(target.iBarType, BarCap::kEscapes);
    for (const QString& entry : target.sLinkName) {
      if (TrimNull(entry) != name) continue;
      if (escapedType) {
        if (target.iCode128Set == CodeSet::kAuto) continue;
        const int16_t fullAscii = BarTypeHas(target.iBarType, BarCap::kFullAscii) ? 1 : 0;
        const int16_t result = CheckEscapeText(value, target.iCode128Set, fullAscii);
        if (result == -1 || result == -2) return LinkSourceRefusal{result, t, {}};
        continue;
      }
      const QString tested = target.bDelChar == 1 ? RemoveDelChars(value, target.bDelCharKind) : value.toString();
      for (const QChar c : tested) {
        const std::optional<int16_t> code = AnsiCode(c.unicode());
        if (!code || IsKeyRejected(target.iKind, mode, *code, variant) == 1) return LinkSourceRefusal{-1, t, QString(c)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace qlt
