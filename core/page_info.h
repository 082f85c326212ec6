#pragma once
// The page set-up of one document: its printer and paper, the label cells of a printed page
// and where they lie, how a run is counted, the checks before printing and the settings sent
// to the maker's label printers. Lengths are in twips. Each document holds its own
// (Document::pageInfo()).

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/fixed_length_text.h"
#include "core/globals.h"

namespace qlt {

class Document;

// Bytes of the whole record in a page-setting file and in documents of 0.13 to 1.27.
inline constexpr int kPageRecordBytes = 305;
inline constexpr int kPageSpareBytes = 73;

struct PageInfo {
  FixedText<64> sPriName;   // printer device name
  FixedText<64> sPortName;  // printer port
  int16_t iDPI = 0;         // horizontal resolution of the printer
  int16_t iPaperNo = 0;     // Windows paper number; 256 = user size
  FixedText<32> sPaperName;
  int32_t lPaperSize_W = 0;  // the printer's page with this paper
  int32_t lPaperSize_H = 0;
  int16_t iLaNum_P = 0;  // label cells down a page (rows)
  int16_t iLaNum_L = 0;  // label cells across a page (columns)
  int32_t lLabelSize_W = 0;
  int32_t lLabelSize_H = 0;
  int16_t iOrientation = 0;  // 1 portrait, 2 landscape
  int32_t lPosition_T = 0;   // top of the first row of cells
  int32_t lPosition_L = 0;   // left of the first column of cells
  int32_t lPosiSpace_TB = 0;  // gap between rows
  int32_t lPosiSpace_LR = 0;  // gap between columns
  int16_t iCountMode = 0;     // 0 a run counts pages, 1 labels
  int16_t iReversal = 0;      // 1 = print the label turned by 180 degrees
  uint8_t bJobChk = 0;        // 1 = refuse when the queue holds bJobCnt jobs or more
  uint8_t bJobCnt = 0;        // 1 to 99
  uint8_t bOfflineChk = 0;    // 1 = refuse when the printer is off line
  uint8_t bFunction = 0;      // 1 = printer-model functions on
  uint8_t bFunctionNo = 0;    // 0, the maker's label printers
  uint8_t bLabelPitch = 0;    // 1 = send the label pitch
  uint8_t bPrintSpeed = 0;    // 1 = send the print speed
  uint8_t bPrintDensity = 0;  // 1 = send the print density
  uint8_t bPeelPosi = 0;      // 1 = send the peel position
  int16_t iLabelPitch = 0;    // twips
  int16_t iPrintSpeed = 0;    // slider values
  int16_t iPrintDensity = 0;
  int16_t iPeelPosi = 0;
  uint8_t bPaperSize = 0;  // 1 = the user paper size below is set (paper 256)
  int32_t lUserPaper_W = 0;
  int32_t lUserPaper_H = 0;
  std::array<uint8_t, kPageSpareBytes> abPageSpare{};  // carried unchanged through every file

  bool operator==(const PageInfo&) const = default;
};

// Every byte of the document's record to zero: numbers 0, texts all NUL.
void ClearPageInfo(Document& doc);

// The defaults of a new page record into the document: the
// printer and paper given, one label of the size of the settings (100 x 50 mm when missing), the
// printer-model values of the settings, portrait, no offsets or gaps, job limit 1. Fields not
// named keep their values.
void InitPageInfo(Document& doc, const QString& printerName, int16_t paperNo);

}  // namespace qlt
