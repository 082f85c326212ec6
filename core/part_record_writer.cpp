#include "core/part_record_writer.h"

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/fixed_text.h"
#include "core/record_fields.h"

namespace qlt {

namespace {

template <std::size_t N>
void PutBytes(LittleEndianWriter& out, const std::array<uint8_t, N>& bytes) {
  out.raw(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), N));
}

template <std::size_t N>
void PutInt16s(LittleEndianWriter& out, const std::array<int16_t, N>& values) {
  for (const int16_t value : values) out.i16(value);
}

void WritePartsCommon(LittleEndianWriter& out, const PartsRec& p) {
  out.i16(p.iDataMode);
  PutFixedText(out, p.sPartsName, 16);
  PutFixedText(out, p.sComment, 30);
  out.i16(p.iNumbering);
  if (p.iNumbering == 1) {
    out.i16(p.iNumPattern);
    out.f64(p.dNumStep);
    out.f64(p.dNumRepeat);
    out.f64(p.dNumStart);
    out.f64(p.dNumLength);
    PutFixedText(out, p.sNumSkip, 50);
    out.i16(p.iNumRestore);
    out.i16(p.iNumInput);
    if (p.iNumPattern == 3) PutFixedText(out, p.sNumAlphabet, 50);
  }
  out.i16(p.iLinkSource);
  if (p.iDataMode == DataMode::kLinked) {
    for (const QString& name : p.sLinkName) PutFixedText(out, name, 16);
    PutInt16s(out, p.iLinkCopy);
    PutInt16s(out, p.iLinkStart);
    PutInt16s(out, p.iLinkLength);
    PutBytes(out, p.bLinkDecimal);
  }
  for (const int16_t value : {p.iNoPrint, p.iLock, p.iOrder, p.iMultiLine, p.iFixLength, p.iFileType}) {
    out.i16(value);
  }
  PutFixedText(out, p.sPicPath, 128);
  out.f64(p.dSize_W);
  out.f64(p.dSize_H);
  out.i16(p.iRotation);
  out.i16(p.iNumAutoStart);
  PutFixedText(out, p.sNumMax, 9);
  PutFixedText(out, p.sNumReset, 9);
  out.u8(p.bDelChar);
  PutBytes(out, p.bDelCharKind);
  out.u8(p.bSpare1);
  PutBytes(out, p.abSpare1);
}

void WriteTextParts(LittleEndianWriter& out, const PartsRec& p) {
  PutCountedText(out, p.sFontName, -1);
  out.i16(p.iFontStyle);
  out.i16(p.iFontWidthSet);
  out.f64(p.dFontSize_X);
  out.f64(p.dFontSize_Y);
  out.i32(p.lFontColor);
  out.i32(p.lTextSpare);
  out.f64(p.dCharSpace);
  out.f64(p.dLineSpace);
  out.i16(p.iAlign_LR);
  out.i16(p.iAlign_UD);
  out.i16(p.iDateText);
  if (p.iDateText == 1) PutInt16s(out, p.iDateItem);
  switch (p.iDataMode) {
    case DataMode::kFixed: {
      // The record holds at most 50 lines; a larger count would not read back.
      const int16_t count = std::clamp<int16_t>(p.iLineCount, 0, kTextLines);
      out.i16(count);
      for (int i = 0; i < count; ++i) {
        PutCountedText(out, p.sLine[i], 0);
        out.i16(p.iLineLen[i]);
      }
      break;
    }
    case DataMode::kVariable: {
      const int16_t count = std::clamp<int16_t>(p.iVarCount, 0, kTextLines);
      out.i16(count);
      for (int i = 0; i < count; ++i) {
        PutCountedText(out, p.sVarLine[i], 0);
        out.i16(p.iVarLen[i]);
        out.i16(p.iVarInLen[i]);
      }
      break;
    }
    case DataMode::kLinked:
      out.i16(p.iLinkLineCount);
      PutCountedText(out, p.sLinkText, 0);
      PutCountedText(out, p.sLinkPrint, 0);
      out.i16(p.iLinkPrintLen);
      break;
    default:
      break;
  }
  // The raw bytes belong to fixed data: only there is their count, the first line length,
  // stored, so another mode writes none.
  const bool raw = p.iRawText == 1 && p.iDataMode == DataMode::kFixed && p.iLineLen[0] >= 0;
  out.i16(raw ? p.iRawText : int16_t{0});
  if (raw) {
    QByteArray bytes = p.abRawText.left(p.iLineLen[0]);
    bytes.append(QByteArray(p.iLineLen[0] - bytes.size() + 1, '\0'));
    out.raw(bytes);
  }
  for (const int16_t value : {p.iCheckDigit, p.iDotFont, p.iDotFontDir, p.iLinkCheckDigit}) out.i16(value);
  out.u8(p.bGs1);
  PutFixedText(out, p.sGs1Ai, 6);
  PutFixedText(out, p.sGs1Mask, 16);
  for (const uint8_t value : {p.bGs1VarLen, p.bGs1Opt, p.bGs1Len, p.bAutoSize}) out.u8(value);
  PutBytes(out, p.abTextSpare);
}

void WriteBarcodeParts(LittleEndianWriter& out, const PartsRec& p) {
  out.i16(p.iBarType);
  out.i16(p.iCheckOpt);
  out.f64(p.dGap);
  out.f64(p.dNarrow);
  out.f64(p.dRatio);
  out.i16(p.iJanBarH);
  out.f64(p.dBarHeight);
  out.i16(p.iHumanRead);
  PutFixedText(out, p.sStartCode, 1);
  PutFixedText(out, p.sStopCode, 1);
  out.i16(p.iBearer);
  out.f64(p.dBarSpare);
  out.i32(p.lBarColor);
  if (BarTypeStoresCodeSet(p.iBarType)) out.i16(p.iCode128Set);
  if (p.iHumanRead == 1) {
    PutFixedText(out, p.sHumanFont, 128);
    for (const int16_t value :
         {p.iHumanWidthSet, p.iHumanWidth, p.iHumanHeight, p.iHumanPosi, p.iHumanCheck, p.iHumanStartStop}) {
      out.i16(value);
    }
  }
  switch (p.iDataMode) {
    case DataMode::kFixed: {
      // The reader cuts the data by this count of bytes: it is the CP932 length of what the
      // fixed string keeps.
      const QString kept = LeftAnsi(p.sBarData, 50);
      PutFixedText(out, kept, 50);
      out.i16(static_cast<int16_t>(AnsiLength(kept)));
      break;
    }
    case DataMode::kVariable:
      PutFixedText(out, p.sBarVarData, 50);
      out.i16(p.iBarVarInLen);
      out.i16(p.iBarVarLen);
      PutFixedText(out, p.sBarPrint, 50);
      break;
    case DataMode::kLinked:
      PutFixedText(out, p.sBarLinkData, 50);
      out.i16(p.iBarLinkLen);
      PutFixedText(out, p.sBarPrint, 50);
      break;
    default:
      break;
  }
  out.u8(p.bHumanAiBracket);
  out.u8(p.bRssCom);
  for (const int16_t value : {p.iRssWidth, p.iRssSepHeight, p.iRssComHeight, p.iRssSegments}) out.i16(value);
  PutBytes(out, p.abBarSpare);
}

void WriteImageParts(LittleEndianWriter& out, const PartsRec& p) {
  out.i16(p.iImageWay);
  PutFixedText(out, p.sImagePath, 128);
  PutFixedText(out, p.sImageName, 50);
  out.i16(p.iImageOpt);
  out.u8(p.bDispMode);
  out.i16(p.iImageOpt2);
  PutBytes(out, p.abImageSpare);
}

void WriteBar2DParts(LittleEndianWriter& out, const PartsRec& p) {
  out.i16(p.iBar2DKind);
  out.i16(p.iCellSize);
  out.i16(p.iQrMode);
  out.i32(p.lBar2DColor);
  if (p.iBar2DKind >= 0 && p.iBar2DKind <= 2) {
    out.i16(p.iErrLevel);
    out.i16(p.iQrVersion);
  } else if (p.iBar2DKind == 3 || p.iBar2DKind == 4) {
    out.i16(p.iDmSymbol);
    out.i16(p.iDmFunc);
    out.i16(p.iDmSel);
    out.i32(p.lDmSize_C);
    out.i32(p.lDmSize_R);
  } else if (p.iBar2DKind == 5 || p.iBar2DKind == 6) {
    for (const int16_t value : {p.iErrLevel, p.iPdfWidth, p.iPdfHeight, p.iPdfSizeMode, p.iPdfCols, p.iPdfRows}) {
      out.i16(value);
    }
  }
  switch (p.iDataMode) {
    case DataMode::kFixed:
      PutCharArray(out, p.sBar2DData, &p.iBar2DDataLen);
      break;
    case DataMode::kVariable:
      PutCharArray(out, p.sBar2DVarData, &p.iBar2DVarLen);
      PutCharArray(out, p.sBar2DPrint, &p.iBar2DPrintLen);
      break;
    case DataMode::kLinked:
      PutCharArray(out, p.sBar2DLinkData, &p.iBar2DLinkLen);
      PutCharArray(out, p.sBar2DPrint, nullptr);
      break;
    default:
      break;
  }
  out.u8(p.bQuietZone);
  PutBytes(out, p.abBar2DSpare);
}

void WriteDrawParts(LittleEndianWriter& out, const PartsRec& p) {
  out.f64(p.dLineWidth);
  out.i16(p.iRound);
  out.f64(p.dRound);
  out.i16(p.iBackMode);
  out.i32(p.lLineColor);
  out.i32(p.lFillColor);
  out.u8(p.bWidthUnit);
  PutBytes(out, p.abDrawSpare);
}

void WriteOleParts(LittleEndianWriter& out, const PartsRec& p) { PutBytes(out, p.abOleSpare); }

}  // namespace

QByteArray EncodePartRecord(const PartsRec& p) {
  LittleEndianWriter out;
  out.i16(p.iKind);
  for (const double value :
       {p.dPosi_X, p.dPosi_Y, p.dPosi_X2, p.dPosi_Y2, p.dPrevPosi_X, p.dPrevPosi_Y, p.dPrevPosi_X2, p.dPrevPosi_Y2}) {
    out.f64(value);
  }
  WritePartsCommon(out, p);
  switch (p.iKind) {
    case PartKind::kText: WriteTextParts(out, p); break;
    case PartKind::kBarcode: WriteBarcodeParts(out, p); break;
    case PartKind::kImage: WriteImageParts(out, p); break;
    case PartKind::kBar2D: WriteBar2DParts(out, p); break;
    case PartKind::kLine:
    case PartKind::kBox:
    case PartKind::kCircle:
    case 9: WriteDrawParts(out, p); break;
    case PartKind::kOle: WriteOleParts(out, p); break;
    default: break;
  }
  PutBytes(out, p.abSpare);
  return out.bytes();
}

}  // namespace qlt
