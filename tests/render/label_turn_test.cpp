// The label a print run turns by 180 degrees (the page record's iReversal 1), as the run's
// snapshot holds it: every part mirrored in the label and its rotation advanced, its picture
// rebuilt, the corner of a resized symbol kept from version 1.283 on, and a second turn giving
// the label back; a run that does not turn rebuilds the pictures alone. The document itself is
// never changed, and nothing is written.

#include <gtest/gtest.h>

#include <vector>

#include "content/dot_font.h"
#include "core/bar_types.h"
#include "core/fixed_text.h"
#include "core/page_info.h"
#include "core/picture_store.h"
#include "render/image_part_pictures.h"
#include "render/label_snapshot.h"
#include "tests/content/barcode_part_fixture.h"
#include "tests/content/text_part_lines.h"
#include "tests/render/render_fixture.h"
#include "core/page_edit.h"

namespace qlt {
namespace {

constexpr int16_t kQrModel2 = 1;
constexpr int16_t kDataMatrix = 3;
constexpr int16_t kPdf417 = 5;
constexpr double kLabelWidth = 5760;  // 4 x 2 inches
constexpr double kLabelHeight = 2880;

PartsRec Part(int16_t kind, int16_t rotation, double x, double y, double w, double h) {
  PartsRec p;
  p.iKind = kind;
  p.iRotation = rotation;
  p.dPosi_X = x;
  p.dPosi_Y = y;
  p.dSize_W = w;
  p.dSize_H = h;
  SetGeometryFromSize(p);
  return p;
}

PartsRec CodePart(int16_t bar2DKind, int16_t rotation, const QString& data) {
  PartsRec p = Part(PartKind::kBar2D, rotation, 300, 400, 100, 100);
  p.iBar2DKind = bar2DKind;
  p.iCellSize = 6;
  p.iPdfWidth = 2;
  p.iPdfHeight = 6;
  p.sBar2DData = data;
  return p;
}

class LabelTurnTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    ResetDotFonts();
    EditPageInfo(doc_, [&](PageInfo& page) {
      page.lLabelSize_W = static_cast<int32_t>(kLabelWidth);
      page.lLabelSize_H = static_cast<int32_t>(kLabelHeight);
    });
  }
  void TearDown() override {
    ResetDotFonts();
    RenderTest::TearDown();
  }

  void setDocument(const std::vector<PartsRec>& parts) {
    for (std::size_t n = 0; n < parts.size(); ++n) {
      test::EditPart(doc_, static_cast<int16_t>(n), [&](PartsRec& p) { p = parts[n]; });
    }
  }

  // The parts a print run draws: turned when `turned`, else with their pictures rebuilt. The
  // document's parts stay as they were (an image whose working copy is missing takes its stored
  // picture again, as every drawing of it does).
  std::vector<PartsRec> printed(bool turned) {
    const int16_t count = CountParts(doc_.partList());
    std::vector<PartsRec> document;
    for (int16_t n = 0; n < count; ++n) document.push_back(part(n));
    EditPageInfo(doc_, [&](PageInfo& page) { page.iReversal = turned ? 1 : 0; });
    LabelSnapshot snapshot = TakeLabelSnapshot(doc_, SnapshotUse::kPrint);
    for (int16_t n = 0; n < count; ++n) {
      if (part(n).iKind != PartKind::kImage) {
        EXPECT_TRUE(part(n) == document[static_cast<std::size_t>(n)]) << n;
      }
    }
    snapshot.parts.pop_back();  // the blank record that ends the list
    return snapshot.parts;
  }

  // The document becomes what a print run turned it into.
  std::vector<PartsRec> turnDocument() {
    const std::vector<PartsRec> turned = printed(true);
    setDocument(turned);
    return turned;
  }

  static void expectGeometry(const PartsRec& actual, const PartsRec& expected) {
    EXPECT_EQ(actual.iRotation, expected.iRotation);
    EXPECT_NEAR(actual.dPosi_X, expected.dPosi_X, 1e-6);
    EXPECT_NEAR(actual.dPosi_Y, expected.dPosi_Y, 1e-6);
    EXPECT_NEAR(actual.dSize_W, expected.dSize_W, 1e-6);
    EXPECT_NEAR(actual.dSize_H, expected.dSize_H, 1e-6);
    EXPECT_DOUBLE_EQ(actual.dPosi_X2, actual.dPosi_X + actual.dSize_W);
    EXPECT_DOUBLE_EQ(actual.dPosi_Y2, actual.dPosi_Y + actual.dSize_H);
    EXPECT_DOUBLE_EQ(actual.dPrevPosi_X, actual.dPosi_X);
    EXPECT_DOUBLE_EQ(actual.dPrevPosi_Y2, actual.dPosi_Y2);
  }
};

// Parts that show no generated picture, and symbols without data, are mirrored and turned only;
// a barcode without data keeps its size swapped until the next turn.
TEST_F(LabelTurnTest, PartsWithoutPicturesAreMirroredAndTurned) {
  struct Case {
    const char* name;
    PartsRec before;
    PartsRec after;
  };
  const auto emptyBarcode = [](int16_t rotation) {
    PartsRec p = Part(PartKind::kBarcode, rotation, 100, 200, 300, 100);
    p.iBarType = BarType::kCode39;
    return p;
  };
  const Case cases[] = {
      {"line", Part(PartKind::kLine, 0, 100, 200, 300, -50), Part(PartKind::kLine, 180, 5360, 2730, 300, -50)},
      {"box", Part(PartKind::kBox, 90, 100, 200, 300, 400), Part(PartKind::kBox, 270, 5360, 2280, 300, 400)},
      {"circle", Part(PartKind::kCircle, 180, 100, 200, 300, 400), Part(PartKind::kCircle, 0, 5360, 2280, 300, 400)},
      {"OLE", Part(PartKind::kOle, 270, 100, 200, 300, 400), Part(PartKind::kOle, 90, 5360, 2280, 300, 400)},
      {"text", Part(PartKind::kText, 0, 100, 200, 300, 400), Part(PartKind::kText, 180, 5360, 2280, 300, 400)},
      {"empty QR", CodePart(kQrModel2, 0, QString()), Part(PartKind::kBar2D, 180, 5360, 2380, 100, 100)},
      {"empty barcode at 0", emptyBarcode(0), Part(PartKind::kBarcode, 180, 5560, 2380, 100, 300)},
      {"empty barcode at 90", emptyBarcode(90), Part(PartKind::kBarcode, 270, 5360, 2380, 100, 300)},
      {"empty barcode at 270", emptyBarcode(270), Part(PartKind::kBarcode, 90, 5560, 2580, 100, 300)},
      {"odd rotation", Part(PartKind::kBox, 45, 100, 200, 300, 400), Part(PartKind::kBox, 45, 100, 200, 300, 400)},
  };
  std::vector<PartsRec> document;
  for (const Case& c : cases) document.push_back(c.before);
  setDocument(document);

  const std::vector<PartsRec> turned = turnDocument();
  ASSERT_EQ(turned.size(), std::size(cases));
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(cases[n].name);
    expectGeometry(turned[n], cases[n].after);
  }
  EXPECT_TRUE(slotFiles(0).isEmpty());

  turnDocument();
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(cases[n].name);
    EXPECT_TRUE(part(static_cast<int16_t>(n)) == cases[n].before);
  }
}

// Every kind of part, its picture rebuilt at each turn, comes back where it was.
TEST_F(LabelTurnTest, TurningTwiceGivesTheLabelBack) {
  PartsRec dotText = Part(PartKind::kText, 90, 200, 300, 0, 0);
  dotText.iDotFont = 1;
  test::SetFixedLines(dotText, {QStringLiteral("AB12")});
  PartsRec barcode = test::BarPart(doc_, BarType::kCode39, QStringLiteral("TURN39"));
  barcode.iRotation = 90;
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QString picturePath = WorkFolder::slotPath(0) + QStringLiteral("/picture.bmp");
  ASSERT_TRUE(picture.save(picturePath, "BMP"));
  PartsRec image = Part(PartKind::kImage, 0, 1000, 100, 0, 0);
  image.sPicPath = picturePath;
  setDocument({dotText, barcode, image, CodePart(kQrModel2, 0, QStringLiteral("QR TURN")),
               CodePart(kDataMatrix, 90, QStringLiteral("DM TURN")), CodePart(kPdf417, 270, QStringLiteral("PDF TURN")),
               Part(PartKind::kLine, 0, 10, 20, 500, 0), Part(PartKind::kCircle, 90, 3000, 1000, 700, 300)});
  ASSERT_TRUE(TakePictureFile(doc_, 2, picturePath));
  LoadImageParts(doc_, 2, 0);
  const QStringList files = slotFiles(0);
  // The sizes a print run that does not turn gives the parts.
  setDocument(printed(false));
  std::vector<PartsRec> before;
  for (int16_t n = 0; n < 8; ++n) before.push_back(part(n));
  for (int16_t n = 0; n < 6; ++n) ASSERT_GT(part(n).dSize_W, 0) << n;

  const std::vector<PartsRec> turned = turnDocument();
  EXPECT_EQ(turned[0].iRotation, 270);
  EXPECT_EQ(turned[3].iRotation, 180);
  EXPECT_NEAR(turned[3].dPosi_X, kLabelWidth - before[3].dPosi_X2, 1e-6);  // the symbol keeps its size
  turnDocument();
  for (int16_t n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    expectGeometry(part(n), before[static_cast<std::size_t>(n)]);
  }
  EXPECT_EQ(slotFiles(0), files) << "nothing written";
}

// A picture rebuilt at another size keeps the corner at which the turned symbol starts; before
// version 1.283 the position is mirrored with the size it had before the rebuild.
TEST_F(LabelTurnTest, ThePre1283RuleMirrorsWithTheOldSize) {
  for (const char* version : {"01.280", "1.283", ""}) {
    SCOPED_TRACE(version);
    DocFileInfoRec info = doc_.fileInfo();
    info.sVersion = QString::fromLatin1(version);
    doc_.setFileInfo(info);
    setDocument({CodePart(kDataMatrix, 0, QStringLiteral("CORNER")), Part(PartKind::kBox, 45, 100, 200, 300, 400)});
    const std::vector<PartsRec> turned = printed(true);
    const double width = turned[0].dSize_W;
    const double height = turned[0].dSize_H;
    ASSERT_GT(width, 200);  // the picture is larger than the stored 100 x 100
    const bool old = QString::fromLatin1(version) == QStringLiteral("01.280");
    EXPECT_DOUBLE_EQ(turned[0].dPosi_X, old ? kLabelWidth - 400 : kLabelWidth - 300 - width);
    EXPECT_DOUBLE_EQ(turned[0].dPosi_Y, old ? kLabelHeight - 500 : kLabelHeight - 400 - height);
    EXPECT_DOUBLE_EQ(turned[1].dPosi_X, old ? 5360 : 100);  // other rotations are mirrored only in old documents
  }
}

TEST_F(LabelTurnTest, AnEmptyDocumentIsLeftAlone) {
  EXPECT_TRUE(printed(true).empty());
  EXPECT_TRUE(printed(false).empty());
  EXPECT_TRUE(part(0) == BlankPartsRec);
}

// The refresh rebuilds the pictures of every symbol and dot-font text from its data and moves
// nothing; an image part is left as it is, and a symbol that cannot be made keeps its size (its
// drawing reports it).
TEST_F(LabelTurnTest, RefreshRebuildsGeneratedPicturesOnly) {
  PartsRec image = Part(PartKind::kImage, 0, 1000, 100, 500, 400);
  image.sPicPath = QStringLiteral("\\tmp\\0\\4711");
  PartsRec variable = CodePart(kQrModel2, 0, QStringLiteral("FIXED"));
  variable.iDataMode = DataMode::kVariable;
  variable.sBar2DPrint = QStringLiteral("PRINTED");
  PartsRec tooLong = CodePart(2, 0, QString(100, u'9'));  // Micro QR holds 35 digits at most
  setDocument({image, variable, tooLong, test::BarPart(doc_, BarType::kCode39, QStringLiteral("REFRESH"))});

  const std::vector<PartsRec> refreshed = printed(false);
  expectGeometry(refreshed[0], image);
  EXPECT_DOUBLE_EQ(refreshed[1].dPosi_X, 300);
  EXPECT_GT(refreshed[1].dSize_W, 100) << "sized from the printed data's symbol";
  EXPECT_DOUBLE_EQ(refreshed[2].dSize_W, 100);
  EXPECT_GT(refreshed[3].dSize_W, 0);
  EXPECT_NE(refreshed[3].dSize_W, part(3).dSize_W);
  EXPECT_TRUE(slotFiles(0).isEmpty());
}

}  // namespace
}  // namespace qlt
