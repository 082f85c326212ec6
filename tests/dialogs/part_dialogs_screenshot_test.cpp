// The part dialogs on a real X server (Xvfb, started and stopped here), in Japanese and English,
// on each face, page and input mode. The screenshots stay in the build folder
// (tests/dialogs/screenshots); this test checks that each window was drawn with every visible
// control inside it and its frame, its caption whole, and no two visible neighbours overlapping.

#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"
#include "tests/support/xvfb_server.h"

namespace {

using namespace Qt::StringLiterals;

using qlt::test::DialogShot;
using qlt::test::ShotControl;
using qlt::test::XvfbServer;

void CheckShot(const QString& stem, const QStringList& shown) {
  SCOPED_TRACE(stem.toStdString());
  const DialogShot shot = qlt::test::ReadDialogShot(stem);
  ASSERT_FALSE(shot.image.isNull());
  EXPECT_EQ(shot.image.size(), shot.size);
  for (const QString& name : shown) {
    EXPECT_TRUE(shot.controls.value(name).visible) << name.toStdString() << " is shown";
  }
  const QRect window(QPoint(0, 0), shot.image.size());
  for (const ShotControl& control : std::as_const(shot.controls)) {
    if (!control.visible) continue;
    const std::string name = control.name.toStdString();
    EXPECT_TRUE(window.contains(control.rect)) << name;
    if (shot.controls.contains(control.parent)) {
      EXPECT_TRUE(shot.controls.value(control.parent).rect.contains(control.rect)) << name;
    }
    EXPECT_TRUE(control.fits) << name << ": caption cut off";
    if (!control.blank) {
      EXPECT_TRUE(qlt::test::HasInk(shot.image, control.rect)) << name << ": nothing drawn";
    }
    for (const ShotControl& other : std::as_const(shot.controls)) {
      if (other.name <= control.name || !other.visible || other.parent != control.parent) continue;
      EXPECT_FALSE(control.rect.intersects(other.rect)) << name << " overlaps " << other.name.toStdString();
    }
  }
}

TEST(PartDialogsScreenshotTest, DialogsDrawnOnEveryFaceAndTypeInBothLanguages) {
  XvfbServer server;
  QUILLET_REQUIRE_TOOL(server.problem());

  const QString folder = QStringLiteral(PART_DIALOGS_SCREENSHOTS);
  ASSERT_TRUE(qlt::test::RunShotProgram(QStringLiteral(PART_DIALOGS_SHOT), server.display(), folder));
  struct Shot {
    const char* name;
    QStringList shown;
  };
  const Shot shots[] = {
      {"plain_font", {u"lstFontName"_s, u"framLR"_s, u"cmbChkDejit"_s, u"Picture1"_s}},
      {"plain_data", {u"txtData"_s, u"framNumbering"_s, u"framLocation"_s}},
      {"plain_link", {u"framLink"_s, u"TabLink"_s, u"cmbLinkName"_s}},
      {"plain_date", {u"framDateFrmat"_s, u"txtDate"_s, u"cmdYear(2)"_s}},
      {"dot_font", {u"framRotate"_s, u"lstFontName"_s}},
      {"assist_table", {u"gridList"_s}},
      {"assist_data", {u"chkByte"_s, u"chkEanDejit"_s}},
  };
  const Shot barcodeShots[] = {
      {"code39", {u"framStart"_s, u"cmbRatio"_s, u"txtGap"_s}},
      {"jan13", {u"chkJanBarH"_s, u"cmdBarFont"_s}},
      {"code128_set_c", {u"cmbCode"_s, u"cmbChkDejit"_s}},
      {"codabar", {u"txtStartCode"_s, u"txtStopCode"_s}},
      {"itf", {u"framBear"_s}},
      {"rss_composite", {u"frameBarWidth_RSS"_s, u"txtRSS_Com_H"_s, u"txtRSS_Seg"_s, u"cmbRSSCom"_s}},
      {"data_fixed", {u"txtData"_s, u"framNumbering"_s, u"cmbCtrlIn"_s}},
      {"data_link", {u"framLink"_s, u"FramDelText"_s}},
      {"data_rss", {u"cmbCompositeHelp"_s, u"chkByte"_s}},
  };
  const Shot bar2DShots[] = {
      {"qr", {u"cmbBar2D"_s, u"cmbVersion"_s, u"framQRErr"_s, u"framQRMode"_s, u"txtCellSize"_s}},
      {"micro_qr", {u"cmbVersion"_s, u"optQRErr(2)"_s}},
      {"datamatrix", {u"framSize"_s, u"cmbSel"_s, u"chkFunc"_s}},
      {"pdf417", {u"frPdf"_s, u"txtPdfWidth"_s, u"cmbPdfErr"_s, u"frPdfSize"_s}},
      {"data_fixed", {u"txtData"_s, u"framNumbering"_s, u"framLocation"_s, u"optData(1)"_s, u"cmdMulti"_s}},
      {"data_link", {u"framLink"_s, u"FramDelText"_s}},
  };
  for (const char* language : {"ja", "en"}) {
    const QString tag = QString::fromLatin1(language);
    for (const Shot& shot : shots) CheckShot(folder + u"/text_"_s + tag + u'_' + QString::fromLatin1(shot.name), shot.shown);
    for (const Shot& shot : barcodeShots) {
      CheckShot(folder + u"/barcode_"_s + tag + u'_' + QString::fromLatin1(shot.name), shot.shown);
    }
    CheckShot(folder + u"/bar_font_"_s + tag, {u"Frame1"_s, u"Frame2"_s, u"chkEanAssist"_s});
    CheckShot(folder + u"/composite_help_"_s + tag, {u"fraLink3"_s, u"lblMsg4"_s});
    CheckShot(folder + u"/control_codes_"_s + tag, {u"cmdBtn(0)"_s, u"cmdBtn(32)"_s, u"cmdEnd"_s});
    CheckShot(folder + u"/name_prompt_"_s + tag, {u"Label1"_s, u"txtComment"_s, u"OKButton"_s, u"cmdCancel"_s});
    CheckShot(folder + u"/multi_line_"_s + tag, {u"txtMulti"_s, u"cmdOK"_s, u"cmdCancel"_s});
    CheckShot(folder + u"/one_line_"_s + tag, {u"txtSingle"_s, u"cmdOK"_s});
    for (const Shot& shot : bar2DShots) {
      CheckShot(folder + u"/bar2d_"_s + tag + u'_' + QString::fromLatin1(shot.name), shot.shown);
    }
    CheckShot(folder + u"/line_"_s + tag, {u"txtDrawStartX"_s, u"txtDrawSizeY"_s, u"txtDrawWidth"_s, u"lblLineColor"_s});
    CheckShot(folder + u"/box_"_s + tag, {u"framLocation"_s, u"framDrawMode"_s, u"chkRound"_s, u"lblFillColor"_s});
    CheckShot(folder + u"/rounded_box_"_s + tag, {u"txtRound"_s, u"lblRound"_s});
    CheckShot(folder + u"/circle_"_s + tag, {u"framDrawMode"_s, u"Picture2"_s});
    CheckShot(folder + u"/image_"_s + tag, {u"LEAD1"_s, u"lblImageFile"_s, u"txtDpi"_s, u"cmbRotation"_s});
    CheckShot(folder + u"/scanner_source_"_s + tag, {u"lstSource"_s, u"cmdOK"_s});
  }
}

}  // namespace
