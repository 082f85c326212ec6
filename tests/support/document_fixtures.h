/*
 * Builds part records and moves them in and out of a Document. FixturePart sets the fields common
 * to every part, adds numbering for text, barcode and 2D parts and link tables for the linked
 * mode, then hands the kind's own block to one of the Fill functions. Each Fill function chooses
 * its data fields by p.iDataMode, so iKind and iDataMode must be set before it is called.
 * RichDocumentParts puts together the whole list, PutParts writes it into a document without an
 * undo step, and PartsOf reads the used part of the document's list back for comparison.
 */
#pragma once
// Documents for the tests of the document file: one part of every kind in every data mode,
// with numbering (the custom alphabet too), links, raw text, date items, GS1 fields, every 2D
// kind and the reserved bytes set, all within what the file keeps, so that a written and read
// back record equals the one written.

#include <QString>
#include <vector>

#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/parts_list.h"
#include "core/parts_rec.h"
#include "tests/support/document_parts.h"

namespace qlt::test {

// Eight kinds; RichDocumentParts makes three parts of each, one per mode 0 to 2, so the list opens
// with 24 parts.
inline constexpr int16_t kFixtureKinds[] = {PartKind::kText,  PartKind::kBarcode, PartKind::kImage,
                                            PartKind::kBar2D, PartKind::kLine,    PartKind::kBox,
                                            PartKind::kCircle, PartKind::kOle};

// The kind block of a text part in the data mode.
inline void FillTextBlock(PartsRec& p, int index) {
  // Even indexes get a Latin font name and odd ones a Japanese name, so both kinds of name are
  // written and read back.
  p.sFontName = index % 2 == 0 ? QStringLiteral("Arial") : QStringLiteral("ＭＳ ゴシック");
  p.iFontStyle = 3;
  p.iFontWidthSet = 1;
  p.dFontSize_X = 10.5;
  p.dFontSize_Y = 12.25;
  p.lFontColor = 0x123456;
  p.lTextSpare = -7;
  p.dCharSpace = 1.5;
  p.dLineSpace = -2.5;
  p.iAlign_LR = 3;
  p.iAlign_UD = 2;
  p.iCheckDigit = 4;
  p.iDotFontDir = 1;
  p.iLinkCheckDigit = 1;
  p.bGs1 = 1;
  p.sGs1Ai = QStringLiteral("(01)");
  p.sGs1Mask = QStringLiteral("N14");
  p.bGs1VarLen = 1;
  p.bGs1Opt = 1;
  p.bGs1Len = 14;
  p.bAutoSize = 1;
  p.abTextSpare[0] = 9;
  p.abTextSpare[63] = 8;
  // Any mode other than the three named here leaves the line fields as they were.
  switch (p.iDataMode) {
    case DataMode::kFixed:
      p.iLineCount = 3;
      p.sLine[0] = QStringLiteral("品名 A");
      p.sLine[1] = QString();
      p.sLine[2] = QStringLiteral("line three ");
      // Each stored length comes from AnsiLength of its own line, so the empty second line gets 0
      // and the lengths agree with the texts.
      for (int i = 0; i < 3; ++i) p.iLineLen[i] = static_cast<int16_t>(AnsiLength(p.sLine[i]));
      break;
    case DataMode::kVariable:
      p.iVarCount = 2;
      p.sVarLine[0] = QStringLiteral("入力");
      p.sVarLine[1] = QStringLiteral("12345");
      p.iVarLen[0] = 10;
      p.iVarLen[1] = 5;
      p.iVarInLen[0] = 4;
      p.iVarInLen[1] = 5;
      break;
    case DataMode::kLinked:
      p.iLinkLineCount = 2;
      p.sLinkText = QStringLiteral("連結\r\nlinked");
      p.sLinkPrint = QStringLiteral("連結");
      p.iLinkPrintLen = 4;
      break;
    default:
      break;
  }
}

inline void FillBarcodeBlock(PartsRec& p, int index) {
  // The barcode type alternates by index, Code128 for even and EAN128 for odd.
  p.iBarType = index % 2 == 0 ? BarType::kCode128 : BarType::kEan128;
  p.iCode128Set = 2;
  p.iCheckOpt = 1;
  p.dGap = 2;
  p.dNarrow = 3;
  p.dRatio = 2.5;
  p.iJanBarH = 1;
  p.dBarHeight = 600.5;
  p.iHumanRead = 1;
  p.sStartCode = QStringLiteral("A");
  p.sStopCode = QStringLiteral("B");
  p.iBearer = 1;
  p.dBarSpare = 0.125;
  p.lBarColor = 0xFF;
  p.sHumanFont = QStringLiteral("Arial");
  p.iHumanWidthSet = 1;
  p.iHumanWidth = 7;
  p.iHumanHeight = 9;
  p.iHumanPosi = 1;
  p.iHumanCheck = 1;
  p.iHumanStartStop = 1;
  p.bHumanAiBracket = 1;
  p.bRssCom = 1;
  p.iRssWidth = 2;
  p.iRssSepHeight = 3;
  p.iRssComHeight = 4;
  p.iRssSegments = 6;
  p.abBarSpare[90] = 5;
  switch (p.iDataMode) {
    case DataMode::kFixed:
      p.sBarData = QStringLiteral("@<FNC1>0104912345678904");
      // As with text lines, the stored length is taken from AnsiLength of the data.
      p.iBarDataLen = static_cast<int16_t>(AnsiLength(p.sBarData));
      break;
    case DataMode::kVariable:
      p.sBarVarData = QStringLiteral("ABC-123");
      p.iBarVarInLen = 7;
      p.iBarVarLen = 7;
      p.sBarPrint = QStringLiteral("ABC-123");
      break;
    case DataMode::kLinked:
      p.sBarLinkData = QStringLiteral("LINK01");
      p.iBarLinkLen = 6;
      p.sBarPrint = QStringLiteral("LINK01");
      break;
    default:
      break;
  }
}

inline void FillBar2DBlock(PartsRec& p, int16_t bar2DKind) {
  p.iBar2DKind = bar2DKind;
  p.iCellSize = 4;
  p.iQrMode = 3;
  p.lBar2DColor = 0x010203;
  // bar2DKind picks the group of fields that gets filled: 0 to 2 set iErrLevel and iQrVersion, 3
  // and 4 the Dm fields, 5 and above the Pdf fields, with iErrLevel 3.
  if (bar2DKind <= 2) {
    p.iErrLevel = 2;
    p.iQrVersion = 5;
  } else if (bar2DKind <= 4) {
    p.iDmSymbol = 1;
    p.iDmFunc = 1;
    p.iDmSel = 7;
    p.lDmSize_C = 24;
    p.lDmSize_R = 24;
  } else {
    p.iErrLevel = 3;
    p.iPdfWidth = 2;
    p.iPdfHeight = 6;
    p.iPdfSizeMode = 1;
    p.iPdfCols = 4;
    p.iPdfRows = 9;
  }
  switch (p.iDataMode) {
    case DataMode::kFixed:
      // The fixed data mixes Japanese, a space and a lone carriage return.
      p.sBar2DData = QStringLiteral("QR データ 1\r2");
      p.iBar2DDataLen = static_cast<int16_t>(AnsiLength(p.sBar2DData));
      break;
    case DataMode::kVariable:
      p.sBar2DVarData = QStringLiteral("var data");
      p.iBar2DVarLen = 20;
      p.sBar2DPrint = QStringLiteral("var data");
      p.iBar2DPrintLen = 8;
      break;
    case DataMode::kLinked:
      p.sBar2DLinkData = QStringLiteral("連結 data");
      p.iBar2DLinkLen = 9;
      p.sBar2DPrint = QStringLiteral("print");
      break;
    default:
      break;
  }
  p.bQuietZone = 1;
  p.abBar2DSpare[99] = 4;
}

// Part `index` of the fixture: kind and data mode as given; a 2D part of `bar2DKind`, or of
// kind index % 7 when it is -1.
inline PartsRec FixturePart(int16_t kind, int16_t mode, int index, int16_t bar2DKind = -1) {
  PartsRec p;
  p.iKind = kind;
  p.iDataMode = mode;
  p.dPosi_X = 100.5 + index;
  p.dPosi_Y = 200.25 * index;
  // Only line parts get a negative width. SetGeometryFromSize is called after the position and
  // size have been set.
  p.dSize_W = kind == PartKind::kLine ? -1440.75 : 1440.75;
  p.dSize_H = 720;
  SetGeometryFromSize(p);
  p.sPartsName = QStringLiteral("部品%1").arg(index);
  p.sComment = QStringLiteral("コメント %1").arg(index);
  // These flags come from the index so that they vary across the list. For index 5: iNoPrint 1,
  // iLock 0 (5 / 2 = 2, 2 % 2 = 0), iFixLength 0, iRotation 90 (5 % 4 = 1).
  p.iNoPrint = static_cast<int16_t>(index % 2);
  p.iLock = static_cast<int16_t>(index / 2 % 2);
  p.iOrder = static_cast<int16_t>(index);
  p.iMultiLine = 1;
  p.iFixLength = static_cast<int16_t>(index % 3 == 0);
  p.iRotation = static_cast<int16_t>(index % 4 * 90);
  p.iNumAutoStart = 1;
  p.sNumMax = QStringLiteral("999999");
  p.sNumReset = QStringLiteral("000001");
  p.bDelChar = 1;
  p.bDelCharKind = {1, 0, 1};
  p.bSpare1 = 7;
  p.abSpare1[0] = 1;
  p.abSpare1[75] = 2;
  p.abSpare[0] = 3;
  p.abSpare[100] = 4;
  p.iLinkSource = static_cast<int16_t>(index % 2);
  // Numbering is filled only for text, barcode and 2D parts. iNumPattern cycles 0 to 3, and only
  // pattern 3 gets the custom alphabet, which holds a Japanese character.
  if (kind == PartKind::kText || kind == PartKind::kBarcode || kind == PartKind::kBar2D) {
    p.iNumbering = 1;
    p.iNumPattern = static_cast<int16_t>(index % 4);
    p.dNumStep = -1;
    p.dNumRepeat = 2;
    p.dNumStart = 3;
    p.dNumLength = 4;
    p.sNumSkip = QStringLiteral("IO");
    p.iNumRestore = 1;
    p.iNumInput = 1;
    if (p.iNumPattern == 3) p.sNumAlphabet = QStringLiteral("ABCDEFあ");
  }
  // Slots 0, 1 and 99 of the link tables are set; every other slot stays as the record started.
  if (mode == DataMode::kLinked) {
    p.sLinkName[0] = QStringLiteral("部品0");
    p.sLinkName[1] = QStringLiteral("部品1");
    p.sLinkName[99] = QStringLiteral("last");
    p.iLinkCopy[0] = 1;
    p.iLinkStart[0] = 2;
    p.iLinkLength[0] = 3;
    p.iLinkLength[99] = -1;
    p.bLinkDecimal[0] = 1;
    p.bLinkDecimal[99] = 1;
  }
  switch (kind) {
    case PartKind::kText: FillTextBlock(p, index); break;
    case PartKind::kBarcode: FillBarcodeBlock(p, index); break;
    // With -1 the 2D kind comes from the index, so index 20 gives kind 20 % 7 = 6.
    case PartKind::kBar2D: FillBar2DBlock(p, bar2DKind >= 0 ? bar2DKind : static_cast<int16_t>(index % 7)); break;
    case PartKind::kImage:
      p.iFileType = 3;
      p.iImageWay = 1;
      p.sImageName = QStringLiteral("写真.jpg");
      p.iImageOpt = 50;
      p.bDispMode = 1;
      p.iImageOpt2 = 300;
      p.abImageSpare[97] = 6;
      break;
    case PartKind::kLine:
    case PartKind::kBox:
    case PartKind::kCircle:
      p.dLineWidth = 2.5;
      p.iRound = 1;
      p.dRound = 144;
      p.iBackMode = 2;
      p.lLineColor = 0xABCDEF;
      p.lFillColor = 0x10;
      p.bWidthUnit = 1;
      p.abDrawSpare[91] = 7;
      break;
    case PartKind::kOle:
      p.abOleSpare[100] = 8;
      break;
    default:
      break;
  }
  return p;
}

// Every kind in every data mode, then a date text, a raw-byte text and the remaining 2D kinds
// with empty data. Image parts are numbered as the reader numbers them.
inline std::vector<PartsRec> RichDocumentParts() {
  std::vector<PartsRec> parts;
  for (const int16_t kind : kFixtureKinds) {
    // Each part's index is the current list size, so the first 24 parts get indexes 0 to 23.
    for (int16_t mode = 0; mode <= 2; ++mode) {
      parts.push_back(FixturePart(kind, mode, static_cast<int>(parts.size())));
    }
  }
  // Takes index 24, and the raw-text part after it takes 25.
  PartsRec date = FixturePart(PartKind::kText, DataMode::kFixed, static_cast<int>(parts.size()));
  date.iDateText = 1;
  date.iDateItem[0] = 4;
  date.iDateItem[1] = 1;
  date.iDateItem[2] = 6;
  date.sLine[1] = QStringLiteral("/");
  date.iLineLen[1] = 1;
  parts.push_back(date);
  PartsRec raw = FixturePart(PartKind::kText, DataMode::kFixed, static_cast<int>(parts.size()));
  raw.iRawText = 1;
  // Holds CR LF and two non-ASCII bytes; the length is the byte count: 7 + 2 + 6 = 15.
  raw.abRawText = QByteArray("first\r\n\x82\xa0second");
  raw.iLineLen[0] = static_cast<int16_t>(raw.abRawText.size());
  parts.push_back(raw);
  // Seven 2D kinds in three modes add 21 parts at indexes 26 to 46, for 47 parts in all.
  for (int16_t kind2D = 0; kind2D <= 6; ++kind2D) {
    for (int16_t mode = 0; mode <= 2; ++mode) {
      PartsRec empty = FixturePart(PartKind::kBar2D, mode, static_cast<int>(parts.size()), kind2D);
      // All four 2D data strings are cleared, so every kind is also written and read in every mode
      // with empty data.
      empty.sBar2DData.clear();
      empty.sBar2DVarData.clear();
      empty.sBar2DLinkData.clear();
      empty.sBar2DPrint.clear();
      parts.push_back(empty);
    }
  }
  // The three image parts (indexes 6, 7 and 8) are numbered 0, 1 and 2 in list order.
  int16_t imageNo = 0;
  for (PartsRec& part : parts) {
    if (part.iKind == PartKind::kImage) part.iImageNo = imageNo++;
  }
  return parts;
}

// The parts become the document's list (the rest of its list blank), as a test builds it: no
// undo step, the changed mark as it was.
inline void PutParts(Document& doc, const std::vector<PartsRec>& parts) {
  // The tables are grown to the part count before the edit.
  GrowPartsTables(doc, static_cast<int>(parts.size()));
  doc.editParts(UndoChoice::kNoStep, [&](PartsEditor& edit) {
    edit.keepChangedMark();
    const PartsCopy records = edit.records();
    // Records past the given parts are set to BlankPartsRec, so nothing from an earlier list is
    // left.
    for (std::size_t n = 0; n < records.size(); ++n) records[n] = n < parts.size() ? parts[n] : BlankPartsRec;
  });
}

// The document's list.
inline std::vector<PartsRec> PartsOf(const Document& doc) {
  const PartList list = doc.partList();
  // Only the first CountParts(list) records are copied, so the blank records after them are not
  // returned.
  return {list.begin(), list.begin() + CountParts(list)};
}

}  // namespace qlt::test
