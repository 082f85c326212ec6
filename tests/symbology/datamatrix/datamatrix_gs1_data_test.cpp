// GS1 DataMatrix data as a part holds it: held to the one check of GS1 data (an FNC1 that begins
// it is the symbol's own, a last one separates nothing, "~1" is FNC1 and any other "~" a character
// GS1 data cannot hold), and what it takes made into a GS1 DataMatrix that reads back as exactly those
// element strings.

#include <gtest/gtest.h>

#include <vector>

#include "core/globals.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/datamatrix/datamatrix_library.h"
#include "symbology/symbol_data_bytes.h"
#include "tests/symbology/matrix/symbol_pictures.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

struct Row {
  QString data;
  QString reason;            // the beginning of why it is refused; empty: taken
  QByteArray elements = {};  // what the symbol carries when it is taken
};

class DataMatrixGs1Data : public testing::Test {
 protected:
  void SetUp() override { LangFlag = 1; }
  void TearDown() override { LangFlag = 0; }
};

TEST_F(DataMatrixGs1Data, IsHeldToTheOneCheckAndReadsBackAsExactlyItsElementStrings) {
  const Row rows[] = {
      // 1 to 6: taken, with FNC1 at the start taken once, between fields, and at the end left out.
      {u"0377683890162236"_s, {}, "0377683890162236"},
      {u"0104912345678904" "10LOT42@<FNC1>2112345"_s, {}, "010491234567890410LOT42\x1D" "2112345"},
      {u"@<FNC1>0104912345678904" "10LOT42"_s, {}, "010491234567890410LOT42"},
      {u"0104912345678904" "10LOT42@<FNC1>"_s, {}, "010491234567890410LOT42"},
      {u"0104912345678904" "3103000123"_s, {}, "01049123456789043103000123"},
      {u"0104912345678904" "10S@<FNC1>235ABC"_s, {}, "010491234567890410S\x1D" "235ABC"},
      // 7 to 9: "~1" is FNC1, as stored documents hold it, at the start and between fields; a
      // variant with no item is carried as it stands (the label's pairing warns of it).
      {u"10AB~121XYZ"_s, {}, "10AB\x1D" "21XYZ"},
      {u"~10104912345678904" "10AB~121XYZ"_s, {}, "010491234567890410AB\x1D" "21XYZ"},
      {u"2050"_s, {}, "2050"},
      // 10 to 18: refused with words; (235) must come last, for the library writes no FNC1 after it.
      {u"10AB~2"_s, u"(10): \"~\" is not a character GS1 data can hold"_s},
      {u"0104912345678904" "235AB~110S"_s, u"(235) must come last"_s},
      {u"0104912345678905"_s, u"(01): the check digit should be 4, not 5"_s},
      {u"@<FNC1>@<FNC1>0104912345678904"_s, u"the data begins with @<FNC1> twice"_s},
      {u"0104912345678904" "10A@<FNC1>@<FNC1>21B"_s, u"the @<FNC1> after (10) separates nothing"_s},
      {u"0104912345678904" "10A@<GS>21B"_s, u"the \"@\" at character 20: GS1 DataMatrix data holds no escape"_s},
      {u"ABC"_s, u"\"ABC\" does not begin with an application identifier"_s},
      {u"0104912345678904" "235ABC@<FNC1>10S"_s, u"(235) must come last"_s},
  };
  std::vector<QImage> pictures;
  std::vector<QByteArray> expected;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ": " << row.data.toStdString());
    const std::optional<Gs1Fault> fault = FindDataMatrixGs1Fault(row.data);
    const std::optional<QString> elements = DataMatrixElementStrings(row.data);
    if (!row.reason.isEmpty()) {
      ASSERT_TRUE(fault.has_value());
      EXPECT_TRUE(fault->reason.startsWith(row.reason)) << fault->reason.toStdString();
      EXPECT_FALSE(elements.has_value());
      continue;
    }
    EXPECT_FALSE(fault.has_value()) << fault->reason.toStdString();
    ASSERT_TRUE(elements.has_value());
    const std::optional<ModuleMatrix> symbol = DataMatrixSymbol(*SymbolDataBytes(*elements), 0, 0, MatrixData::kGs1);
    ASSERT_TRUE(symbol.has_value());
    pictures.push_back(test::Picture(*symbol, 3));
    expected.push_back(row.elements);
  }
  const auto read = test::ReadWithZxingWasm(pictures);
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(expected[i].toStdString());
    ASSERT_TRUE(read[i].has_value());
    EXPECT_EQ(read[i]->identifier, u"]d2"_s);
    EXPECT_EQ(read[i]->bytes, expected[i]);
  }
}

}  // namespace
}  // namespace qlt
