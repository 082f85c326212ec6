// The part dialogs on a real X server (Xvfb, started and stopped here), in Japanese and English,
// at 100 % and 150 %, on each face, page and input mode. The screenshots stay in the build
// folder (tests/dialogs/screenshots); this test checks that each window fits its screen, speaks
// one language and was drawn with every visible control inside it and its frame, its caption
// whole, and no two visible neighbours overlapping.

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "tests/support/dialog_shot_checks.h"
#include "tests/support/required_tools.h"
#include "tests/support/shot_program.h"

namespace {

using namespace Qt::StringLiterals;

using qlt::test::DialogShot;
using qlt::test::ShotControl;

// The fonts of the machine, the link sources and data of the document, the scanners found.
const QSet<QString> kData = {u"lstFontName"_s, u"cmbFont"_s, u"cmbLinkName"_s, u"lstLinkName"_s, u"lstSource"_s,
                             u"txtData"_s, u"txtMulti"_s, u"txtSingle"_s, u"txtComment"_s, u"lblImageFile"_s};

// `sameInBoth`: English texts the design gives for both languages.
void CheckShot(const QString& stem, const char* language, const QStringList& shown, const QSet<QString>& sameInBoth = {}) {
  // SCOPED_TRACE puts the file stem on every failure below, so a failed check inside the loops
  // names its window, state, language and scale.
  SCOPED_TRACE(stem.toStdString());
  // Besides the stem and language, CheckShotWindow gets the controls in kData, whose contents come
  // from the machine or the document, and the texts allowed to read the same in both languages.
  const DialogShot shot = qlt::test::CheckShotWindow(stem, language, kData, sameInBoth);
  // ASSERT rather than EXPECT: with no image, the containment and ink checks below would have
  // nothing to measure, so this shot stops here.
  ASSERT_FALSE(shot.image.isNull());
  // A name missing from the controls is looked up through value(), which returns a default
  // ShotControl instead of inserting one into the map.
  for (const QString& name : shown) {
    EXPECT_TRUE(shot.controls.value(name).visible) << name.toStdString() << " is shown";
  }
  // Control rectangles are compared with a rectangle at the origin sized to the captured image, so
  // each must lie inside the window as grabbed.
  const QRect window(QPoint(0, 0), shot.image.size());
  // std::as_const keeps the range-for from detaching the Qt container.
  for (const ShotControl& control : std::as_const(shot.controls)) {
    if (!control.visible) continue;
    const std::string name = control.name.toStdString();
    EXPECT_TRUE(window.contains(control.rect)) << name;
    // Containment in the parent is checked only when the parent was itself recorded; a control
    // whose parent is absent gets the window check alone.
    if (shot.controls.contains(control.parent)) {
      EXPECT_TRUE(shot.controls.value(control.parent).rect.contains(control.rect)) << name;
    }
    EXPECT_TRUE(control.fits) << name << ": caption cut off";
    // Controls marked blank are exempt from the ink check; all others must have something drawn
    // inside their rectangle.
    if (!control.blank) {
      EXPECT_TRUE(qlt::test::HasInk(shot.image, control.rect)) << name << ": nothing drawn";
    }
    // Each unordered pair of siblings is compared once: for controls "a" and "b" the pair is
    // tested while control is "a" and skipped while it is "b", and a control is never compared
    // with itself.
    for (const ShotControl& other : std::as_const(shot.controls)) {
      // Only controls under the same parent are compared, since a child lies inside its parent by
      // design.
      if (other.name <= control.name || !other.visible || other.parent != control.parent) continue;
      EXPECT_FALSE(control.rect.intersects(other.rect)) << name << " overlaps " << other.name.toStdString();
    }
  }
}

TEST(PartDialogsScreenshotTest, DialogsFitTheScreenOnEveryFaceAndTypeInEachLanguageAndScale) {
  // MissingPrograms gives the macro the list of named programs that cannot be found, before any
  // shot is taken.
  QUILLET_REQUIRE_TOOL(qlt::test::MissingPrograms({u"Xvfb"_s}));
  const QString folder = QStringLiteral(PART_DIALOGS_SCREENSHOTS);
  // ASSERT: if the shot program fails at any scale, the files the loops below read may not exist.
  ASSERT_TRUE(qlt::test::RunShotProgramAtEveryScale(QStringLiteral(PART_DIALOGS_SHOT), folder));
  // A state name, which becomes the file's state suffix, and the controls that must be visible in
  // that state.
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
  // These names must match the states the shot program writes for dlgBarcode, or the file looked
  // up will not be there.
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
  // Same rule for dlgQrcode, whose names match the shot program's 2D-code table.
  const Shot bar2DShots[] = {
      {"qr", {u"cmbBar2D"_s, u"cmbVersion"_s, u"framQRErr"_s, u"framQRMode"_s, u"txtCellSize"_s}},
      {"micro_qr", {u"cmbVersion"_s, u"optQRErr(2)"_s}},
      {"datamatrix", {u"framSize"_s, u"cmbSel"_s, u"chkFunc"_s}},
      {"pdf417", {u"frPdf"_s, u"txtPdfWidth"_s, u"cmbPdfErr"_s, u"frPdfSize"_s}},
      {"data_fixed", {u"txtData"_s, u"framNumbering"_s, u"framLocation"_s, u"optData(1)"_s, u"cmdMulti"_s}},
      {"data_link", {u"framLink"_s, u"FramDelText"_s}},
  };
  // The state defaults to empty for windows shot in a single state.
  const auto file = [&folder](const char* window, const char* language, const char* scale, const char* state = "") {
    return qlt::test::ShotFile(folder, QLatin1String(window), language, scale, QLatin1String(state));
  };
  // Every scale in kShotScales crossed with both languages; scale.tag is the scale part of each
  // file name.
  for (const qlt::test::ShotScale& scale : qlt::test::kShotScales) {
    const char* at = scale.tag;
    for (const char* language : {"ja", "en"}) {
      // The design gives these English words for both languages.
      const QSet<QString> point{u"Point"_s};
      for (const Shot& shot : shots) CheckShot(file("dlgText", language, at, shot.name), language, shot.shown, point);
      for (const Shot& shot : barcodeShots) CheckShot(file("dlgBarcode", language, at, shot.name), language, shot.shown);
      // Windows shot once take no state, and each gives its own set of texts allowed in both
      // languages.
      CheckShot(file("frmBarFont", language, at), language, {u"Frame1"_s, u"Frame2"_s, u"chkEanAssist"_s},
                {u"BarcodeFont"_s, u"Point"_s});
      CheckShot(file("dlgRSSHelp", language, at), language, {u"fraLink3"_s, u"lblMsg4"_s},
                {u"Link1"_s, u"Link2"_s, u"Link3"_s});
      CheckShot(file("dlgCtrl", language, at), language, {u"cmdBtn(0)"_s, u"cmdBtn(32)"_s, u"cmdEnd"_s},
                {u"Control Code"_s});
      CheckShot(file("dlgInput", language, at), language, {u"Label1"_s, u"txtComment"_s, u"OKButton"_s, u"cmdCancel"_s});
      // frmMultiLine is shot twice; the state suffix picks the multi-line or one-line file.
      CheckShot(file("frmMultiLine", language, at, "multi_line"), language, {u"txtMulti"_s, u"cmdOK"_s, u"cmdCancel"_s});
      CheckShot(file("frmMultiLine", language, at, "one_line"), language, {u"txtSingle"_s, u"cmdOK"_s});
      for (const Shot& shot : bar2DShots) CheckShot(file("dlgQrcode", language, at, shot.name), language, shot.shown);
      CheckShot(file("dlgLine", language, at), language,
                {u"txtDrawStartX"_s, u"txtDrawSizeY"_s, u"txtDrawWidth"_s, u"lblLineColor"_s});
      // dlgDraw has three states, from the box, rounded-box and circle shots.
      CheckShot(file("dlgDraw", language, at, "box"), language,
                {u"framLocation"_s, u"framDrawMode"_s, u"chkRound"_s, u"lblFillColor"_s});
      CheckShot(file("dlgDraw", language, at, "rounded_box"), language, {u"txtRound"_s, u"lblRound"_s});
      CheckShot(file("dlgDraw", language, at, "circle"), language, {u"framDrawMode"_s, u"Picture2"_s});
      CheckShot(file("dlgImage", language, at), language, {u"LEAD1"_s, u"lblImageFile"_s, u"txtDpi"_s, u"cmbRotation"_s});
      CheckShot(file("dlgScanSource", language, at), language, {u"lstSource"_s, u"cmdOK"_s});
    }
  }
}

}  // namespace
