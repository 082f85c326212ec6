#include "core/part_record_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document_version.h"
#include "core/fixed_text.h"
#include "core/record_fields.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

constexpr int kOldLinkEntries = 10;
constexpr int kOldLineBytes = 100;  // a text line before counted texts
constexpr int kNumRangeChars = 9;   // sNumMax and sNumReset

template <std::size_t N>
void TakeBytes(LittleEndianReader& in, std::array<uint8_t, N>& bytes) {
  const QByteArray read = in.raw(N);
  // raw() never answers more than N bytes; the bound says so to the optimiser too.
  std::copy_n(read.begin(), std::min<std::size_t>(static_cast<std::size_t>(read.size()), N), bytes.begin());
}

template <std::size_t N>
void TakeInt16s(LittleEndianReader& in, std::array<int16_t, N>& values, std::size_t count = N) {
  for (std::size_t i = 0; i < count; ++i) values[i] = in.i16();
}

void SkipBytes(LittleEndianReader& in, int n) { in.raw(n); }

// No field of a record is ever written infinite or not a number: such a value is damage, which
// would otherwise reach every measure and drawing of the part.
double TakeFinite(LittleEndianReader& in) {
  const double value = in.f64();
  if (!std::isfinite(value)) in.fail();
  return value;
}

// A line count of the text block: 0 to 50.
int16_t TakeLineCount(LittleEndianReader& in) {
  const int16_t count = in.i16();
  if (count < 0 || count > kTextLines) in.fail();
  return in.ok() ? count : int16_t{0};
}

QString TrimLeadingBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  return text.mid(start);
}

// A counted text cut to its first `length` CP932 bytes.
QString CutToBytes(const QString& text, int16_t length) { return LeftAnsi(text, length); }

// The numbering fields as the layouts before 1.0 hold them, without condition.
void TakeNumbering(LittleEndianReader& in, PartsRec& p) {
  p.iNumbering = in.i16();
  p.iNumPattern = in.i16();
  p.dNumStep = TakeFinite(in);
  p.dNumRepeat = TakeFinite(in);
  p.dNumStart = TakeFinite(in);
  p.dNumLength = TakeFinite(in);
  p.sNumSkip = TakeFixedText(in, 50);
  p.iNumRestore = in.i16();
  p.iNumInput = in.i16();
}

void TakeLinkNames(LittleEndianReader& in, PartsRec& p, int entries) {
  for (int i = 0; i < entries; ++i) p.sLinkName[i] = TakeFixedText(in, 16);
}

// Before 0.32: ten link entries and fields no longer used.
void ReadOldLinkLayout(LittleEndianReader& in, PartsRec& p) {
  TakeNumbering(in, p);
  p.iLinkSource = in.i16();
  TakeLinkNames(in, p, kOldLinkEntries);
  TakeInt16s(in, p.iLinkCopy, kOldLinkEntries);
  TakeInt16s(in, p.iLinkStart, kOldLinkEntries);
  TakeInt16s(in, p.iLinkLength, kOldLinkEntries);
  SkipBytes(in, 2 * 2 * kOldLinkEntries);
  SkipBytes(in, 2 + 2 + 128 + 50 + 50 + 2 + 50 + 50 + 2 + 2);
}

void ReadPartsCommon(LittleEndianReader& in, float version, PartsRec& p) {
  p.iDataMode = in.i16();
  p.sPartsName = TakeFixedText(in, 16);
  if (version >= VersionGate::kPartComment) p.sComment = TakeFixedText(in, 30);

  if (version < VersionGate::kLinkEntries) {
    ReadOldLinkLayout(in, p);
  } else if (version < VersionGate::kPartComment) {
    if (p.iKind == PartKind::kText || p.iKind == PartKind::kBarcode || p.iKind == PartKind::kBar2D) {
      TakeNumbering(in, p);
      p.iLinkSource = in.i16();
      TakeLinkNames(in, p, kLinkEntries);
      TakeInt16s(in, p.iLinkCopy);
      TakeInt16s(in, p.iLinkStart);
      TakeInt16s(in, p.iLinkLength);
    }
  } else {
    p.iNumbering = in.i16();
    if (p.iNumbering == 1) {
      p.iNumPattern = in.i16();
      p.dNumStep = TakeFinite(in);
      p.dNumRepeat = TakeFinite(in);
      p.dNumStart = TakeFinite(in);
      p.dNumLength = TakeFinite(in);
      p.sNumSkip = TakeFixedText(in, 50);
      p.iNumRestore = in.i16();
      p.iNumInput = in.i16();
      if (version >= VersionGate::kNumAlphabet && p.iNumPattern == 3) p.sNumAlphabet = TakeFixedText(in, 50);
    }
    p.iLinkSource = in.i16();
    if (p.iDataMode == DataMode::kLinked) {
      TakeLinkNames(in, p, kLinkEntries);
      TakeInt16s(in, p.iLinkCopy);
      TakeInt16s(in, p.iLinkStart);
      TakeInt16s(in, p.iLinkLength);
      if (version >= VersionGate::kNumAlphabet) TakeBytes(in, p.bLinkDecimal);
    }
  }

  p.iNoPrint = in.i16();
  p.iLock = in.i16();
  p.iOrder = in.i16();
  p.iMultiLine = in.i16();
  p.iFixLength = in.i16();
  p.iFileType = in.i16();
  p.sPicPath = TakeFixedText(in, 128);
  p.dSize_W = TakeFinite(in);
  p.dSize_H = TakeFinite(in);
  p.iRotation = in.i16();
  p.iNumAutoStart = in.i16();
  p.sNumMax = TakeFixedText(in, kNumRangeChars);
  p.sNumReset = TakeFixedText(in, kNumRangeChars);
  p.bDelChar = in.u8();
  TakeBytes(in, p.bDelCharKind);
  p.bSpare1 = in.u8();
  TakeBytes(in, p.abSpare1);
}

// Documents before 1.2 kept no number range: it is made from the number's length and pattern.
void RebuildNumberRange(LittleEndianReader& in, PartsRec& p) {
  // A length the range cannot be made of is a damaged record.
  if (!(p.dNumLength >= 0 && p.dNumLength <= std::numeric_limits<int16_t>::max())) {
    in.fail();
    return;
  }
  const double length = p.dNumLength == 0 ? 1 : RoundHalfEven(p.dNumLength);
  const int kept = static_cast<int>(std::min<double>(length, kNumRangeChars));
  p.sNumMax = QString(kept, p.iNumPattern != 0 ? u'Z' : u'9');
  p.sNumReset = p.iNumPattern == 1 ? QStringLiteral("A") : QStringLiteral("0");
}

void ReadTextParts(LittleEndianReader& in, float version, PartsRec& p) {
  const bool counted = version >= VersionGate::kCountedTexts;
  p.sFontName = counted ? TakeCountedText(in) : TrimLeadingBlanks(TakeFixedText(in, 128));
  p.iFontStyle = in.i16();
  p.iFontWidthSet = in.i16();
  p.dFontSize_X = TakeFinite(in);
  p.dFontSize_Y = TakeFinite(in);
  p.lFontColor = in.i32();
  p.lTextSpare = in.i32();
  p.dCharSpace = TakeFinite(in);
  p.dLineSpace = TakeFinite(in);
  p.iAlign_LR = in.i16();
  p.iAlign_UD = in.i16();
  p.iDateText = in.i16();
  if (p.iDateText == 1) TakeInt16s(in, p.iDateItem);

  switch (p.iDataMode) {
    case DataMode::kFixed:
      p.iLineCount = TakeLineCount(in);
      for (int i = 0; i < p.iLineCount; ++i) {
        if (counted) {
          p.sLine[i] = TakeCountedText(in);
          p.iLineLen[i] = in.i16();
        } else {
          const QByteArray line = in.raw(kOldLineBytes);
          p.iLineLen[i] = in.i16();
          p.sLine[i] = FixedTextPart(line, p.iLineLen[i]);
        }
      }
      break;
    case DataMode::kVariable:
      p.iVarCount = TakeLineCount(in);
      for (int i = 0; i < p.iVarCount; ++i) {
        if (counted) {
          p.sVarLine[i] = TakeCountedText(in);
          p.iVarLen[i] = in.i16();
          p.iVarInLen[i] = in.i16();
          p.sVarLine[i] = CutToBytes(p.sVarLine[i], p.iVarInLen[i]);
        } else {
          const QByteArray line = in.raw(kOldLineBytes);
          p.iVarLen[i] = in.i16();
          p.iVarInLen[i] = in.i16();
          p.sVarLine[i] = FixedTextPart(line, p.iVarInLen[i]);
        }
      }
      break;
    case DataMode::kLinked:
      p.iLinkLineCount = in.i16();
      if (counted) {
        p.sLinkText = TakeCountedText(in);
        p.sLinkPrint = TakeCountedText(in);
        p.iLinkPrintLen = in.i16();
        p.sLinkPrint = CutToBytes(p.sLinkPrint, p.iLinkPrintLen);
      } else {
        p.sLinkText = TakeFixedText(in, kOldLineBytes);
        const QByteArray print = in.raw(kOldLineBytes);
        p.iLinkPrintLen = in.i16();
        p.sLinkPrint = FixedTextPart(print, p.iLinkPrintLen);
      }
      break;
    default:
      break;
  }

  p.iRawText = in.i16();
  if (p.iRawText == 1) {
    // The count is the first line's length; the byte after the text ends it.
    if (p.iLineLen[0] < 0) {
      in.fail();
      return;
    }
    p.abRawText = in.raw(qint64{p.iLineLen[0]} + 1).left(p.iLineLen[0]);
  }
  p.iCheckDigit = in.i16();
  p.iDotFont = in.i16();
  p.iDotFontDir = in.i16();
  p.iLinkCheckDigit = in.i16();
  p.bGs1 = in.u8();
  p.sGs1Ai = TakeFixedText(in, 6);
  p.sGs1Mask = TakeFixedText(in, 16);
  p.bGs1VarLen = in.u8();
  p.bGs1Opt = in.u8();
  p.bGs1Len = in.u8();
  p.bAutoSize = in.u8();
  TakeBytes(in, p.abTextSpare);

  // The slant allowance of the layout follows the version that laid the text out.
  if (version == VersionGate::kCountedTexts) {
    p.bSlantMode = 2;
  } else if (version < VersionGate::kSlantMode) {
    p.bSlantMode = 1;
  }
}

void ReadBarcodeParts(LittleEndianReader& in, float version, PartsRec& p, const ReadContext& context) {
  p.iBarType = in.i16();
  p.iCheckOpt = in.i16();
  p.dGap = TakeFinite(in);
  p.dNarrow = TakeFinite(in);
  p.dRatio = TakeFinite(in);
  p.iJanBarH = in.i16();
  p.dBarHeight = TakeFinite(in);
  p.iHumanRead = in.i16();
  p.sStartCode = TakeFixedText(in, 1);
  p.sStopCode = TakeFixedText(in, 1);
  p.iBearer = in.i16();
  p.dBarSpare = TakeFinite(in);
  p.lBarColor = in.i32();
  const bool codeSetStored = p.iBarType == BarType::kCode128 ||
                             (BarTypeStoresCodeSet(p.iBarType) && version >= VersionGate::kCode128Set);
  if (codeSetStored) p.iCode128Set = in.i16();
  if (p.iHumanRead == 1 && version > VersionGate::kDocComment) {
    p.sHumanFont = TakeFixedText(in, 128);
    p.iHumanWidthSet = in.i16();
    p.iHumanWidth = in.i16();
    p.iHumanHeight = in.i16();
    p.iHumanPosi = in.i16();
    p.iHumanCheck = in.i16();
    p.iHumanStartStop = in.i16();
  }
  switch (p.iDataMode) {
    case DataMode::kFixed: {
      const QByteArray data = in.raw(50);
      const int16_t length = in.i16();
      p.sBarData = FixedTextPart(data, length);
      p.iBarDataLen = context.resolvedDataLength ? context.resolvedDataLength(p.sBarData)
                                                 : static_cast<int16_t>(AnsiLength(p.sBarData));
      break;
    }
    case DataMode::kVariable: {
      const QByteArray data = in.raw(50);
      p.iBarVarInLen = in.i16();
      p.iBarVarLen = in.i16();
      const QByteArray print = in.raw(50);
      // Each text is cut by the other's count, as the print window writes them.
      p.sBarVarData = FixedTextPart(data, p.iBarVarLen);
      p.sBarPrint = FixedTextPart(print, p.iBarVarInLen);
      break;
    }
    case DataMode::kLinked: {
      const QByteArray data = in.raw(50);
      p.iBarLinkLen = in.i16();
      const QByteArray print = in.raw(50);
      p.sBarLinkData = FixedTextPart(data, p.iBarLinkLen);
      p.sBarPrint = FixedTextPart(print, p.iBarLinkLen);
      break;
    }
    default:
      break;
  }
  p.bHumanAiBracket = in.u8();
  p.bRssCom = in.u8();
  p.iRssWidth = in.i16();
  p.iRssSepHeight = in.i16();
  p.iRssComHeight = in.i16();
  p.iRssSegments = in.i16();
  TakeBytes(in, p.abBarSpare);
}

void ReadImageParts(LittleEndianReader& in, PartsRec& p) {
  p.iImageWay = in.i16();
  p.sImagePath = TakeFixedText(in, 128);
  p.sImageName = TakeFixedText(in, 50);
  p.iImageOpt = in.i16();
  p.bDispMode = in.u8();
  p.iImageOpt2 = in.i16();
  TakeBytes(in, p.abImageSpare);
}

void ReadBar2DParts(LittleEndianReader& in, PartsRec& p) {
  p.iBar2DKind = in.i16();
  p.iCellSize = in.i16();
  p.iQrMode = in.i16();
  p.lBar2DColor = in.i32();
  if (p.iBar2DKind >= 0 && p.iBar2DKind <= 2) {
    p.iErrLevel = in.i16();
    p.iQrVersion = in.i16();
  } else if (p.iBar2DKind == 3 || p.iBar2DKind == 4) {
    p.iDmSymbol = in.i16();
    p.iDmFunc = in.i16();
    p.iDmSel = in.i16();
    p.lDmSize_C = in.i32();
    p.lDmSize_R = in.i32();
  } else if (p.iBar2DKind == 5 || p.iBar2DKind == 6) {
    p.iErrLevel = in.i16();
    p.iPdfWidth = in.i16();
    p.iPdfHeight = in.i16();
    p.iPdfSizeMode = in.i16();
    p.iPdfCols = in.i16();
    p.iPdfRows = in.i16();
  }
  switch (p.iDataMode) {
    case DataMode::kFixed:
      p.sBar2DData = TakeCharArray(in, &p.iBar2DDataLen);
      break;
    case DataMode::kVariable:
      p.sBar2DVarData = TakeCharArray(in, &p.iBar2DVarLen);
      p.sBar2DPrint = TakeCharArray(in, &p.iBar2DPrintLen);
      break;
    case DataMode::kLinked:
      p.sBar2DLinkData = TakeCharArray(in, &p.iBar2DLinkLen);
      p.sBar2DPrint = TakeCharArray(in, nullptr);
      break;
    default:
      break;
  }
  p.bQuietZone = in.u8();
  TakeBytes(in, p.abBar2DSpare);
}

void ReadDrawParts(LittleEndianReader& in, PartsRec& p) {
  p.dLineWidth = TakeFinite(in);
  p.iRound = in.i16();
  p.dRound = TakeFinite(in);
  p.iBackMode = in.i16();
  p.lLineColor = in.i32();
  p.lFillColor = in.i32();
  p.bWidthUnit = in.u8();
  TakeBytes(in, p.abDrawSpare);
}

void ReadOleParts(LittleEndianReader& in, PartsRec& p) { TakeBytes(in, p.abOleSpare); }

}  // namespace

bool ReadPartRecord(LittleEndianReader& in, float version, PartsRec& p, const ReadContext& context) {
  p.iKind = in.i16();
  for (double* value : {&p.dPosi_X, &p.dPosi_Y, &p.dPosi_X2, &p.dPosi_Y2, &p.dPrevPosi_X, &p.dPrevPosi_Y,
                        &p.dPrevPosi_X2, &p.dPrevPosi_Y2}) {
    *value = TakeFinite(in);
  }
  ReadPartsCommon(in, version, p);
  if (version < VersionGate::kNumberRange && in.ok()) RebuildNumberRange(in, p);
  if (!in.ok()) return false;
  switch (p.iKind) {
    case PartKind::kText: ReadTextParts(in, version, p); break;
    case PartKind::kBarcode: ReadBarcodeParts(in, version, p, context); break;
    case PartKind::kImage: ReadImageParts(in, p); break;
    case PartKind::kBar2D: ReadBar2DParts(in, p); break;
    case PartKind::kLine:
    case PartKind::kBox:
    case PartKind::kCircle:
    case 9: ReadDrawParts(in, p); break;
    case PartKind::kOle: ReadOleParts(in, p); break;
    default: break;
  }
  TakeBytes(in, p.abSpare);
  return in.ok();
}

}  // namespace qlt
