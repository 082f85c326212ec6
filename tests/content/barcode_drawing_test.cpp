// What the barcode drawers pass to the bar entry points, by type: the picture a part makes is
// the symbol the entry point draws from the arguments its type calls for, with the measuring
// margin on the right and at the bottom. Types without bars draw nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "content/barcode_drawing.h"
#include "content/code128_auto_sets.h"
#include "platform/barcode/bar_entry_points.h"
#include "tests/content/barcode_part_fixture.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;
using test::BarPart;
using test::PrintedPage;

constexpr int kDpi = 300;
constexpr int kMarginDots = 15;  // 74 twips at 4.8 twips a dot, to whole dots
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The part's values at 300 dpi: narrow 3, wide 8 (7.5 to even), gap 0, bar height 150 dots,
// the font 9 points of Arial (-38), no width.
constexpr int kN = 3;
constexpr int kW = 8;
constexpr int kH = 150;
constexpr int kFh = -38;

class BarcodeDrawingTest : public test::BarcodePartFixture<testing::Test> {
 protected:
  void SetUp() override {
    BarcodePartFixture::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  QString path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
};

struct DrawCase {
  const char* name;
  std::function<void(PartsRec&)> setUp;  // on a part made by BarPart
  int16_t type;
  QString data;
  std::function<int(const QString& path)> expected;  // the entry point with the expected arguments
};

std::vector<DrawCase> Cases() {
  const QString arial = u"Arial"_s;
  return {
      {"JAN-13 EXT 5", [](PartsRec& p) { p.iHumanRead = 1; }, 5, u"49012345678912345"_s,
       [=](const QString& out) {
         return JanMETA(kDpi, out, 12, 5, kH, kN, u"49012345678912345"_s, 17, u"12345"_s, 5, 0, 0, 0, 1, 1, arial, 0,
                        kFh, kBlack, kWhite, kWhite, kBlack);
       }},
      {"UPC-E EXT 2", [](PartsRec& p) { p.iJanBarH = 1; }, 15, u"12345678"_s,
       [=](const QString& out) {
         return JanMETA(kDpi, out, 6, 2, kH, kN, u"012345678"_s, 9, u"78"_s, 2, 1, 0, 0, 0, 1, arial, 0, kFh, kBlack,
                        kWhite, kWhite, kBlack);
       }},
      {"UPC-A turned", [](PartsRec& p) { p.iRotation = 90; }, 11, u"01234567890"_s,
       [=](const QString& out) {
         return JanMETA(kDpi, out, 13, 0, kH, kN, u"01234567890"_s, 11, {}, 0, 0, 0, 90, 0, 1, arial, 0, kFh, kBlack,
                        kWhite, kWhite, kBlack);
       }},
      {"Codabar start and stop",
       [](PartsRec& p) {
         p.sStartCode = u"C"_s;
         p.sStopCode = u"D"_s;
         p.iCheckOpt = 1;
         p.iHumanRead = 1;
         p.iHumanPosi = 1;
         p.iHumanStartStop = 1;
       },
       6, u"1234-5678"_s,
       [=](const QString& out) {
         return Nw7META(kDpi, out, 'C', 'D', u"1234-5678"_s, kN, kW, 0, kH, 1, 0, 3, 1, 1, arial, 0, kFh, kBlack,
                        kWhite, kWhite, kBlack);
       }},
      {"ITF bearer and check", [](PartsRec& p) {
         p.iBearer = 1;
         p.iCheckOpt = 1;
         p.iHumanCheck = 1;
       },
       7, u"1234567"_s,
       [=](const QString& out) {
         return ItfMETA(kDpi, out, -1, -1, u"1234567"_s, kN, kW, kH, 1, 1, 0, 0, 0, arial, 0, kFh, kBlack, kWhite,
                        kWhite, kBlack);
       }},
      {"Code 39 linked without delete characters, in colour",
       [](PartsRec& p) {
         p.iDataMode = DataMode::kLinked;
         p.bDelChar = 1;
         p.bDelCharKind = {0, 1, 0};
         p.lBarColor = 0xFF0000;
         p.dGap = 4;
       },
       8, u"AB-12"_s,
       [=](const QString& out) {
         const QColor blue(0, 0, 255);
         return Code39META(kDpi, out, u"AB12"_s, kN, kW, 4, kH, 0, 0, 0, 1, 0, arial, 0, kFh, blue, kWhite, kWhite,
                           blue);
       }},
      {"Code 39 Full ASCII", {}, 21, u"ab@<CR>"_s,
       [=](const QString& out) {
         return Code39META(kDpi, out, u"+A+B$M"_s, kN, kW, 0, kH, 0, 0, 0, 1, 0, arial, 0, kFh, kBlack, kWhite,
                           kWhite, kBlack);
       }},
      {"Code 128 automatic sets", [](PartsRec& p) { p.iHumanRead = 1; }, 9, u"AB1234cd"_s,
       [=](const QString& out) {
         const Code128Choice choice = SelectCode128Sets(u"AB1234cd"_s, 9);
         return Code128META(kDpi, out, choice.startSet - 1, choice.text, kN, kH, 0, 0, 1, 1, arial, 0, kFh, kBlack,
                            kWhite, kWhite, kBlack);
       }},
      {"EAN-128 bracketed line above",
       [](PartsRec& p) {
         p.iCode128Set = 2;
         p.iHumanRead = 1;
         p.iHumanPosi = 1;
         p.bHumanAiBracket = 1;
         p.sEanHumData = u"(01)04912345678904"_s;
       },
       17, u"0104912345678904"_s,
       [=](const QString& out) {
         Code128ExHum(u"(01)04912345678904"_s, 18);
         return Code128META(kDpi, out, 2, u"@<FNC1>0104912345678904"_s, kN, kH, 0, 0, 4, 1, arial, 0, kFh, kBlack,
                            kWhite, kWhite, kBlack);
       }},
      {"EAN-128 without brackets",
       [](PartsRec& p) {
         p.iCode128Set = 1;
         p.iHumanRead = 1;
         p.sEanHumData = u"(10)AB"_s;
       },
       17, u"10AB"_s,
       [=](const QString& out) {
         return Code128META(kDpi, out, 1, u"@<FNC1>10AB"_s, kN, kH, 0, 0, 1, 1, arial, 0, kFh, kBlack, kWhite, kWhite,
                            kBlack);
       }},
      {"SSCC-18", [](PartsRec& p) { p.iCode128Set = 0; }, 18, u"34012345123456789"_s,
       [=](const QString& out) {
         return Code128META(kDpi, out, 3, u"34012345123456789"_s, kN, kH, 0, 0, 0, 1, arial, 0, kFh, kBlack, kWhite,
                            kWhite, kBlack);
       }},
      {"Industrial 2 of 5", {}, 19, u"1234567"_s,
       [=](const QString& out) {
         return Ind2of5META(kDpi, out, u"1234567"_s, kN, kW, 0, kH, 0, 0, arial, 0, kFh, kBlack, kWhite, kWhite,
                            kBlack);
       }},
      {"Code 93 turned", [](PartsRec& p) { p.iRotation = 270; }, 20, u"CODE 93"_s,
       [=](const QString& out) {
         return Code93META(kDpi, out, u"CODE 93"_s, kN, kH, 270, 0, arial, 0, kFh, kBlack, kWhite, kWhite, kBlack);
       }},
  };
}

TEST_F(BarcodeDrawingTest, EachTypePassesWhatItsTableSays) {
  for (const DrawCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    PartsRec& part = BarPart(c.type, c.data);
    if (c.setUp) c.setUp(part);
    const QString drawn = path(u"drawn.wmf"_s);
    const QString direct = path(u"direct.png"_s);
    DrawBarcodeMeta(0, c.data, drawn);
    ASSERT_EQ(c.expected(direct), kBarDrawn);
    const QImage symbol(direct);
    QImage expected(symbol.size() + QSize(kMarginDots, kMarginDots), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, symbol);
    const QImage picture(drawn);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(picture.dotsPerMeterX(), symbol.dotsPerMeterX());
  }
}

TEST_F(BarcodeDrawingTest, NothingDrawnLeavesNoPicture) {
  struct Case {
    int16_t type;
    const char16_t* data;
  };
  // Postal code and GS1 DataBar: not drawn here; JAN-8 of letters, JAN-13 of three digits and
  // JAN-13 + 5 two digits short (its two add-on digits passed as the add-on): no symbol.
  for (const Case c : {Case{10, u"1234567"}, Case{22, u"1234567890123"}, Case{0, u"ABCDEFG"}, Case{3, u"123"},
                       Case{5, u"49012345678912"}}) {
    SCOPED_TRACE(c.type);
    BarPart(c.type, QString::fromUtf16(c.data));
    const QString old = path(u"old.wmf"_s);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an older picture");
    file.close();
    DrawBarcodeMeta(0, QString::fromUtf16(c.data), old);
    EXPECT_FALSE(QFile::exists(old));

    const QImage page = PrintedPage({600, 600}, kDpi, QString::fromUtf16(c.data));
    QImage white(page.size(), page.format());
    white.fill(Qt::white);
    EXPECT_EQ(page, white);
  }
}

}  // namespace
}  // namespace qlt
