#pragma once
// One part of a label. A single record type serves every kind of part; each kind uses its own
// block and leaves the blocks of the other kinds empty. The record is a plain value: copying
// copies every string and array, and emptying a record is assigning BlankPartsRec.
//
// Strings. Fields marked "fixed N" are fixed-length texts of N characters in the document
// file (N CP932 bytes there). In memory they hold the plain text, without padding: what
// TrimNull gives of the padded form (cut at the first NUL, trailing blanks dropped, leading
// blanks kept). The writer cuts and pads them to N bytes; a blank record holds them empty,
// which reads the same as N NULs. Byte lengths stored beside texts count CP932 bytes.
//
// Geometry is in twips at 100 %, whatever zoom the document is shown at. The right and bottom edges always equal the
// left and top edges plus the size (a line keeps its end point there and a signed size), and
// the dPrevPosi_* copy follows the four edges whenever the geometry is recomputed: see
// SetGeometryFromSize and SetLineGeometryFromEnds.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/large_buffer.h"

namespace qlt {

// The value of `iKind`. Values 5 and 9 are never given to a part; kinds 6 to 9 use the
// drawing block.
namespace PartKind {
inline constexpr int16_t kAbsent = -1;  // undo and redo only: no part on that side of the step
inline constexpr int16_t kEmpty = 0;    // the first empty record ends a document's list
inline constexpr int16_t kText = 1;     // plain, date or dot-font text
inline constexpr int16_t kBarcode = 2;  // one-dimensional barcode
inline constexpr int16_t kImage = 3;
inline constexpr int16_t kBar2D = 4;  // two-dimensional code
inline constexpr int16_t kLine = 6;
inline constexpr int16_t kBox = 7;
inline constexpr int16_t kCircle = 8;  // circle or ellipse
inline constexpr int16_t kOle = 10;
}  // namespace PartKind

// The value of `iDataMode`. Numbering and date text are switches of their own beside it.
namespace DataMode {
inline constexpr int16_t kFixed = 0;
inline constexpr int16_t kVariable = 1;  // entered at print time
inline constexpr int16_t kLinked = 2;    // joined from other named parts
}  // namespace DataMode

// Entry counts of the record's arrays.
inline constexpr int kLinkEntries = 100;
inline constexpr int kTextLines = 50;
inline constexpr int kDateItems = 50;

// The geometry of a record as its file held it, kept by the reader so that an unchanged
// document is written back to the byte: the ten values (dSize_W, dSize_H, the four edges and
// the four dPrevPosi_*) as stored at `zoom`, and the same ten as brought to 100 %. Never
// written; not part of the record's value.
struct FilePlacement {
  int16_t zoom = 0;  // 0: the record was not read from a file
  std::array<double, 10> stored{};
  std::array<double, 10> full{};
  bool operator==(const FilePlacement&) const { return true; }
};

struct PartsRec {
  // ---- Common (all kinds)
  int16_t iKind = 0;  // PartKind
  QString sDataText;  // current data text, recomputed from the per-kind fields
  QString sSaveData;  // label-1 text of a print run, kept by numbering
  double dPosi_X = 0;   // left edge; a line's start point
  double dPosi_Y = 0;   // top edge; a line's start point
  double dPosi_X2 = 0;  // dPosi_X + dSize_W; a line's end point
  double dPosi_Y2 = 0;  // dPosi_Y + dSize_H; a line's end point
  double dPrevPosi_X = 0;
  double dPrevPosi_Y = 0;
  double dPrevPosi_X2 = 0;
  double dPrevPosi_Y2 = 0;
  int16_t iDataMode = 0;  // DataMode
  QString sPartsName;     // fixed 16
  QString sComment;       // fixed 30

  // ---- Numbering (text, barcode and 2D-code parts)
  int16_t iNumbering = 0;
  int16_t iNumPattern = 0;  // 0 digits, 1 letters, 2 digits and letters, 3 custom alphabet
  double dNumStep = 0;
  double dNumRepeat = 0;
  double dNumStart = 0;   // 1-based position of the number in the data
  double dNumLength = 0;  // characters of the number
  QString sNumSkip;       // fixed 50 in the file
  int16_t iNumRestore = 0;
  int16_t iNumInput = 0;
  int16_t iNumAutoStart = 0;
  QString sNumMax;       // fixed 9
  QString sNumReset;     // fixed 9
  QString sNumAlphabet;  // fixed 50 in the file

  // ---- Link
  int16_t iLinkSource = 0;
  std::array<QString, kLinkEntries> sLinkName{};  // fixed 16 each; empty entries are skipped
  std::array<int16_t, kLinkEntries> iLinkCopy{};
  std::array<int16_t, kLinkEntries> iLinkStart{};
  std::array<int16_t, kLinkEntries> iLinkLength{};
  std::array<uint8_t, kLinkEntries> bLinkDecimal{};

  // ---- State and drawing (all kinds)
  int16_t iNoPrint = 0;
  int16_t iLock = 0;
  int16_t iOrder = 0;
  int16_t iMultiLine = 0;
  int16_t iFixLength = 0;
  int16_t iFileType = 0;  // image parts: 0 bmp, 1 wmf, 2 pcx, 3 jpg, 4 gif
  QString sPicPath;       // fixed 128 in the file; kept as read, written back as it is
  double dSize_W = 0;     // a line: signed dPosi_X2 - dPosi_X
  double dSize_H = 0;     // a line: signed dPosi_Y2 - dPosi_Y
  int16_t iRotation = 0;  // 0, 90, 180 or 270
  int16_t iRedraw = 0;
  uint8_t bDelChar = 0;
  std::array<uint8_t, 3> bDelCharKind{};  // brackets, "-", blank
  uint8_t bSpare1 = 0;
  std::array<uint8_t, 76> abSpare1{};

  // ---- Text (kind 1)
  QString sFontName;
  int16_t iFontStyle = 0;
  int16_t iFontWidthSet = 0;
  double dFontSize_X = 0;
  double dFontSize_Y = 0;
  int32_t lFontColor = 0;
  int32_t lTextSpare = 0;
  double dCharSpace = 0;
  double dLineSpace = 0;
  int16_t iAlign_LR = 0;
  int16_t iAlign_UD = 0;
  int16_t iDateText = 0;
  std::array<int16_t, kDateItems> iDateItem{};  // ended by 0; code 1 takes its literal from sLine
  int16_t iDotFont = 0;
  int16_t iDotFontDir = 0;
  int16_t iLineCount = 0;
  std::array<QString, kTextLines> sLine{};
  std::array<int16_t, kTextLines> iLineLen{};
  int16_t iVarCount = 0;
  std::array<QString, kTextLines> sVarLine{};
  std::array<int16_t, kTextLines> iVarLen{};
  std::array<int16_t, kTextLines> iVarInLen{};
  int16_t iLinkLineCount = 0;
  QString sLinkText;
  QString sLinkPrint;
  int16_t iLinkPrintLen = 0;
  QByteArray abRawText;  // CP932 bytes of the typed text; its count is iLineLen[0]
  int16_t iRawText = 0;
  int16_t iCheckDigit = 0;
  int16_t iLinkCheckDigit = 0;
  uint8_t bGs1 = 0;
  QString sGs1Ai;    // fixed 6
  QString sGs1Mask;  // fixed 16
  uint8_t bGs1VarLen = 0;
  uint8_t bGs1Opt = 0;
  uint8_t bGs1Len = 0;
  uint8_t bAutoSize = 0;
  std::array<uint8_t, 64> abTextSpare{};
  uint8_t bSlantMode = 0;  // set by the reader from the file version

  // ---- Image (kind 3)
  int16_t iImageWay = 0;
  QString sImagePath;  // fixed 128 in the file; kept as read, written back as it is
  QString sImageName;  // fixed 50 in the file
  int16_t iImageOpt = 0;
  int16_t iImageNo = 0;
  uint8_t bDispMode = 0;
  int16_t iImageOpt2 = 0;
  std::array<uint8_t, 98> abImageSpare{};

  // ---- Barcode (kind 2)
  int16_t iBarType = 0;
  int16_t iCheckOpt = 0;
  double dGap = 0;
  double dNarrow = 0;
  double dRatio = 0;
  int16_t iJanBarH = 0;
  double dBarHeight = 0;
  int16_t iHumanRead = 0;
  QString sStartCode;  // fixed 1
  QString sStopCode;   // fixed 1
  int16_t iBearer = 0;
  double dBarSpare = 0;
  int32_t lBarColor = 0;
  int16_t iCode128Set = 0;
  QString sBarData;  // fixed 50 in the file
  int16_t iBarDataLen = 0;
  QString sBarVarData;  // fixed 50 in the file
  int16_t iBarVarInLen = 0;
  int16_t iBarVarLen = 0;
  QString sBarLinkData;  // fixed 50 in the file
  int16_t iBarLinkLen = 0;
  QString sBarPrint;    // fixed 50 in the file
  QString sBarPicData;  // data of the current picture; empty forces a rebuild
  QString sHumanFont;   // fixed 128 in the file
  int16_t iHumanWidthSet = 0;
  int16_t iHumanWidth = 0;
  int16_t iHumanHeight = 0;
  int16_t iHumanPosi = 0;
  int16_t iHumanCheck = 0;
  int16_t iHumanStartStop = 0;
  uint8_t bHumanAiBracket = 0;
  QString sEanHumData;
  uint8_t bRssCom = 0;
  int16_t iRssWidth = 0;
  int16_t iRssSepHeight = 0;
  int16_t iRssComHeight = 0;
  int16_t iRssSegments = 0;
  std::array<uint8_t, 91> abBarSpare{};

  // ---- 2D code (kind 4)
  int16_t iBar2DKind = 0;
  int16_t iCellSize = 0;
  int16_t iQrMode = 0;
  int32_t lBar2DColor = 0;
  int16_t iErrLevel = 0;
  int16_t iQrVersion = 0;
  int16_t iDmSymbol = 0;
  int16_t iDmFunc = 0;
  int16_t iDmSel = 0;
  int32_t lDmSize_C = 0;
  int32_t lDmSize_R = 0;
  int16_t iPdfWidth = 0;
  int16_t iPdfHeight = 0;
  int16_t iPdfSizeMode = 0;
  int16_t iPdfCols = 0;
  int16_t iPdfRows = 0;
  QString sBar2DData;
  int16_t iBar2DDataLen = 0;
  QString sBar2DVarData;
  int16_t iBar2DVarLen = 0;
  int16_t iBar2DPrintLen = 0;
  QString sBar2DLinkData;
  int16_t iBar2DLinkLen = 0;
  QString sBar2DPrint;
  QString sBar2DPicData;  // data of the current picture; empty forces a rebuild
  uint8_t bQuietZone = 0;  // 1 = drawn without its quiet zone
  std::array<uint8_t, 100> abBar2DSpare{};

  // ---- Drawing (kinds 6 to 9)
  double dLineWidth = 0;
  int16_t iRound = 0;
  double dRound = 0;
  int16_t iBackMode = 0;
  int32_t lLineColor = 0;
  int32_t lFillColor = 0;
  uint8_t bWidthUnit = 0;
  std::array<uint8_t, 92> abDrawSpare{};

  // ---- OLE (kind 10)
  QString sOleClass;
  int16_t iOleNo = 0;
  std::array<uint8_t, 101> abOleSpare{};

  // ---- Reserve (all kinds)
  std::array<uint8_t, 101> abSpare{};

  // ---- In memory only, never in the record
  // The bytes of the part's block behind the records (embedded_files.h): the picture file of an
  // image part, the object of an OLE part. Shared, not copied, by copies of the record.
  QByteArray embedded;
  FilePlacement asRead;

  bool operator==(const PartsRec&) const = default;
};

// A document's records, read or grown together: room for a whole document is a large buffer.
using PartRecords = std::vector<PartsRec, LargeBufferAllocator<PartsRec>>;

// The record that is never written: every field empty, kind 0. Made before any code runs.
extern const PartsRec BlankPartsRec;

// dPosi_X2/Y2 := dPosi_X/Y + dSize_W/H (a line's signed size gives its end point), then the
// dPrevPosi_* copy takes the four edges.
void SetGeometryFromSize(PartsRec& part);

// For a line whose end points were set: dSize_W/H := the signed differences of its end points,
// then the dPrevPosi_* copy takes the four values.
void SetLineGeometryFromEnds(PartsRec& part);

}  // namespace qlt
