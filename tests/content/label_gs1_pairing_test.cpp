// How GS1 pairs identifiers, judged over all the GS1 symbols of a label: a partner in the same
// symbol or in another symbol of the label (a JAN-13's GTIN, a GS1 DataMatrix's) meets a rule;
// a label where no symbol carries it is warned of, naming the part; a symbol the check refuses,
// or one that carries no GS1 data, counts for nothing.

#include <gtest/gtest.h>

#include <vector>

#include "content/label_gs1_pairing.h"
#include "core/bar_types.h"
#include "core/globals.h"
#include "core/parts_rec.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

PartsRec Barcode(const char* name, int16_t type, const QString& data) {
  PartsRec part;
  part.iKind = PartKind::kBarcode;
  part.sPartsName = QString::fromLatin1(name);
  part.iBarType = type;
  part.iCode128Set = CodeSet::kAuto;
  part.sBarData = data;
  return part;
}

PartsRec Gs1Matrix(const char* name, const QString& data) {
  PartsRec part;
  part.iKind = PartKind::kBar2D;
  part.sPartsName = QString::fromLatin1(name);
  part.iBar2DKind = Bar2DKind::kDataMatrixSquare;
  part.iDmFunc = 1;
  part.sBar2DData = data;
  return part;
}

std::vector<PartsRec> Label(std::vector<PartsRec> parts) {
  parts.push_back(BlankPartsRec);
  return parts;
}

class LabelGs1Pairing : public testing::Test {
 protected:
  void SetUp() override { LangFlag = 1; }
  void TearDown() override { LangFlag = 0; }
};

TEST_F(LabelGs1Pairing, IsJudgedOverAllTheSymbolsOfTheLabel) {
  const QString gtin = u"0109501234543215"_s;
  const QString lead = u"GS1 pairing (judged over all the symbols of the label): part "_s;
  struct Row {
    const char* what;
    std::vector<PartsRec> parts;
    QString warning;  // its beginning; empty: none
  };
  const Row rows[] = {
      {"the partner in the same symbol", {Barcode("BATCH", BarType::kEan128, gtin + u"17251231" "10LOT"_s)}, {}},
      {"the GTIN in a JAN-13 beside it",
       {Barcode("ITEM", BarType::kJan13, u"491234567890"_s), Barcode("BATCH", BarType::kEan128, u"17251231" "10LOT"_s)},
       {}},
      {"the GTIN in a GS1 DataMatrix beside it",
       {Barcode("BATCH", BarType::kEan128, u"10LOT"_s), Gs1Matrix("ITEM", gtin)}, {}},
      {"the GTIN in a GS1 DataBar beside it",
       {Barcode("BATCH", BarType::kEan128, u"10LOT"_s), Barcode("ITEM", BarType::kDataBarOmni, u"0950123454321"_s)}, {}},
      {"no partner on the label", {Barcode("BATCH", BarType::kEan128, u"17251231" "10LOT"_s)},
       lead + u"\"BATCH\": (17) needs (01) or (02)"_s},
      {"a Code 128 carries no GS1 data",
       {Barcode("PLAIN", BarType::kCode128, gtin), Gs1Matrix("LOT", u"10LOT"_s)},
       lead + u"\"LOT\": (10) needs (01) or (02) or (03) or (8006) or (8026) beside it."_s},
      {"a symbol the check refuses counts for nothing",
       {Barcode("WRONG", BarType::kEan128, u"0109501234543213"_s), Gs1Matrix("LOT", u"10LOT"_s)},
       lead + u"\"LOT\": (10) needs (01)"_s},
      {"identifiers that exclude each other in two symbols",
       {Barcode("ITEM", BarType::kEan128, gtin), Gs1Matrix("TRADE", u"0309501234543215"_s)},
       lead + u"\"TRADE\": (03) cannot stand with (01)"_s},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<PartsRec> parts = Label(row.parts);
    const std::optional<QString> warning = FindLabelGs1PairingWarning(parts);
    if (row.warning.isEmpty()) {
      EXPECT_FALSE(warning.has_value()) << warning->toStdString();
      continue;
    }
    ASSERT_TRUE(warning.has_value());
    EXPECT_TRUE(warning->startsWith(row.warning)) << warning->toStdString();
  }
}

// A part's data as a dialog or the grid is about to store it stands in for what the part holds.
TEST_F(LabelGs1Pairing, APartsNewDataStandsForWhatItHolds) {
  const std::vector<PartsRec> parts =
      Label({Barcode("ITEM", BarType::kJan13, u"491234567890"_s), Barcode("BATCH", BarType::kEan128, u"10LOT"_s)});
  EXPECT_FALSE(FindLabelGs1PairingWarning(parts).has_value());
  const PartsRec plain = Barcode("ITEM", BarType::kCode128, {});
  const std::optional<QString> warning = FindLabelGs1PairingWarning(parts, 0, &plain, u"491234567890"_s);
  ASSERT_TRUE(warning.has_value());
  EXPECT_TRUE(warning->contains(u"part \"BATCH\": (10) needs (01)"_s)) << warning->toStdString();
  const PartsRec added = Barcode("", BarType::kEan128, {});
  EXPECT_FALSE(FindLabelGs1PairingWarning(parts, -1, &added, u"21SERIAL"_s).has_value()) << "(21) pairs with the JAN-13";
}

// A part without a name is named by its number from 1, as the print errors name it; the one whose
// data is being typed (a new part among them) is the part at hand.
TEST_F(LabelGs1Pairing, AnUnnamedPartIsNamedByItsNumberOrAsThePartAtHand) {
  const QString lead = u"GS1 pairing (judged over all the symbols of the label): "_s;
  const PartsRec plain = Barcode("PLAIN", BarType::kCode128, u"ABC"_s);
  const PartsRec unnamed = Barcode("", BarType::kEan128, u"10LOT"_s);
  const std::vector<PartsRec> parts = Label({plain, unnamed});
  const std::optional<QString> stored = FindLabelGs1PairingWarning(parts);
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(stored->startsWith(lead + u"part \"2\": (10) needs"_s)) << stored->toStdString();
  const std::optional<QString> typed = FindLabelGs1PairingWarning(parts, 1, &unnamed, u"10LOT"_s);
  ASSERT_TRUE(typed.has_value());
  EXPECT_TRUE(typed->startsWith(lead + u"this part: (10) needs"_s)) << typed->toStdString();
  const std::optional<QString> added = FindLabelGs1PairingWarning(Label({plain}), -1, &unnamed, u"17251231"_s);
  ASSERT_TRUE(added.has_value());
  EXPECT_TRUE(added->startsWith(lead + u"this part: (17) needs"_s)) << added->toStdString();
}

}  // namespace
}  // namespace qlt
