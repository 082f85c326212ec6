// The table of 2D kinds: each kind has its row in the order of the kind list, belongs to one
// family with the model or shape only that family has, and answers for its data's characters,
// length, control codes and measuring margin as the family's rules say.

#include <gtest/gtest.h>

#include "core/cp932.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/bar_type_names.h"
#include "symbology/key_rejection.h"
#include "symbology/qr/qr_capacity.h"

namespace qlt {
namespace {

TEST(Bar2DKinds, EveryKindHasItsRowFamilyAndShape) {
  struct Case {
    int line;
    Bar2DFamily family;
    std::optional<QrModel> model;
    bool rectangular;
    bool truncated;
  };
  // Row i is kind i.
  const Case cases[] = {
      {1, Bar2DFamily::kQr, QrModel::Model1, false, false},
      {2, Bar2DFamily::kQr, QrModel::Model2, false, false},
      {3, Bar2DFamily::kQr, QrModel::Micro, false, false},
      {4, Bar2DFamily::kDataMatrix, std::nullopt, false, false},
      {5, Bar2DFamily::kDataMatrix, std::nullopt, true, false},
      {6, Bar2DFamily::kPdf417, std::nullopt, false, false},
      {7, Bar2DFamily::kPdf417, std::nullopt, false, true},
  };
  static_assert(std::size(cases) == kBar2DKindCount);
  for (int kind = 0; kind < kBar2DKindCount; ++kind) {
    const Case& c = cases[kind];
    const Bar2DDescriptor* info = FindBar2DKind(kind);
    ASSERT_NE(info, nullptr) << "case " << c.line;
    EXPECT_EQ(info->kind, kind) << "case " << c.line;
    EXPECT_EQ(info->family, c.family) << "case " << c.line;
    EXPECT_TRUE(Bar2DKindIs(kind, c.family)) << "case " << c.line;
    EXPECT_EQ(info->qrModel, c.model) << "case " << c.line;
    EXPECT_EQ(info->rectangular, c.rectangular) << "case " << c.line;
    EXPECT_EQ(info->truncated, c.truncated) << "case " << c.line;
    ASSERT_NE(info->maxDataLength, nullptr) << "case " << c.line;
  }
  for (const int outside : {-1, kBar2DKindCount, 32767}) {
    EXPECT_EQ(FindBar2DKind(outside), nullptr) << outside;
    EXPECT_FALSE(Bar2DKindIs(outside, Bar2DFamily::kQr)) << outside;
    EXPECT_FALSE(Bar2DControlCodes(outside, 3)) << outside;
    EXPECT_EQ(Bar2DKeyVariant(outside), 1) << outside;  // the DataMatrix and PDF417 sets
  }
}

// QR's alphanumeric set is its own and only QR holds kanji; DataMatrix and PDF417 share theirs.
TEST(Bar2DKinds, TheKeyFilterOfEachKindFollowsItsFamily) {
  constexpr int16_t kBar2DPart = 4;
  constexpr int16_t kAlphanumeric = 1;
  constexpr int16_t kKanji = 2;
  const int16_t hash = *AnsiCode(u'#');
  const int16_t kanji = *AnsiCode(u'漢');
  for (int16_t kind = 0; kind < kBar2DKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const int16_t variant = FindBar2DKind(kind)->keyVariant;
    EXPECT_EQ(Bar2DKeyVariant(kind), variant);
    const bool qr = Bar2DKindIs(kind, Bar2DFamily::kQr);
    EXPECT_EQ(IsKeyRejected(kBar2DPart, kAlphanumeric, hash, variant), qr ? 1 : 0);
    EXPECT_EQ(IsKeyRejected(kBar2DPart, kKanji, kanji, variant), qr ? 0 : 1);
  }
}

TEST(Bar2DKinds, LongestDataControlCodesAndMarginByKind) {
  InitQrCapTable();
  struct Case {
    int line;
    int16_t kind;
    int16_t mode;       // iQrMode: 0 numeric, 1 alphanumeric, 2 kanji, 3 text or bytes
    int16_t level;      // iErrLevel
    int16_t version;    // iQrVersion
    int16_t longest;
    bool controlCodes;
    double marginDown;
  };
  const Case cases[] = {
      {1, 0, 3, 1, 0, 365, true, 74},  // model 1 bytes: its last version's capacity at M
      {2, 1, 3, 0, 4, 2953, true, 74},  // model 2 bytes at L
      {3, 2, 3, 2, 2, 9, true, 74},     // Micro QR bytes at Q
      {4, 1, 0, 0, 0, 41, false, 74},   // numeric keeps the part's version
      {5, 2, 1, 1, 1, 5, false, 74},
      {6, 3, 0, 0, 0, 3116, false, 74},  // DataMatrix: the largest symbol's bytes
      {7, 4, 1, 0, 0, 3116, true, 74},
      {8, 4, 3, 0, 0, 3116, true, 74},
      {9, 5, 1, 0, 0, 1000, true, 96},   // PDF417: its rows take 1.7 mm down
      {10, 6, 2, 0, 0, 1000, false, 96},
      {11, 6, 3, 0, 0, 1000, true, 96},
  };
  for (const Case& c : cases) {
    PartsRec part;
    part.iKind = PartKind::kBar2D;
    part.iBar2DKind = c.kind;
    part.iQrMode = c.mode;
    part.iErrLevel = c.level;
    part.iQrVersion = c.version;
    const Bar2DDescriptor& info = *FindBar2DKind(c.kind);
    EXPECT_EQ(info.maxDataLength(part), c.longest) << "case " << c.line;
    EXPECT_EQ(Bar2DControlCodes(c.kind, c.mode), c.controlCodes) << "case " << c.line;
    EXPECT_EQ(info.marginDown, c.marginDown) << "case " << c.line;
  }
}

}  // namespace
}  // namespace qlt
