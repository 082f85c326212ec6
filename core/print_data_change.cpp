#include "core/print_data_change.h"

#include <algorithm>


namespace qlt {

void ChangePrintData(PartsRec& part, const PartsRec& work) {
  switch (part.iKind) {
    case PartKind::kText:
      if (work.iRawText == 0) {
        part.sLine = work.sLine;
        part.iLineLen = work.iLineLen;
      } else {
        // The record holds exactly as many raw bytes as the first line length counts.
        const int length = std::max<int>(work.iLineLen[0], 0);
        part.iLineLen[0] = work.iLineLen[0];
        part.abRawText = work.abRawText.left(length);
        if (part.abRawText.size() < length) part.abRawText.append(length - part.abRawText.size(), '\0');
      }
      part.iLineCount = work.iLineCount;
      break;
    case PartKind::kBarcode:
      part.sBarData = work.sLine[0];
      part.iBarDataLen = work.iLineLen[0];
      break;
    case PartKind::kBar2D:
      part.sBar2DData = work.sBar2DData;
      part.iBar2DDataLen = work.iBar2DDataLen;
      break;
    default:
      break;
  }
}


}  // namespace qlt
