/*
 * Copies a document part's settings into the program-wide MultiLineWork record before the data
 * editor opens. The copy writes over what the record already holds, so any field not copied for
 * the part's kind or mode keeps its earlier value unless the record was emptied first. A static
 * ResetWithGlobals object is built with a function that sets the record back to a default
 * PartsRec.
 */
#include "content/print_data_handover.h"

#include "core/document.h"
#include "platform/reset_with_globals.h"

namespace qlt {

namespace {

void ResetMultiLineWork() { MultiLineWork = PartsRec{}; }
const ResetWithGlobals kResetMultiLineWork(&ResetMultiLineWork);

}  // namespace


void GetPrintDataPram(const Document& doc, int16_t n, int16_t multiLine) {
  const PartsRec& part = doc.part(n);
  PartsRec& work = MultiLineWork;
  work.dPosi_X = part.dPosi_X;
  work.dPosi_Y = part.dPosi_Y;
  work.dSize_W = part.dSize_W;
  work.dSize_H = part.dSize_H;
  work.iRotation = part.iRotation;
  work.sFontName = part.sFontName;
  work.iRawText = part.iRawText;
  work.iNumbering = part.iNumbering;
  work.iNumAutoStart = part.iNumAutoStart;
  work.iNumPattern = part.iNumPattern;
  work.iNumInput = part.iNumInput;
  work.dNumStart = part.dNumStart;
  work.dNumLength = part.dNumLength;
  work.sNumMax = part.sNumMax;
  work.sNumReset = part.sNumReset;
  work.sNumSkip = part.sNumSkip;
  work.iOrder = n;
  work.iMultiLine = multiLine;

  switch (part.iKind) {
    case PartKind::kText:
      work.iDotFont = part.iDotFont;
      if (part.bGs1 == 1) {
        work.bGs1 = 1;
        work.bAutoSize = part.bAutoSize;
        work.bGs1Opt = part.bGs1Opt;
        work.bGs1VarLen = part.bGs1VarLen;
        work.bGs1Len = part.bGs1Len;
        work.sGs1Ai = part.sGs1Ai;
        work.sGs1Mask = part.sGs1Mask;
      }
      // Variable lines land in the fixed-line fields, so the editor edits one set of lines
      // whatever the mode. Linked text copies no lines at all.
      if (part.iDataMode == DataMode::kVariable) {
        work.sLine = part.sVarLine;
        work.iLineLen = part.iVarLen;
        work.iLineCount = part.iVarCount;
      } else if (part.iDataMode == DataMode::kFixed) {
        // Raw-byte text copies only the first line's length and the byte buffer; sLine is left as
        // the record held it.
        if (part.iRawText == 0) {
          work.sLine = part.sLine;
          work.iLineLen = part.iLineLen;
        } else {
          work.iLineLen[0] = part.iLineLen[0];
          work.abRawText = part.abRawText;
        }
        work.iLineCount = part.iLineCount;
      }
      break;
    case PartKind::kBarcode:
      work.sLine[0] = part.sBarData;
      work.iLineLen[0] = part.iBarDataLen;
      break;
    case PartKind::kBar2D:
      // Variable 2D data goes into the fixed 2D fields; linked 2D data copies nothing.
      if (part.iDataMode == DataMode::kFixed) {
        work.sBar2DData = part.sBar2DData;
        work.iBar2DDataLen = part.iBar2DDataLen;
      } else if (part.iDataMode == DataMode::kVariable) {
        work.sBar2DData = part.sBar2DVarData;
        work.iBar2DDataLen = part.iBar2DVarLen;
      }
      break;
    default:
      break;
  }
}

}  // namespace qlt
