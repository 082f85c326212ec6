#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/bar_types.h"
#include "core/parts_rec.h"

namespace qlt {
namespace {

template <typename Array>
bool AllZero(const Array& values) {
  return std::all_of(values.begin(), values.end(), [](auto v) { return v == 0; });
}

template <typename Array>
bool AllEmpty(const Array& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
}

// A record with something set in every block, as a text part would never have it, so that
// emptying and copying are seen across the whole record.
PartsRec FilledRecord() {
  PartsRec part;
  part.iKind = PartKind::kText;
  part.sDataText = QStringLiteral("ABC");
  part.dPosi_X = 100;
  part.iDataMode = DataMode::kLinked;
  part.sPartsName = QStringLiteral("名前");
  part.iNumbering = 1;
  part.sNumMax = QStringLiteral("999");
  part.sLinkName[99] = QStringLiteral("SRC");
  part.iLinkCopy[0] = 1;
  part.bLinkDecimal[50] = 1;
  part.bDelCharKind[2] = 1;
  part.abSpare1[75] = 7;
  part.sFontName = QStringLiteral("Arial");
  part.iDateItem[49] = 3;
  part.sLine[0] = QStringLiteral("line");
  part.iLineLen[0] = 4;
  part.sVarLine[49] = QStringLiteral("var");
  part.abRawText = QByteArray("ab\rcd");
  part.sGs1Ai = QStringLiteral("01");
  part.abTextSpare[63] = 1;
  part.sImageName = QStringLiteral("x.bmp");
  part.iBarType = BarType::kCode128;
  part.sBarData = QStringLiteral("12345");
  part.iBar2DKind = 5;
  part.sBar2DPrint = QStringLiteral("QR");
  part.dLineWidth = 2.5;
  part.iOleNo = 3;
  part.abSpare[100] = 1;
  return part;
}

TEST(PartsRec, BlankRecordHasEveryBlockEmpty) {
  const PartsRec& b = BlankPartsRec;
  EXPECT_EQ(b.iKind, PartKind::kEmpty);
  EXPECT_EQ(b.iDataMode, DataMode::kFixed);
  EXPECT_EQ(b.dPosi_X2, 0.0);
  EXPECT_EQ(b.dPrevPosi_Y2, 0.0);
  EXPECT_TRUE(b.sPartsName.isEmpty());
  EXPECT_TRUE(b.sNumMax.isEmpty());
  EXPECT_TRUE(AllEmpty(b.sLinkName));
  EXPECT_TRUE(AllZero(b.iLinkCopy) && AllZero(b.iLinkLength) && AllZero(b.bLinkDecimal));
  EXPECT_TRUE(AllZero(b.bDelCharKind) && AllZero(b.abSpare1));
  EXPECT_TRUE(b.sFontName.isEmpty());
  EXPECT_TRUE(AllZero(b.iDateItem) && AllZero(b.iLineLen) && AllZero(b.iVarInLen));
  EXPECT_TRUE(AllEmpty(b.sLine) && AllEmpty(b.sVarLine));
  EXPECT_TRUE(b.abRawText.isEmpty());
  EXPECT_TRUE(AllZero(b.abTextSpare) && AllZero(b.abImageSpare) && AllZero(b.abBarSpare));
  EXPECT_TRUE(b.sBarPrint.isEmpty() && b.sBar2DData.isEmpty());
  EXPECT_TRUE(AllZero(b.abBar2DSpare) && AllZero(b.abDrawSpare) && AllZero(b.abOleSpare));
  EXPECT_TRUE(AllZero(b.abSpare));
  EXPECT_TRUE(PartsRec{} == BlankPartsRec);
}

TEST(PartsRec, AssigningTheBlankRecordEmptiesIt) {
  PartsRec part = FilledRecord();
  ASSERT_FALSE(part == BlankPartsRec);
  part = BlankPartsRec;
  EXPECT_TRUE(part == BlankPartsRec);
  EXPECT_EQ(part.iKind, PartKind::kEmpty);
  EXPECT_TRUE(part.sLinkName[99].isEmpty());
  EXPECT_TRUE(part.abRawText.isEmpty());
  EXPECT_EQ(part.abSpare[100], 0);
}

TEST(PartsRec, CopyIsDeep) {
  const PartsRec original = FilledRecord();
  PartsRec copy = original;
  ASSERT_TRUE(copy == original);

  copy.sLinkName[99][0] = u'X';
  copy.sLine[0].append(u'!');
  copy.abRawText[0] = 'Z';
  copy.iDateItem[49] = 0;
  EXPECT_EQ(original.sLinkName[99], QStringLiteral("SRC"));
  EXPECT_EQ(original.sLine[0], QStringLiteral("line"));
  EXPECT_EQ(original.abRawText, QByteArray("ab\rcd"));
  EXPECT_EQ(original.iDateItem[49], 3);

  // Equality sees a change anywhere, down to the last reserve byte.
  PartsRec other = original;
  other.abSpare[100] = 0;
  EXPECT_FALSE(other == original);
}

TEST(PartsRec, GeometryKeepsRightEdgeAndCopy) {
  PartsRec box;
  box.dPosi_X = 1000;
  box.dPosi_Y = 200;
  box.dSize_W = 500;
  box.dSize_H = 300;
  SetGeometryFromSize(box);
  EXPECT_EQ(box.dPosi_X2, 1500.0);
  EXPECT_EQ(box.dPosi_Y2, 500.0);
  EXPECT_EQ(box.dPrevPosi_X, 1000.0);
  EXPECT_EQ(box.dPrevPosi_Y, 200.0);
  EXPECT_EQ(box.dPrevPosi_X2, 1500.0);
  EXPECT_EQ(box.dPrevPosi_Y2, 500.0);

  // A line drawn up and to the left keeps a signed size, and the size gives its end back.
  PartsRec line;
  line.iKind = PartKind::kLine;
  line.dPosi_X = 1000;
  line.dPosi_Y = 800;
  line.dPosi_X2 = 400;
  line.dPosi_Y2 = 800;
  SetLineGeometryFromEnds(line);
  EXPECT_EQ(line.dSize_W, -600.0);
  EXPECT_EQ(line.dSize_H, 0.0);
  EXPECT_EQ(line.dPrevPosi_X2, 400.0);
  EXPECT_EQ(line.dPrevPosi_Y, 800.0);
  line.dPosi_X = 2000;
  SetGeometryFromSize(line);
  EXPECT_EQ(line.dPosi_X2, 1400.0);
  EXPECT_EQ(line.dPrevPosi_X, 2000.0);
  EXPECT_EQ(line.dPrevPosi_X2, 1400.0);
}

TEST(PartsRec, KindAndModeValues) {
  const int16_t kinds[] = {PartKind::kAbsent, PartKind::kEmpty, PartKind::kText,
                           PartKind::kBarcode, PartKind::kImage, PartKind::kBar2D,
                           PartKind::kLine, PartKind::kBox, PartKind::kCircle, PartKind::kOle};
  const int16_t values[] = {-1, 0, 1, 2, 3, 4, 6, 7, 8, 10};
  EXPECT_TRUE(std::equal(std::begin(kinds), std::end(kinds), std::begin(values)));
  EXPECT_EQ(DataMode::kFixed, 0);
  EXPECT_EQ(DataMode::kVariable, 1);
  EXPECT_EQ(DataMode::kLinked, 2);
}

}  // namespace
}  // namespace qlt
