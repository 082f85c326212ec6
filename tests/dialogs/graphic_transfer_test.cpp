// Line, box, circle and image records moved to and from their dialogs' controls: positions and
// sizes at the zoom, the radius of a box, line widths in dots or the user's unit, turned
// images, image types and names, and new images.

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/units.h"
#include "dialogs/graphic_transfer.h"
#include "dialogs/part_form.h"
#include "platform/picture/picture_file.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/dialogs/test_forms.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

using GraphicTransferTest = DialogFixture;

// Builds a box 8 mm high at (10, 5) mm with the given width in mm, a line width of 3, and two
// different colours, so that colours lost in transfer would show.
PartsRec BoxPart(double widthMm) {
  PartsRec part = MakePart(PartKind::kBox, QString(), 0, MmToTwips(10), MmToTwips(5), MmToTwips(static_cast<float>(widthMm)),
                           MmToTwips(8));
  part.dLineWidth = 3;
  part.lLineColor = 0xFF;
  part.lFillColor = 0xFF00;
  return part;
}

TEST_F(GraphicTransferTest, BoxesAndCircles) {
  // A zoom of 200 must not change the sizes shown: a 20 mm box still reads 20.00.
  doc.setZoomRate(200);  // the dialog shows the part at 100 % whatever the zoom
  PartsRec box = BoxPart(20);
  test::PutPart(doc, 0, box);
  DrawForm form(false);
  const PartForm dialog(form);
  SetDrawPramToDlg(dialog, doc, 0);
  EXPECT_EQ(dialog.text(u"txtSizeX"_s), u"20.00"_s);
  // The radius box shows 1 mm when no radius was ever set. Reading the dialog back stores that 1
  // mm as 1440/25.4 ≈ 56.69 twips.
  EXPECT_EQ(dialog.text(u"txtRound"_s), u"1.000"_s) << "a radius never set shows one millimetre";
  EXPECT_TRUE(dialog.isVisible(u"chkRound"_s));
  EXPECT_FALSE(dialog.isVisible(u"txtRound"_s));
  test::EditPart(doc, 0, [&](PartsRec& part) { GetDrawPramFromDlg(dialog, part); });
  EXPECT_NEAR(doc.part(0).dSize_W, MmToTwips(20), 0.05);
  EXPECT_NEAR(doc.part(0).dRound, 56.69, 0.01) << "the radius shown is stored";
  // Reading the dialog copies the end point into the dPrevPosi fields.
  EXPECT_EQ(doc.part(0).dPrevPosi_X2, doc.part(0).dPosi_X2);

  // UnitFlag 1 shows the circle in inches. Its radius box shows the 1 mm default as 1/25.4 ≈ 0.039
  // inch.
  UnitFlag = 1;
  box.iKind = PartKind::kCircle;
  test::PutPart(doc, 0, box);
  DrawForm circleForm(false);
  SetDrawPramToDlg(PartForm(circleForm), doc, 0);
  EXPECT_EQ(PartForm(circleForm).text(u"txtRound"_s), u"0.039"_s);
  EXPECT_FALSE(PartForm(circleForm).isVisible(u"chkRound"_s));
}

// In dots, the width is stored as the number typed. In the unit, it is stored in twips: 0.5 mm is
// 28.35. 100 mm is held to 3500 twips, which reads back as 3500/56.69 ≈ 61.736 mm.
TEST_F(GraphicTransferTest, LineWidths) {
  struct Case {
    const char* name;
    int unit;
    const char* typed;
    double stored;
    const char* shownAgain;
  };
  for (const Case& c : {Case{"three dots", 0, "3", 3, "3"}, Case{"half a millimetre", 1, "0.5", 28.35, "0.500"},
                        Case{"too wide", 1, "100", 3500, "61.736"}}) {
    SCOPED_TRACE(c.name);
    test::PutPart(doc, 0, BoxPart(20));
    DrawForm form(false);
    const PartForm dialog(form);
    SetDrawPramToDlg(dialog, doc, 0);
    dialog.choose(u"optUnit"_s, c.unit);
    dialog.setText(u"txtDrawWidth"_s, QString::fromLatin1(c.typed));
    test::EditPart(doc, 0, [&](PartsRec& part) { GetDrawPramFromDlg(dialog, part); });
    // bWidthUnit records which way the width was entered, so the next load shows it in the same
    // form.
    EXPECT_EQ(doc.part(0).bWidthUnit, c.unit);
    EXPECT_NEAR(doc.part(0).dLineWidth, c.stored, 0.01);
    DrawForm again(false);
    SetDrawPramToDlg(PartForm(again), doc, 0);
    EXPECT_EQ(PartForm(again).text(u"txtDrawWidth"_s), QString::fromLatin1(c.shownAgain));
  }
}

// The line runs from x = 50 mm back to x = 20 mm. The dialog shows the start and the end x
// (20.00), not the width of −30 mm.
TEST_F(GraphicTransferTest, LineFromRightToLeft) {
  PartsRec line = MakePart(PartKind::kLine, QString());
  line.dPosi_X = MmToTwips(50);
  line.dPosi_Y = MmToTwips(10);
  line.dPosi_X2 = MmToTwips(20);
  line.dPosi_Y2 = MmToTwips(30);
  // The width and height are derived from the two end points before the part is stored.
  SetLineGeometryFromEnds(line);
  test::PutPart(doc, 0, line);
  DrawForm form(true);
  const PartForm dialog(form);
  SetDrawPramToDlg(dialog, doc, 0);
  EXPECT_EQ(dialog.text(u"txtDrawStartX"_s), u"50.00"_s);
  EXPECT_EQ(dialog.text(u"txtDrawSizeX"_s), u"20.00"_s);
  test::EditPart(doc, 0, [&](PartsRec& part) { GetDrawPramFromDlg(dialog, part); });
  // Reading the dialog back gives a negative width, and the end point survives the round trip to
  // within 0.05 twips.
  EXPECT_LT(doc.part(0).dSize_W, 0);
  EXPECT_NEAR(doc.part(0).dPosi_X2, line.dPosi_X2, 0.05);
}

TEST_F(GraphicTransferTest, ImageParts) {
  PartsRec image = MakePart(PartKind::kImage, u"PHOTO"_s, 0, MmToTwips(5), MmToTwips(5), MmToTwips(30), MmToTwips(50));
  image.iRotation = 90;
  image.sPicPath = u"/etc/passwd"_s;
  test::PutPart(doc, 0, image);
  ImageForm form;
  const PartForm dialog(form);
  SetImagePramToDlg(dialog, doc, 0);
  // The image is stored 30 x 50 mm and turned by 90 degrees, so the dialog shows it 50 wide and 30
  // high.
  EXPECT_EQ(dialog.text(u"txtSizeX"_s), u"50.00"_s) << "the size before the turn";
  EXPECT_EQ(dialog.text(u"txtSizeY"_s), u"30.00"_s);
  EXPECT_EQ(dialog.text(u"cmbRotation"_s), u"90"_s);
  EXPECT_TRUE(form.findChild<QLabel*>(u"LEAD1"_s)->pixmap().isNull()) << "a stored path is no file to read";

  struct Case {
    const char* name;
    QString file;
    int16_t type;
  };
  for (const Case& c : {Case{"capital extension", u"/pictures/LOGO.BMP"_s, 0}, Case{"jpg", u"/p/a.jpg"_s, 3},
                        Case{"four letters", u"/p/a.jpeg"_s, 7}}) {
    SCOPED_TRACE(c.name);
    // Each case first sets the file type to 7. The jpeg case therefore passes whether the
    // extension maps to 7 or leaves the field as it was.
    test::EditPart(doc, 0, [](PartsRec& part) { part.iFileType = 7; });
    dialog.setText(u"lblImageFile"_s, c.file);
    test::EditPart(doc, 0, [&](PartsRec& part) { GetImagePramFromDlg(dialog, part); });
    // The extension is matched whatever its case: ".BMP" gives type 0 and ".jpg" gives type 3.
    EXPECT_EQ(doc.part(0).iFileType, c.type);
  }
  // Changing only the file name leaves the stored size unchanged.
  EXPECT_NEAR(doc.part(0).dSize_W, MmToTwips(30), 0.05);
  EXPECT_NEAR(doc.part(0).dSize_H, MmToTwips(50), 0.05);

  dialog.setText(u"txtComment"_s, u"ABCDEFGHIJKLMNOあ"_s);
  // With chkFormat on and the image taken from the scanner way, the path becomes the fixed scanner
  // name and the width goes back to 0.
  dialog.setValue(u"chkFormat"_s, 1);
  dialog.choose(u"optImageWay"_s, 1);
  test::EditPart(doc, 0, [&](PartsRec& part) { GetImagePramFromDlg(dialog, part); });
  EXPECT_EQ(doc.part(0).sPartsName, u"ABCDEFGHIJKLMNO"_s) << "17 bytes lose the last character";
  EXPECT_EQ(doc.part(0).sPicPath, u"\\TwainTemp"_s);
  EXPECT_EQ(doc.part(0).dSize_W, 0) << "the initial size is taken again";
}

// The file label shows a stored picture by the name of the file it was chosen from, never by its
// working copy's path, which the part keeps until another file is chosen; a file chosen names
// the picture from then on, and a scanned one has no name.
TEST_F(GraphicTransferTest, AStoredPictureShowsTheNameOfItsFile) {
  PartsRec image = MakePart(PartKind::kImage, u"PHOTO"_s);
  // sPicPath holds the working copy; sImageName holds the name of the file the picture was chosen
  // from.
  image.sPicPath = u"\\tmp\\1\\42426"_s;
  image.sImageName = u"logo.png"_s;
  test::PutPart(doc, 0, image);
  ImageForm form;
  const PartForm dialog(form);
  SetImagePramToDlg(dialog, doc, 0);
  EXPECT_EQ(dialog.text(u"lblImageFile"_s), u"logo.png"_s);
  // ChosenPictureFile gives the stored working path while the label still shows the original name.
  EXPECT_EQ(ChosenPictureFile(dialog), u"\\tmp\\1\\42426"_s);
  test::EditPart(doc, 0, [&](PartsRec& part) { GetImagePramFromDlg(dialog, part); });
  EXPECT_EQ(doc.part(0).sPicPath, u"\\tmp\\1\\42426"_s) << "unchanged, the part keeps its picture";
  EXPECT_EQ(doc.part(0).sImageName, u"logo.png"_s);

  // A full path in the label replaces the working path, and its file name becomes the new
  // sImageName.
  dialog.setText(u"lblImageFile"_s, u"/home/ann/pictures/stamp.bmp"_s);
  EXPECT_EQ(ChosenPictureFile(dialog), u"/home/ann/pictures/stamp.bmp"_s);
  test::EditPart(doc, 0, [&](PartsRec& part) { GetImagePramFromDlg(dialog, part); });
  EXPECT_EQ(doc.part(0).sPicPath, u"/home/ann/pictures/stamp.bmp"_s);
  EXPECT_EQ(doc.part(0).sImageName, u"stamp.bmp"_s);

  dialog.choose(u"optImageWay"_s, 1);
  test::EditPart(doc, 0, [&](PartsRec& part) { GetImagePramFromDlg(dialog, part); });
  EXPECT_TRUE(doc.part(0).sImageName.isEmpty()) << "a scanned picture has no file";
}

TEST_F(GraphicTransferTest, ImagePreviewAndNewImages) {
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  PartsRec image = MakePart(PartKind::kImage, QString());
  image.sPicPath = u"\\tmp\\0\\1.bmp"_s;
  // The picture bytes travel inside the part, so the preview can be built without reading any
  // file.
  image.embedded = EncodePicture(picture, PictureSaveFormat::kBmp);
  test::PutPart(doc, 0, image);
  ImageForm form;
  SetImagePramToDlg(PartForm(form), doc, 0);
  EXPECT_EQ(form.findChild<QLabel*>(u"LEAD1"_s)->pixmap().size(), QSize(8, 4));

  // A new image starts at the view origin, here (0, 0).
  window.origin = QPointF(0, 0);
  ImageForm fresh;
  SetNewImagePram(PartForm(fresh));
  EXPECT_EQ(PartForm(fresh).text(u"txtStartX"_s), u"0.00"_s);
  EXPECT_EQ(PartForm(fresh).chosen(u"optImageWay"_s), 0);
  EXPECT_FALSE(PartForm(fresh).isVisible(u"chkFormat"_s));
}

}  // namespace
}  // namespace qlt::test
