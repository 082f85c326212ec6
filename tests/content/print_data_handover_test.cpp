#include <gtest/gtest.h>

#include "content/print_data_handover.h"
#include "core/globals.h"
#include "core/print_data_change.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::AppendPart;
using test::MakePart;

class PrintDataHandover : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    // What the work record held before: kept wherever nothing is copied.
    MultiLineWork.sGs1Ai = u"(99)"_s;
    MultiLineWork.sLine[0] = u"old"_s;
  }
  void TearDown() override { ResetGlobals(); }

  Document doc_;
};

TEST_F(PrintDataHandover, VariableTextArrivesInTheFixedLines) {
  PartsRec part = MakePart(PartKind::kText, u"T"_s, 0, 120, 240, 300, 400);
  part.iRotation = 90;
  part.sFontName = u"Arial"_s;
  part.iDataMode = DataMode::kVariable;
  part.sVarLine[0] = u"first"_s;
  part.sVarLine[1] = u"second"_s;
  part.iVarLen = {5, 6};
  part.iVarCount = 2;
  part.iNumbering = 1;
  part.dNumStart = 3;
  part.sNumMax = u"999"_s;
  AppendPart(doc_, MakePart(PartKind::kLine, u"L"_s));
  const int16_t n = AppendPart(doc_, part);

  GetPrintDataPram(doc_, n, 1);
  const PartsRec& work = MultiLineWork;
  EXPECT_EQ(work.sLine[0], u"first"_s);
  EXPECT_EQ(work.sLine[1], u"second"_s);
  EXPECT_EQ(work.iLineLen[1], 6);
  EXPECT_EQ(work.iLineCount, 2);
  EXPECT_EQ(work.iOrder, n);
  EXPECT_EQ(work.iMultiLine, 1);
  EXPECT_EQ(work.dPosi_X, 120);
  EXPECT_EQ(work.dSize_H, 400);
  EXPECT_EQ(work.iRotation, 90);
  EXPECT_EQ(work.sFontName, u"Arial"_s);
  EXPECT_EQ(work.iNumbering, 1);
  EXPECT_EQ(work.dNumStart, 3);
  EXPECT_EQ(work.sNumMax, u"999"_s);
  EXPECT_EQ(work.sGs1Ai, u"(99)"_s);  // not a GS1 text
}

TEST_F(PrintDataHandover, GsOneTextAndRawBytes) {
  PartsRec part = MakePart(PartKind::kText, u"G"_s);
  part.bGs1 = 1;
  part.sGs1Ai = u"(01)"_s;
  part.sGs1Mask = u"n2+n14"_s;
  part.bGs1Len = 14;
  part.bGs1Opt = 1;
  part.iRawText = 1;
  part.iLineLen[0] = 3;
  part.abRawText = QByteArray("A\rB", 3);
  part.iLineCount = 2;
  AppendPart(doc_, part);

  GetPrintDataPram(doc_, 0, 0);
  const PartsRec& work = MultiLineWork;
  EXPECT_EQ(work.bGs1, 1);
  EXPECT_EQ(work.sGs1Ai, u"(01)"_s);
  EXPECT_EQ(work.sGs1Mask, u"n2+n14"_s);
  EXPECT_EQ(work.bGs1Len, 14);
  EXPECT_EQ(work.bGs1Opt, 1);
  EXPECT_EQ(work.iRawText, 1);
  EXPECT_EQ(work.abRawText, QByteArray("A\rB", 3));
  EXPECT_EQ(work.iLineLen[0], 3);
  EXPECT_EQ(work.iLineCount, 2);
  EXPECT_EQ(work.sLine[0], u"old"_s);  // raw bytes: the lines are not copied
}

TEST_F(PrintDataHandover, BarcodeAnd2DData) {
  PartsRec barcode = MakePart(PartKind::kBarcode, u"B"_s);
  barcode.iDataMode = DataMode::kVariable;
  barcode.sBarData = u"FIXED"_s;
  barcode.iBarDataLen = 5;
  barcode.sBarVarData = u"VAR"_s;
  AppendPart(doc_, barcode);
  PartsRec code2D = MakePart(PartKind::kBar2D, u"Q"_s);
  code2D.iDataMode = DataMode::kVariable;
  code2D.sBar2DData = u"FIXED"_s;
  code2D.sBar2DVarData = u"VARIABLE"_s;
  code2D.iBar2DVarLen = 8;
  AppendPart(doc_, code2D);

  GetPrintDataPram(doc_, 0, 0);
  EXPECT_EQ(MultiLineWork.sLine[0], u"FIXED"_s);  // always the fixed data
  EXPECT_EQ(MultiLineWork.iLineLen[0], 5);
  GetPrintDataPram(doc_, 1, 0);
  EXPECT_EQ(MultiLineWork.sBar2DData, u"VARIABLE"_s);
  EXPECT_EQ(MultiLineWork.iBar2DDataLen, 8);
  EXPECT_EQ(MultiLineWork.iOrder, 1);
}

}  // namespace
}  // namespace qlt
