#include <gtest/gtest.h>

#include "content/parts_text.h"
#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/globals.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"
#include "tests/support/document_parts.h"
#include "tests/support/fixed_date_clock.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using namespace PartsTextPurpose;
using test::AppendPart;
using test::MakePart;

struct TextAnswer {
  QString text = u"(kept)"_s;
  int16_t byteLength = -7;
  int16_t lineCount = -7;
  bool operator==(const TextAnswer&) const = default;
};

TextAnswer Ask(const Document& doc, int16_t n, int16_t purpose, int16_t line = 0) {
  TextAnswer answer;
  GetPartsText(doc.partList(), n, answer.text, answer.byteLength, answer.lineCount, purpose, line);
  return answer;
}

class PartsTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitQrCapTable();
    InitCtrlCodeTable();
  }
  void TearDown() override { ResetGlobals(); }

  Document doc_;

  static PartsRec DateText(const QString& name) {
    PartsRec part = MakePart(PartKind::kText, name);
    part.iDateText = 1;
    part.iDateItem[0] = 4;  // four-digit year
    part.iDateItem[1] = 1;  // literal
    part.sLine[1] = u"年"_s;
    return part;
  }
};

TEST_F(PartsTextTest, TextByDataModeAndPurpose) {
  const test::FixedDateClock clock(QDateTime(QDate(2024, 6, 11), QTime(9, 5)));
  AppendPart(doc_, DateText(u"D0"_s));
  AppendPart(doc_, DateText(u"D1"_s));

  PartsRec variable = MakePart(PartKind::kText, u"QTY"_s);
  variable.iDataMode = DataMode::kVariable;
  variable.sVarLine[0] = u"12"_s;
  variable.sVarLine[1] = u"34"_s;
  variable.iVarLen = {5, 6};
  variable.iVarCount = 2;
  const int16_t varNo = AppendPart(doc_, variable);

  PartsRec linked = MakePart(PartKind::kText, u"L"_s);
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkText = u"AB+QTY"_s;
  linked.sLinkPrint = u"AB12"_s;
  linked.iLinkPrintLen = 6;
  linked.iLinkLineCount = 1;
  const int16_t linkNo = AppendPart(doc_, linked);

  PartsRec fixed = MakePart(PartKind::kText, u"F"_s);
  fixed.sLine[2] = u"third"_s;
  fixed.iLineLen[2] = 5;
  fixed.iLineCount = 3;
  const int16_t fixedNo = AppendPart(doc_, fixed);

  EXPECT_EQ(Ask(doc_, 0, kView), (TextAnswer{u"Date0"_s, 5, 1}));
  EXPECT_EQ(Ask(doc_, 1, kViewLinkedPrint), (TextAnswer{u"Date1"_s, 5, 1}));
  EXPECT_EQ(Ask(doc_, 0, kPrint), (TextAnswer{u"2024年"_s, 6, 1}));
  EXPECT_EQ(Ask(doc_, varNo, kView, 1), (TextAnswer{u"QTY"_s, 6, 2}));  // its name, with the data's count
  EXPECT_EQ(Ask(doc_, varNo, kPrint, 1), (TextAnswer{u"34"_s, 6, 2}));
  EXPECT_EQ(Ask(doc_, linkNo, kView), (TextAnswer{u"AB+QTY"_s, 6, 1}));
  EXPECT_EQ(Ask(doc_, linkNo, kPrint), (TextAnswer{u"AB12"_s, 6, 1}));
  EXPECT_EQ(Ask(doc_, linkNo, kViewLinkedPrint), (TextAnswer{u"AB12"_s, 6, 1}));
  EXPECT_EQ(Ask(doc_, fixedNo, kView, 2), (TextAnswer{u"third"_s, 5, 3}));
  EXPECT_EQ(Ask(doc_, fixedNo, kView, 50), TextAnswer{});  // no such line
}

TEST_F(PartsTextTest, BarcodeAnd2DDataKeepTheLineCount) {
  PartsRec barcode = MakePart(PartKind::kBarcode, u"B"_s);
  barcode.sBarData = u"ABC"_s + QChar(0) + QChar(0);
  barcode.iBarDataLen = 3;
  const int16_t barNo = AppendPart(doc_, barcode);
  PartsRec code2D = MakePart(PartKind::kBar2D, u"Q"_s);
  code2D.iDataMode = DataMode::kVariable;
  code2D.sBar2DVarData = u"xyz  "_s;
  code2D.iBar2DVarLen = 9;
  const int16_t qrNo = AppendPart(doc_, code2D);
  PartsRec odd = MakePart(PartKind::kBarcode, u"O"_s);
  odd.iDataMode = 3;
  const int16_t oddNo = AppendPart(doc_, odd);

  EXPECT_EQ(Ask(doc_, barNo, kView), (TextAnswer{u"ABC"_s, 3, -7}));
  EXPECT_EQ(Ask(doc_, qrNo, kPrint), (TextAnswer{u"xyz"_s, 9, -7}));
  EXPECT_EQ(Ask(doc_, oddNo, kPrint), TextAnswer{});
}

TEST_F(PartsTextTest, RefreshKeepsPartsWithoutData) {
  PartsRec image = MakePart(PartKind::kImage, u"I"_s);
  image.sDataText = u"picture"_s;
  const int16_t imageNo = AppendPart(doc_, image);
  PartsRec barcode = MakePart(PartKind::kBarcode, u"B"_s);
  barcode.iDataMode = DataMode::kVariable;
  barcode.sBarVarData = u"0042"_s;
  const int16_t barNo = AppendPart(doc_, barcode);

  TextAnswer answer;
  GetPartsText(doc_.partList(), imageNo, answer.text, answer.byteLength, answer.lineCount, kPrint, 0);
  EXPECT_EQ(answer, TextAnswer{});
  RefreshPartsText(doc_);
  EXPECT_EQ(doc_.part(imageNo).sDataText, u"picture"_s);
  EXPECT_EQ(doc_.part(barNo).sDataText, u"0042"_s);
}

TEST_F(PartsTextTest, MaxDataLength) {
  const auto barcode = [](int16_t type, int16_t mode, int16_t varInLen = 0, uint8_t composite = 0) {
    PartsRec part = MakePart(PartKind::kBarcode, {});
    part.iBarType = type;
    part.iDataMode = mode;
    part.iBarVarInLen = varInLen;
    part.bRssCom = composite;
    return part;
  };
  const auto gs1 = [](const QString& ai, uint8_t length, uint8_t autoCheck) {
    PartsRec part = MakePart(PartKind::kText, {});
    part.bGs1 = 1;
    part.sGs1Ai = ai;
    part.bGs1Len = length;
    part.bGs1Opt = autoCheck;
    return part;
  };
  const auto code2D = [](int16_t kind, int16_t mode, int16_t varLen = 0) {
    PartsRec part = MakePart(PartKind::kBar2D, {});
    part.iBar2DKind = kind;
    part.iDataMode = mode;
    part.iBar2DVarLen = varLen;
    part.iQrMode = 3;  // byte
    part.iQrVersion = 0;
    return part;
  };
  PartsRec variableText = MakePart(PartKind::kText, {});
  variableText.iDataMode = DataMode::kVariable;
  variableText.iVarLen[0] = 8;

  struct Case {
    PartsRec part;
    int16_t expected;
  };
  const Case cases[] = {
      {barcode(BarType::kCode128, DataMode::kVariable, 20), 20},
      {barcode(BarType::kCode128, DataMode::kFixed), kStoredBarDataBytes},  // 250 would not fit the stored field
      {barcode(BarType::kCode128, DataMode::kLinked), 250},
      {barcode(BarType::kJan13, DataMode::kFixed), 13},          // the whole number, check digit too
      {barcode(BarType::kUpcE, DataMode::kVariable, 30), 8},     // with number system and check digit
      {barcode(BarType::kDataBarOmni, DataMode::kFixed), 13},
      {barcode(BarType::kDataBarOmni, DataMode::kFixed, 0, 1), kStoredBarDataBytes},
      {barcode(BarType::kDataBarExpanded, DataMode::kLinked), 70},
      {barcode(BarType::kCode39, DataMode::kVariable, 0), kStoredBarDataBytes},  // 0 would read as no limit
      {gs1(u"(01)"_s, 14, 1), 13},
      {gs1(u"(01)"_s, 14, 0), 14},
      {gs1(u"(10)"_s, 20, 1), 20},
      {variableText, 8},
      {MakePart(PartKind::kText, {}), 0},
      {code2D(1, DataMode::kFixed), 2953},  // byte mode: version 40 at level L, whatever the version
      {code2D(3, DataMode::kVariable, 100), 100},
      {code2D(5, DataMode::kFixed), 1000},
      {code2D(9, DataMode::kFixed), 0},
      {MakePart(PartKind::kLine, {}), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    test::EditPart(doc_, 0, [&](PartsRec& p) { p = cases[i].part; });
    EXPECT_EQ(GetMaxDataLen(doc_, 0), cases[i].expected) << "case " << i;
  }
}

TEST_F(PartsTextTest, KeyFilterUsesTheCodeSetAtTheCaret) {
  PartsRec code128 = MakePart(PartKind::kBarcode, u"B"_s);
  code128.iBarType = BarType::kCode128;
  code128.iCode128Set = 1;  // B
  AppendPart(doc_, code128);
  const QString typed = u"@<C>12"_s;
  const int16_t lowerX = u'x';
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, lowerX, typed, 6), -1);  // set C
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, lowerX, typed, 4), -1);  // right behind the escape
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, lowerX, typed, 3), 0);   // inside it: the part's set B
  // Set C carries digits: letters only as the next character of an escape it can hold.
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, u'A', typed, 6), -1);
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, u'@', typed, 6), 0);
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, u'F', u"@<C>12@<"_s, 8), 0);   // @<FNC1>
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, u'D', u"@<C>12@<"_s, 8), -1);  // no escape of set C
  EXPECT_EQ(IsPartsKeyRejected(doc_, 0, u'>', u"@<C>12@<B"_s, 9), 0);

  PartsRec text = MakePart(PartKind::kText, u"T"_s);
  text.sFontName = u"Arial"_s;
  AppendPart(doc_, text);
  const int16_t kanji = *AnsiCode(u'漢');
  EXPECT_EQ(IsPartsKeyRejected(doc_, 1, kanji, {}, 0), -1);
  test::EditPart(doc_, 1, [&](PartsRec& p) { p.sFontName = u"ＭＳ ゴシック"_s; });
  EXPECT_EQ(IsPartsKeyRejected(doc_, 1, kanji, {}, 0), 0);
}

}  // namespace
}  // namespace qlt
