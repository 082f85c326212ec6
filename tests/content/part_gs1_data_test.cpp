// The one check of GS1 data, wherever the data comes from: what the dialogs, the print-data grid
// and a client are refused, the drawing refuses too (a stored document's data, a label's numbered
// or linked data), with the same words naming the identifier and the right check digit; what it
// takes is printed and read back as GS1 data holding exactly the element strings meant. An FNC1
// that begins the data is the symbol's own, taken once and never doubled.

#include <gtest/gtest.h>

#include <QPainter>

#include "content/barcode_data_faults.h"
#include "content/barcode_image.h"
#include "content/part_gs1_data.h"
#include "core/bar_types.h"
#include "core/globals.h"
#include "tests/content/barcode_part_fixture.h"
#include "tests/support/zxing_wasm_reader.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDpi = 300;
constexpr int16_t kSetB = 1;
constexpr int16_t kSetC = 2;
constexpr int16_t kAuto = 3;
constexpr uint8_t kComposite = 1;

struct PartOf {
  int16_t type = BarType::kEan128;
  int16_t codeSet = kAuto;
  uint8_t composite = 0;
};

// A row: the data refused with its message and the beginning of its reason, or taken and read
// back with its symbology identifier and content bytes.
struct Row {
  PartOf part;
  QString data;
  int16_t message = 0;  // 0: taken
  QString reason = {};
  QString identifier = {};
  QByteArray bytes = {};
};

class PartGs1DataTest : public EnglishBarcodePartTest {
 protected:

  const PartsRec& Part(const PartOf& of, const QString& data) {
    return BarPart(doc_, of.type, data, [&of](PartsRec& part) {
      part.iCode128Set = of.codeSet;
      part.bRssCom = of.composite;
      SetDataBarModules(part);
    });
  }

  // Every row checked by the one check and by the barcode check the dialogs ask; the refused
  // ones make no picture, the taken ones are read back.
  void Check(const std::vector<Row>& rows) {
    std::vector<QImage> pages;
    std::vector<std::size_t> taken;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      SCOPED_TRACE(testing::Message() << "row " << i + 1 << ": " << row.data.toStdString());
      const PartsRec& part = Part(row.part, row.data);
      const std::optional<BarDataFault> gs1 = FindPartGs1Fault(part, row.data);
      const std::optional<BarDataFault> fault = FindBarDataFault(part, row.data);
      if (row.message != 0) {
        ASSERT_TRUE(gs1.has_value());
        EXPECT_EQ(gs1->message, row.message);
        EXPECT_TRUE(gs1->reason.startsWith(row.reason)) << gs1->reason.toStdString();
        ASSERT_TRUE(fault.has_value()) << "the dialogs take it";
        EXPECT_EQ(fault->reason, gs1->reason);
        EXPECT_TRUE(MakeBarcodePicture(part, row.data, kDpi).isNull()) << "the drawing made a symbol of it";
        continue;
      }
      EXPECT_FALSE(gs1.has_value()) << gs1->reason.toStdString();
      EXPECT_FALSE(fault.has_value()) << fault->reason.toStdString();
      const QImage symbol = MakeBarcodePicture(part, row.data, kDpi);
      ASSERT_FALSE(symbol.isNull());
      QImage page(symbol.size() + QSize(2 * kDpi, 2 * kDpi), QImage::Format_RGB32);
      page.fill(Qt::white);
      QPainter(&page).drawImage(kDpi, kDpi, symbol);
      pages.push_back(page);
      taken.push_back(i);
    }
    const std::vector<std::optional<WasmDecodedSymbol>> read = ReadWithZxingWasm(pages);
    ASSERT_EQ(read.size(), taken.size());
    for (std::size_t k = 0; k < read.size(); ++k) {
      const Row& row = rows[taken[k]];
      SCOPED_TRACE(testing::Message() << "row " << taken[k] + 1 << ": " << row.data.toStdString());
      ASSERT_TRUE(read[k].has_value()) << "the current ZXing-C++ found nothing";
      EXPECT_EQ(read[k]->identifier, row.identifier);
      EXPECT_EQ(read[k]->bytes, row.bytes);
    }
  }
};

TEST_F(PartGs1DataTest, EveryGs1SymbolIsHeldToTheOneCheckAndTakesOnlyTheDataMeant) {
  const PartOf ean128{};
  const PartOf expanded{BarType::kDataBarExpanded};
  const PartOf omni{BarType::kDataBarOmni};
  const PartOf composite{BarType::kDataBarOmni, kAuto, kComposite};
  const QString sscc = u"00095012340000000015"_s;
  Check({
      // 1 to 5: a wrong check digit, a month 13, an identifier GS1 has not; a batch without its
      // item is carried as it stands (its label is warned of: label_gs1_pairing_test.cpp).
      {ean128, u"0109501234543213"_s, 122, u"(01): the check digit should be 5, not 3"_s},
      {ean128, u"010950123454321517231301"_s, 122, u"(17): 231301 is not a date (YYMMDD)"_s},
      {ean128, u"05ABC123"_s, 122, u"(05) is not a GS1 application identifier"_s},
      {ean128, u"10ABC"_s, 0, {}, u"]C1"_s, "10ABC"},
      {expanded, u"10ABC"_s, 0, {}, u"]e0"_s, "10ABC"},
      // 6 to 11: a package type no list holds, a coupon code cut short, in every GS1 symbol.
      {ean128, sscc + u"7041QQQ"_s, 122, u"(7041): QQQ is not a package type code"_s},
      {expanded, sscc + u"7041QQQ"_s, 5, u"(7041): QQQ is not a package type code"_s},
      {composite, u"2001234567890|7041QQQ"_s, 5, u"(7041): QQQ is not a package type code"_s},
      {ean128, u"8110011111"_s, 122, u"(8110): the coupon code's company prefix falls short of its 6 digits"_s},
      {expanded, u"8110011111"_s, 5, u"(8110): the coupon code's company prefix falls short of its 6 digits"_s},
      {composite, u"2001234567890|8110011111"_s, 5, u"(8110): the coupon code's company prefix"_s},
      // 12: a last FNC1 separates nothing and is left out in a fixed code set as in AUTO.
      {{BarType::kEan128, kSetB}, u"0109501234543215" "10ABC@<FNC1>"_s, 0, {}, u"]C1"_s, "010950123454321510ABC"},
      // 13, 14: the item number of GS1 DataBar names its wrong check digit and the right one.
      {omni, u"09501234543213"_s, 5, u"(01): the check digit should be 5, not 3"_s},
      {omni, u"0109501234543213"_s, 5, u"(01): the check digit should be 5, not 3"_s},
      // 15 to 22: what GS1 takes is carried exactly.
      {ean128, u"0109501234543215"_s, 0, {}, u"]C1"_s, "0109501234543215"},
      {ean128, u"0109501234543215" "10ABC@<FNC1>"_s, 0, {}, u"]C1"_s, "010950123454321510ABC"},
      {ean128, sscc + u"7041BX"_s, 0, {}, u"]C1"_s, "000950123400000000157041BX"},
      {ean128, u"8110" "012345612345611110123"_s, 0, {}, u"]C1"_s, "8110012345612345611110123"},
      {ean128, u"3911" "931" "100@<FNC1>8020REF@<FNC1>4154912345678904"_s, 0, {}, u"]C1"_s,
       "3911931100\x1D" "8020REF\x1D" "4154912345678904"},
      {ean128, u"3911" "191" "100@<FNC1>8020REF@<FNC1>4154912345678904"_s, 0, {}, u"]C1"_s,
       "3911191100\x1D" "8020REF\x1D" "4154912345678904"},
      {omni, u"09501234543215"_s, 0, {}, u"]e0"_s, "0109501234543215"},
      {expanded, u"0109501234543215" "10ABC"_s, 0, {}, u"]e0"_s, "010950123454321510ABC"},
      // 23, 24: (235), which the encoder of GS1 DataBar ends with no FNC1, must come last there.
      {expanded, u"0109501234543215" "235ABC@<FNC1>10XY"_s, 5, u"(235) must come last"_s},
      {expanded, u"0109501234543215" "10XY@<FNC1>235ABC"_s, 0, {}, u"]e0"_s, "010950123454321510XY\x1D" "235ABC"},
  });
}

// A GS1-128 symbol begins with an FNC1 of its own: one that begins the data is that one, taken
// once in every code set; two are refused, as is FNC1 that separates nothing. GS1 DataBar, which
// has no FNC1 of its own to write, leaves an FNC1 at either end out.
TEST_F(PartGs1DataTest, AnFnc1ThatBeginsTheDataIsTheSymbolsOwnTakenOnceNeverDoubled) {
  const QString gtin = u"0104912345678904"_s;
  Check({
      // 1 to 3: a leading FNC1 in AUTO, code set C and code set B.
      {{}, u"@<FNC1>"_s + gtin, 0, {}, u"]C1"_s, gtin.toLatin1()},
      {{BarType::kEan128, kSetC}, u"@<FNC1>"_s + gtin, 0, {}, u"]C1"_s, gtin.toLatin1()},
      {{BarType::kEan128, kSetB}, u"@<FNC1>"_s + gtin + u"10AB"_s, 0, {}, u"]C1"_s, gtin.toLatin1() + "10AB"},
      // 4: an inner one after data of no fixed length.
      {{}, gtin + u"10AB@<FNC1>21XY"_s, 0, {}, u"]C1"_s, gtin.toLatin1() + "10AB\x1D" "21XY"},
      // 5 to 7: two at the start, two inside, one after a field of fixed length.
      {{}, u"@<FNC1>@<FNC1>"_s + gtin, 122, u"the data begins with @<FNC1> twice"_s},
      {{}, gtin + u"10AB@<FNC1>@<FNC1>21XY"_s, 122, u"the @<FNC1> after (10) separates nothing"_s},
      {{BarType::kEan128, kSetC}, u"@<FNC1>@<FNC1>"_s + gtin, 122, u"the data begins with @<FNC1> twice"_s},
      // 8, 9: GS1 DataBar Expanded with FNC1 at the start and at the end.
      {{BarType::kDataBarExpanded}, u"@<FNC1>"_s + gtin + u"10AB"_s, 0, {}, u"]e0"_s, gtin.toLatin1() + "10AB"},
      {{BarType::kDataBarExpanded}, gtin + u"10AB@<FNC1>"_s, 0, {}, u"]e0"_s, gtin.toLatin1() + "10AB"},
  });
}

// The 2D part of a composite leaves an FNC1 that begins it out: its symbol is that of the data
// without it.
TEST_F(PartGs1DataTest, TheCompositesLeadingFnc1IsLeftOut) {
  const PartOf composite{BarType::kDataBarOmni, kAuto, kComposite};
  const QString plain = u"2001234567890|10LOT42"_s;
  const QString led = u"2001234567890|@<FNC1>10LOT42"_s;
  const QImage without = MakeBarcodePicture(Part(composite, plain), plain, kDpi);
  ASSERT_FALSE(without.isNull());
  EXPECT_FALSE(FindPartGs1Fault(Part(composite, led), led).has_value());
  EXPECT_EQ(MakeBarcodePicture(Part(composite, led), led, kDpi), without);
}

// What stands for data not given yet is sound GS1 data for every symbol of element strings, and
// plain zeros for the others.
TEST_F(PartGs1DataTest, WhatStandsForDataNotGivenYetIsSoundGs1Data) {
  PartsRec matrix;
  matrix.iKind = PartKind::kBar2D;
  matrix.iBar2DKind = Bar2DKind::kDataMatrixSquare;
  matrix.iDmFunc = 1;
  const PartsRec ean128 = Part({}, {});
  const PartsRec expanded = Part({BarType::kDataBarExpanded}, {});
  for (const PartsRec& part : {ean128, expanded, matrix}) {
    for (const int16_t length : {1, 20, 21, 100}) {
      SCOPED_TRACE(testing::Message() << part.iKind << " " << part.iBarType << " " << length);
      const QString standIn = StandInData(part, length);
      EXPECT_EQ(standIn.size() % 20, 0);
      EXPECT_FALSE(FindPartGs1Fault(part, standIn).has_value());
    }
  }
  EXPECT_EQ(StandInData(Part({BarType::kCode128}, {}), 7), u"0000000"_s);
  EXPECT_EQ(StandInData(Part({BarType::kDataBarOmni}, {}), 13), QString(13, u'0'));
}

}  // namespace
}  // namespace qlt::test
