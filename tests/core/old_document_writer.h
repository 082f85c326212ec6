#pragma once
// Test-only writer of the document layouts of older versions, as the version gates of the
// reader describe them (documents from 0.13 on, whose page record is still read). The junk
// fields of the oldest layouts are written with non-zero values so that a reader that fails to
// skip them is caught.

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/bar_types.h"
#include "core/document_version.h"
#include "core/little_endian_io.h"
#include "core/page_info.h"
#include "core/page_record_file.h"
#include "core/parts_rec.h"
#include "core/record_fields.h"

namespace qlt::test {

class OldDocumentWriter {
 public:
  explicit OldDocumentWriter(float version) : v_(version) {}

  QByteArray document(const QString& versionText, int16_t zoom, const QString& comment, const PageInfo& page,
                      const std::vector<PartsRec>& parts) {
    out_ = LittleEndianWriter();
    out_.i16(static_cast<int16_t>(parts.size()) - 1);
    PutFixedText(out_, versionText, kVersionTextBytes);
    out_.i16(zoom);
    if (v_ >= VersionGate::kDocComment) PutFixedText(out_, comment, 40);
    out_.raw(v_ < VersionGate::kCountedTexts ? EncodePageLayoutB(page) : EncodePageLayoutC(page));
    for (const PartsRec& part : parts) record(part);
    return out_.bytes();
  }

 private:
  template <std::size_t N>
  void bytes(const std::array<uint8_t, N>& values) {
    out_.raw(QByteArrayView(reinterpret_cast<const char*>(values.data()), N));
  }
  template <std::size_t N>
  void int16s(const std::array<int16_t, N>& values, std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) out_.i16(values[i]);
  }
  void junk(int n) { out_.raw(QByteArray(n, '\x5A')); }

  void numbering(const PartsRec& p) {
    out_.i16(p.iNumbering);
    out_.i16(p.iNumPattern);
    for (const double value : {p.dNumStep, p.dNumRepeat, p.dNumStart, p.dNumLength}) out_.f64(value);
    PutFixedText(out_, p.sNumSkip, 50);
    out_.i16(p.iNumRestore);
    out_.i16(p.iNumInput);
  }

  void links(const PartsRec& p, int entries) {
    for (int i = 0; i < entries; ++i) PutFixedText(out_, p.sLinkName[static_cast<std::size_t>(i)], 16);
    int16s(p.iLinkCopy, static_cast<std::size_t>(entries));
    int16s(p.iLinkStart, static_cast<std::size_t>(entries));
    int16s(p.iLinkLength, static_cast<std::size_t>(entries));
  }

  void common(const PartsRec& p) {
    out_.i16(p.iDataMode);
    PutFixedText(out_, p.sPartsName, 16);
    if (v_ >= VersionGate::kPartComment) PutFixedText(out_, p.sComment, 30);
    if (v_ < VersionGate::kLinkEntries) {
      numbering(p);
      out_.i16(p.iLinkSource);
      links(p, 10);
      junk(2 * 2 * 10);
      junk(2 + 2 + 128 + 50 + 50 + 2 + 50 + 50 + 2 + 2);
    } else if (v_ < VersionGate::kPartComment) {
      if (p.iKind == PartKind::kText || p.iKind == PartKind::kBarcode || p.iKind == PartKind::kBar2D) {
        numbering(p);
        out_.i16(p.iLinkSource);
        links(p, 100);
      }
    } else {
      out_.i16(p.iNumbering);
      if (p.iNumbering == 1) {
        out_.i16(p.iNumPattern);
        for (const double value : {p.dNumStep, p.dNumRepeat, p.dNumStart, p.dNumLength}) out_.f64(value);
        PutFixedText(out_, p.sNumSkip, 50);
        out_.i16(p.iNumRestore);
        out_.i16(p.iNumInput);
        if (v_ >= VersionGate::kNumAlphabet && p.iNumPattern == 3) PutFixedText(out_, p.sNumAlphabet, 50);
      }
      out_.i16(p.iLinkSource);
      if (p.iDataMode == DataMode::kLinked) {
        links(p, 100);
        if (v_ >= VersionGate::kNumAlphabet) bytes(p.bLinkDecimal);
      }
    }
    for (const int16_t value : {p.iNoPrint, p.iLock, p.iOrder, p.iMultiLine, p.iFixLength, p.iFileType}) {
      out_.i16(value);
    }
    junk(128);  // picture path
    out_.f64(p.dSize_W);
    out_.f64(p.dSize_H);
    out_.i16(p.iRotation);
    out_.i16(p.iNumAutoStart);
    PutFixedText(out_, p.sNumMax, 9);
    PutFixedText(out_, p.sNumReset, 9);
    out_.u8(p.bDelChar);
    bytes(p.bDelCharKind);
    out_.u8(p.bSpare1);
    bytes(p.abSpare1);
  }

  void oldLine(const QString& text, int16_t length) {
    PutFixedText(out_, text, 100);
    out_.i16(length);
  }

  void text(const PartsRec& p) {
    const bool counted = v_ >= VersionGate::kCountedTexts;
    if (counted) {
      PutCountedText(out_, p.sFontName, -1);
    } else {
      PutFixedText(out_, QStringLiteral("  ") + p.sFontName, 128);  // leading blanks are trimmed
    }
    out_.i16(p.iFontStyle);
    out_.i16(p.iFontWidthSet);
    for (const double value : {p.dFontSize_X, p.dFontSize_Y}) out_.f64(value);
    out_.i32(p.lFontColor);
    out_.i32(p.lTextSpare);
    for (const double value : {p.dCharSpace, p.dLineSpace}) out_.f64(value);
    for (const int16_t value : {p.iAlign_LR, p.iAlign_UD, p.iDateText}) out_.i16(value);
    if (p.iDateText == 1) int16s(p.iDateItem);
    if (p.iDataMode == DataMode::kFixed) {
      out_.i16(p.iLineCount);
      for (int i = 0; i < p.iLineCount; ++i) {
        if (counted) {
          PutCountedText(out_, p.sLine[i], 0);
          out_.i16(p.iLineLen[i]);
        } else {
          oldLine(p.sLine[i], p.iLineLen[i]);
        }
      }
    } else if (p.iDataMode == DataMode::kVariable) {
      out_.i16(p.iVarCount);
      for (int i = 0; i < p.iVarCount; ++i) {
        if (counted) {
          PutCountedText(out_, p.sVarLine[i], 0);
        } else {
          PutFixedText(out_, p.sVarLine[i], 100);
        }
        out_.i16(p.iVarLen[i]);
        out_.i16(p.iVarInLen[i]);
      }
    } else if (p.iDataMode == DataMode::kLinked) {
      out_.i16(p.iLinkLineCount);
      if (counted) {
        PutCountedText(out_, p.sLinkText, 0);
        PutCountedText(out_, p.sLinkPrint, 0);
      } else {
        PutFixedText(out_, p.sLinkText, 100);
        PutFixedText(out_, p.sLinkPrint, 100);
      }
      out_.i16(p.iLinkPrintLen);
    }
    out_.i16(0);  // no raw text
    for (const int16_t value : {p.iCheckDigit, p.iDotFont, p.iDotFontDir, p.iLinkCheckDigit}) out_.i16(value);
    out_.u8(p.bGs1);
    PutFixedText(out_, p.sGs1Ai, 6);
    PutFixedText(out_, p.sGs1Mask, 16);
    for (const uint8_t value : {p.bGs1VarLen, p.bGs1Opt, p.bGs1Len, p.bAutoSize}) out_.u8(value);
    bytes(p.abTextSpare);
  }

  void barcode(const PartsRec& p) {
    out_.i16(p.iBarType);
    out_.i16(p.iCheckOpt);
    for (const double value : {p.dGap, p.dNarrow, p.dRatio}) out_.f64(value);
    out_.i16(p.iJanBarH);
    out_.f64(p.dBarHeight);
    out_.i16(p.iHumanRead);
    PutFixedText(out_, p.sStartCode, 1);
    PutFixedText(out_, p.sStopCode, 1);
    out_.i16(p.iBearer);
    out_.f64(p.dBarSpare);
    out_.i32(p.lBarColor);
    if (p.iBarType == BarType::kCode128 || (p.iBarType == BarType::kEan128 && v_ >= VersionGate::kCode128Set)) {
      out_.i16(p.iCode128Set);
    }
    if (p.iHumanRead == 1 && v_ > VersionGate::kDocComment) {
      PutFixedText(out_, p.sHumanFont, 128);
      for (const int16_t value :
           {p.iHumanWidthSet, p.iHumanWidth, p.iHumanHeight, p.iHumanPosi, p.iHumanCheck, p.iHumanStartStop}) {
        out_.i16(value);
      }
    }
    // Fixed data only in these fixtures.
    PutFixedText(out_, p.sBarData, 50);
    out_.i16(p.iBarDataLen);
    out_.u8(p.bHumanAiBracket);
    out_.u8(p.bRssCom);
    for (const int16_t value : {p.iRssWidth, p.iRssSepHeight, p.iRssComHeight, p.iRssSegments}) out_.i16(value);
    bytes(p.abBarSpare);
  }

  void drawing(const PartsRec& p) {
    out_.f64(p.dLineWidth);
    out_.i16(p.iRound);
    out_.f64(p.dRound);
    out_.i16(p.iBackMode);
    out_.i32(p.lLineColor);
    out_.i32(p.lFillColor);
    out_.u8(p.bWidthUnit);
    bytes(p.abDrawSpare);
  }

  void record(const PartsRec& p) {
    out_.i16(p.iKind);
    for (const double value : {p.dPosi_X, p.dPosi_Y, p.dPosi_X2, p.dPosi_Y2, p.dPrevPosi_X, p.dPrevPosi_Y,
                               p.dPrevPosi_X2, p.dPrevPosi_Y2}) {
      out_.f64(value);
    }
    common(p);
    if (p.iKind == PartKind::kText) text(p);
    if (p.iKind == PartKind::kBarcode) barcode(p);
    if (p.iKind >= PartKind::kLine && p.iKind <= 9) drawing(p);
    bytes(p.abSpare);
  }

  float v_;
  LittleEndianWriter out_;
};

}  // namespace qlt::test
