#include "core/page_record_file.h"

#include <QBuffer>

#include "core/cp932.h"
#include "core/document.h"
#include "core/little_endian_io.h"
#include "core/record_fields.h"
#include "platform/paper_numbers.h"

namespace qlt {

namespace {

// Documents before this version kept the page block in a form of their own.
constexpr float kFirstWholeRecordVersion = 0.13f;
// Documents from this version on write the page block field by field.
constexpr float kFirstFieldLayoutVersion = 1.28f;

// ---- Layout B

template <int N>
void PutFixed(LittleEndianWriter& out, const FixedText<N>& field) {
  out.raw(FixedAnsiBytes(field.padded(), N));
}

template <int N>
void TakeFixed(LittleEndianReader& in, FixedText<N>& field) {
  field = DecodeCp932(in.raw(N));
}

// ---- Layout C: a text is a counted UTF-16 string, n = -1 when empty.

void PutCounted(LittleEndianWriter& out, const QString& padded) { PutCountedText(out, TrimNull(padded), -1); }

template <int N>
void TakeCounted(LittleEndianReader& in, FixedText<N>& field) {
  field = TakeCountedText(in);
}

// ---- The numbers between the texts, the same in both layouts up to the user paper size.

void PutSizesAndCells(LittleEndianWriter& out, const PageInfo& p) {
  out.i32(p.lPaperSize_W);
  out.i32(p.lPaperSize_H);
  out.i16(p.iLaNum_P);
  out.i16(p.iLaNum_L);
  out.i32(p.lLabelSize_W);
  out.i32(p.lLabelSize_H);
  out.i16(p.iOrientation);
  out.i32(p.lPosition_T);
  out.i32(p.lPosition_L);
  out.i32(p.lPosiSpace_TB);
  out.i32(p.lPosiSpace_LR);
  out.i16(p.iCountMode);
  out.i16(p.iReversal);
  for (const uint8_t flag : {p.bJobChk, p.bJobCnt, p.bOfflineChk, p.bFunction, p.bFunctionNo, p.bLabelPitch,
                             p.bPrintSpeed, p.bPrintDensity, p.bPeelPosi}) {
    out.u8(flag);
  }
  out.i16(p.iLabelPitch);
  out.i16(p.iPrintSpeed);
  out.i16(p.iPrintDensity);
  out.i16(p.iPeelPosi);
  out.u8(p.bPaperSize);
}

void TakeSizesAndCells(LittleEndianReader& in, PageInfo& p) {
  p.lPaperSize_W = in.i32();
  p.lPaperSize_H = in.i32();
  p.iLaNum_P = in.i16();
  p.iLaNum_L = in.i16();
  p.lLabelSize_W = in.i32();
  p.lLabelSize_H = in.i32();
  p.iOrientation = in.i16();
  p.lPosition_T = in.i32();
  p.lPosition_L = in.i32();
  p.lPosiSpace_TB = in.i32();
  p.lPosiSpace_LR = in.i32();
  p.iCountMode = in.i16();
  p.iReversal = in.i16();
  for (uint8_t* flag : {&p.bJobChk, &p.bJobCnt, &p.bOfflineChk, &p.bFunction, &p.bFunctionNo, &p.bLabelPitch,
                        &p.bPrintSpeed, &p.bPrintDensity, &p.bPeelPosi}) {
    *flag = in.u8();
  }
  p.iLabelPitch = in.i16();
  p.iPrintSpeed = in.i16();
  p.iPrintDensity = in.i16();
  p.iPeelPosi = in.i16();
  p.bPaperSize = in.u8();
}

void PutSpare(LittleEndianWriter& out, const PageInfo& p) {
  out.raw(QByteArrayView(reinterpret_cast<const char*>(p.abPageSpare.data()), kPageSpareBytes));
}

void TakeSpare(LittleEndianReader& in, PageInfo& p) {
  const QByteArray spare = in.raw(kPageSpareBytes);
  std::copy(spare.begin(), spare.end(), p.abPageSpare.begin());
}

// The page set-up dialog holds the label counts to 1 to 200 (0 in a record never set up) and
// the label size to 1000 of its unit, inches at most. A record outside these bounds was not
// written by it: read as damaged, it never reaches the drawing of hundreds of millions of cells.
constexpr int16_t kMostLabels = 200;
constexpr int32_t kLargestLabelTwips = 1000 * 1440;

bool WithinDialogBounds(const PageInfo& p) {
  const auto count = [](int16_t n) { return n >= 0 && n <= kMostLabels; };
  const auto size = [](int32_t twips) { return twips >= 0 && twips <= kLargestLabelTwips; };
  return count(p.iLaNum_P) && count(p.iLaNum_L) && size(p.lLabelSize_W) && size(p.lLabelSize_H);
}

std::optional<PageInfo> ReadLayoutB(QIODevice& file) {
  LittleEndianReader in(file);
  PageInfo p;
  TakeFixed(in, p.sPriName);
  TakeFixed(in, p.sPortName);
  p.iDPI = in.i16();
  p.iPaperNo = in.i16();
  TakeFixed(in, p.sPaperName);
  TakeSizesAndCells(in, p);
  p.lUserPaper_W = in.i32();
  p.lUserPaper_H = in.i32();
  TakeSpare(in, p);
  if (!in.ok() || !WithinDialogBounds(p)) return std::nullopt;
  return p;
}

std::optional<PageInfo> ReadLayoutC(QIODevice& file) {
  LittleEndianReader in(file);
  PageInfo p;
  TakeCounted(in, p.sPriName);
  TakeCounted(in, p.sPortName);
  p.iDPI = in.i16();
  p.iPaperNo = in.i16();
  TakeCounted(in, p.sPaperName);
  TakeSizesAndCells(in, p);
  // Height before width, in this layout only.
  p.lUserPaper_H = in.i32();
  p.lUserPaper_W = in.i32();
  TakeSpare(in, p);
  if (!in.ok() || !WithinDialogBounds(p)) return std::nullopt;
  return p;
}

}  // namespace

QByteArray EncodePageLayoutB(const PageInfo& p) {
  LittleEndianWriter out;
  PutFixed(out, p.sPriName);
  PutFixed(out, p.sPortName);
  out.i16(p.iDPI);
  out.i16(p.iPaperNo);
  PutFixed(out, p.sPaperName);
  PutSizesAndCells(out, p);
  out.i32(p.lUserPaper_W);
  out.i32(p.lUserPaper_H);
  PutSpare(out, p);
  return out.bytes();
}

std::optional<PageInfo> DecodePageLayoutB(QByteArrayView bytes) {
  if (bytes.size() < kPageRecordBytes) return std::nullopt;
  QByteArray copy = bytes.first(kPageRecordBytes).toByteArray();
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadLayoutB(buffer);
}

QByteArray EncodePageLayoutC(const PageInfo& p) {
  LittleEndianWriter out;
  PutCounted(out, p.sPriName.padded());
  PutCounted(out, p.sPortName.padded());
  out.i16(p.iDPI);
  out.i16(p.iPaperNo);
  PutCounted(out, p.sPaperName.padded());
  PutSizesAndCells(out, p);
  out.i32(p.lUserPaper_H);
  out.i32(p.lUserPaper_W);
  PutSpare(out, p);
  return out.bytes();
}

PageInfo WithKeptPaperNumber(const PageInfo& page) {
  PageInfo stored = page;
  stored.iPaperNo = KeepPaperNumber(page.iPaperNo);
  return stored;
}

std::optional<PageInfo> ReadPageBlock(QIODevice& file, float version) {
  if (version < kFirstWholeRecordVersion) {
    return std::nullopt;
  }
  return version < kFirstFieldLayoutVersion ? ReadLayoutB(file) : ReadLayoutC(file);
}

bool ReadPageInfo(QIODevice& file, float version, Document& doc) {
  const std::optional<PageInfo> page = ReadPageBlock(file, version);
  if (!page) return false;
  doc.setPageInfo(*page);
  return true;
}

}  // namespace qlt
