/*
 * Copies the settings of line, box, circle and image parts between a part record and its dialog,
 * reaching each control by its object name through PartForm. Lengths go out through ShownLength
 * and come back through StoredLength. A line keeps two points and derives its size; a box or
 * circle keeps a point and a size and derives its end point. For images, lblImageFile carries a
 * property pairing the name it shows with the working path, which ChosenPictureFile reads back, so
 * an unchanged label yields the stored path. Image sizes are shown swapped for rotations other
 * than 0 and 180 and swapped back when read.
 */
#include "dialogs/graphic_transfer.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include "core/cp932.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/fixed_text.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "dialogs/document_window.h"
#include "dialogs/part_lengths.h"
#include "platform/picture/picture_file.h"

namespace qlt {

namespace {

constexpr float kUnsetRadiusTwips = 56.69f;  // one millimetre
constexpr double kMaxUnitWidthTwips = 3500;
constexpr int kNameBytes = 16;
constexpr int16_t kKindBox = 7;

QString Name(const char* name) { return QString::fromLatin1(name); }

bool IsLineDialog(const PartForm& dialog) { return dialog.name() == u"dlgLine"; }

bool IsUpright(int16_t rotation) { return rotation == 0 || rotation == 180; }

void ShowLength(const PartForm& dialog, const char* box, double twips) { dialog.setText(Name(box), ShownLengthText(twips)); }

double ReadLength(const PartForm& dialog, const char* box) { return StoredLength(dialog.text(Name(box))); }

// Image files by their extension, compared without case: 0 bmp, 1 wmf, 2 pcx, 3 jpg, 4 gif.
int ImageTypeOf(const QString& path) {
  static const QStringList kExtensions = {QStringLiteral("bmp"), QStringLiteral("wmf"), QStringLiteral("pcx"),
                                          QStringLiteral("jpg"), QStringLiteral("gif")};
  // Only the last three characters count, lowercased: "photo.JPG" gives "jpg", so 3. An unlisted
  // extension gives -1, and the caller then leaves the part's file type as it was.
  return static_cast<int>(kExtensions.indexOf(path.right(3).toLower()));
}

// lblImageFile shows a stored part's picture by the name of the file it was chosen from (the
// working copy's name means nothing to the user); the label keeps what it shows and the working
// path it stands for, which counts until another file is chosen.
constexpr char kStoredPictureProperty[] = "storedPicture";
constexpr int16_t kImageNameBytes = 50;

}  // namespace

QString ChosenPictureFile(const PartForm& dialog) {
  const QString shown = dialog.text(Name("lblImageFile"));
  const QWidget* label = dialog.control(Name("lblImageFile"));
  const QStringList stored = label != nullptr ? label->property(kStoredPictureProperty).toStringList() : QStringList();
  // The stored path counts only while the label still shows the stored name. With the pair
  // {"logo.bmp", working path} and "logo.bmp" shown, the working path is returned; any other text,
  // or a label without the pair, returns the shown text trimmed.
  if (stored.size() == 2 && stored[0] == shown) return stored[1];
  return shown.trimmed();
}

void SetDrawPramToDlg(const PartForm& dialog, const Document& doc, int16_t n) {
  // The part is read as a copy; the document is not changed.
  const PartsRec part = doc.part(n);
  if (IsLineDialog(dialog)) {
    ShowLength(dialog, "txtDrawStartX", part.dPosi_X);
    ShowLength(dialog, "txtDrawStartY", part.dPosi_Y);
    // The line dialog's size boxes hold the end point, not a width and height.
    ShowLength(dialog, "txtDrawSizeX", part.dPosi_X2);
    ShowLength(dialog, "txtDrawSizeY", part.dPosi_Y2);
  } else {
    ShowLength(dialog, "txtStartX", part.dPosi_X);
    ShowLength(dialog, "txtStartY", part.dPosi_Y);
    ShowLength(dialog, "txtSizeX", part.dSize_W);
    ShowLength(dialog, "txtSizeY", part.dSize_H);
    dialog.setValue(Name("chkRound"), part.iRound);
    // A radius of 0 is shown as the default radius held in kUnsetRadiusTwips.
    const float radius = part.dRound == 0 ? kUnsetRadiusTwips : static_cast<float>(part.dRound);
    dialog.setText(Name("txtRound"), FormatZeros(ShownLength(radius), 1, 3));
    const bool box = part.iKind == kKindBox;
    const bool rounded = part.iRound == 1;
    // The rounding switch shows only for a box (iKind 7); the radius box, its caption and its unit
    // show only for a box whose rounding is on.
    dialog.setVisible(Name("chkRound"), box);
    for (const char* control : {"txtRound", "lblRound", "lblPartsUnit(3)"}) dialog.setVisible(Name(control), box && rounded);
    // The radius spin buttons are only hidden here, never shown.
    if (!box || !rounded) dialog.setVisible(Name("udRound"), false);
    dialog.choose(Name("optBackMode"), part.iBackMode);
    dialog.setForeColour(Name("lblFillColor"), part.lFillColor);
  }
  dialog.setForeColour(Name("lblLineColor"), part.lLineColor);
  // The unit first: the dialog converts the width's text whenever the unit changes.
  dialog.choose(Name("optUnit"), part.bWidthUnit);
  // A width in the unit is a stored length, shown with up to three decimals; a width in dots is
  // shown as its plain number.
  dialog.setText(Name("txtDrawWidth"), part.bWidthUnit != 0 ? FormatZeros(ShownLength(part.dLineWidth), 1, 3)
                                                            : FormatGeneral(part.dLineWidth));
  dialog.setValue(Name("chkRock"), part.iLock);
  dialog.setValue(Name("chkPrint"), part.iNoPrint);
}

void GetDrawPramFromDlg(const PartForm& dialog, PartsRec& part) {
  if (IsLineDialog(dialog)) {
    part.dPosi_X = ReadLength(dialog, "txtDrawStartX");
    part.dPosi_Y = ReadLength(dialog, "txtDrawStartY");
    part.dPosi_X2 = ReadLength(dialog, "txtDrawSizeX");
    part.dPosi_Y2 = ReadLength(dialog, "txtDrawSizeY");
    // The size is the end point minus the start point, so a line drawn leftward or upward gets a
    // negative size.
    part.dSize_W = part.dPosi_X2 - part.dPosi_X;
    part.dSize_H = part.dPosi_Y2 - part.dPosi_Y;
  } else {
    part.dPosi_X = ReadLength(dialog, "txtStartX");
    part.dPosi_Y = ReadLength(dialog, "txtStartY");
    part.dSize_W = ReadLength(dialog, "txtSizeX");
    part.dSize_H = ReadLength(dialog, "txtSizeY");
    part.dPosi_X2 = part.dPosi_X + part.dSize_W;
    part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
    part.iRound = dialog.value(Name("chkRound"));
    part.dRound = StoredLength(dialog.text(Name("txtRound")));
    const int backMode = dialog.chosen(Name("optBackMode"));
    // A -1 from chosen (no option chosen) or a negative colour leaves the part's value as it was.
    if (backMode >= 0) part.iBackMode = static_cast<int16_t>(backMode);
    const int32_t fill = dialog.foreColour(Name("lblFillColor"));
    if (fill >= 0) part.lFillColor = fill;
  }
  const int32_t line = dialog.foreColour(Name("lblLineColor"));
  if (line >= 0) part.lLineColor = line;
  if (dialog.chosen(Name("optUnit")) == 0) {
    part.bWidthUnit = 0;
    part.dLineWidth = Val(dialog.text(Name("txtDrawWidth")));
  } else {
    part.bWidthUnit = 1;
    // A width in the unit is stored as a length, capped at kMaxUnitWidthTwips.
    part.dLineWidth = qMin(StoredLength(dialog.text(Name("txtDrawWidth"))), kMaxUnitWidthTwips);
  }
  // The previous corners are set equal to the new ones.
  part.dPrevPosi_X = part.dPosi_X;
  part.dPrevPosi_Y = part.dPosi_Y;
  part.dPrevPosi_X2 = part.dPosi_X2;
  part.dPrevPosi_Y2 = part.dPosi_Y2;
  part.iLock = dialog.value(Name("chkRock"));
  part.iNoPrint = dialog.value(Name("chkPrint"));
}

void SetImagePramToDlg(const PartForm& dialog, const Document& doc, int16_t n) {
  const PartsRec part = doc.part(n);
  dialog.choose(Name("optImageWay"), part.iImageWay);
  dialog.setText(Name("lblImageFile"), part.sImageName);
  if (QWidget* label = dialog.control(Name("lblImageFile"))) {
    // The pair lets ChosenPictureFile turn the shown name back into the working path for as long
    // as no new file is chosen.
    label->setProperty(kStoredPictureProperty, QStringList{part.sImageName, part.sPicPath});
  }
  dialog.choose(Name("optDispMode"), part.bDispMode);
  // The picture the part carries, decoded no larger than the preview shows it.
  if (auto* preview = qobject_cast<QLabel*>(dialog.control(Name("LEAD1")))) {
    const QImage picture = DecodePicture(part.embedded, 0, preview->contentsRect().size());
    preview->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  }
  // The first entry whose numeric value equals the rotation is chosen; with no match, the list's
  // choice is left as it was.
  for (int i = 0; i < dialog.listCount(Name("cmbRotation")); ++i) {
    if (Val(dialog.listItem(Name("cmbRotation"), i)) == part.iRotation) {
      dialog.setListIndex(Name("cmbRotation"), i);
      break;
    }
  }
  ShowLength(dialog, "txtStartX", part.dPosi_X);
  ShowLength(dialog, "txtStartY", part.dPosi_Y);
  const bool upright = IsUpright(part.iRotation);
  // For rotations other than 0 and 180, the boxes show the turned size: a part 2000 wide and 1000
  // high shows 1000 across and 2000 down.
  ShowLength(dialog, "txtSizeX", upright ? part.dSize_W : part.dSize_H);
  ShowLength(dialog, "txtSizeY", upright ? part.dSize_H : part.dSize_W);
  dialog.setValue(Name("chkRock"), part.iLock);
  dialog.setValue(Name("chkPrint"), part.iNoPrint);
  dialog.setText(Name("txtComment"), TrimNull(part.sPartsName));
}

void SetNewImagePram(const PartForm& dialog) {
  const QPointF origin = ActiveDocumentWindow().viewOrigin();
  ShowLength(dialog, "txtStartX", origin.x());
  ShowLength(dialog, "txtStartY", origin.y());
  dialog.setText(Name("txtSizeX"), QStringLiteral("0.00"));
  dialog.setText(Name("txtSizeY"), QStringLiteral("0.00"));
  dialog.choose(Name("optImageWay"), 0);
  dialog.setVisible(Name("chkFormat"), false);
}

void GetImagePramFromDlg(const PartForm& dialog, PartsRec& part) {
  if (dialog.chosen(Name("optImageWay")) == 0) {
    part.iImageWay = 0;
    const QString file = ChosenPictureFile(dialog);
    // A file chosen anew names the picture from now on.
    if (file != part.sPicPath) part.sImageName = LeftAnsi(QFileInfo(file).fileName(), kImageNameBytes);
    part.sPicPath = file;
    const int type = ImageTypeOf(part.sPicPath);
    if (type >= 0) part.iFileType = static_cast<int16_t>(type);
    part.bDispMode = dialog.chosen(Name("optDispMode")) == 0 ? uint8_t{0} : uint8_t{1};
  } else {
    part.iImageWay = 1;
    // The other way stores a fixed working path and no file name.
    part.sPicPath = QStringLiteral("\\TwainTemp");
    part.sImageName.clear();
  }
  // The rotation is the number read from the combo's text.
  part.iRotation = ToInt16(Val(dialog.text(Name("cmbRotation"))));
  part.dPosi_X = ReadLength(dialog, "txtStartX");
  part.dPosi_Y = ReadLength(dialog, "txtStartY");
  const double across = ReadLength(dialog, "txtSizeX");
  const double down = ReadLength(dialog, "txtSizeY");
  const bool upright = IsUpright(part.iRotation);
  part.dSize_W = upright ? across : down;
  part.dSize_H = upright ? down : across;
  part.dPosi_X2 = part.dPosi_X + part.dSize_W;
  part.dPosi_Y2 = part.dPosi_Y + part.dSize_H;
  // The end point keeps the entered size while the stored size becomes 0 x 0, as when the initial
  // size is asked for again.
  if (dialog.value(Name("chkFormat")) == 1) {
    part.dSize_W = 0;
    part.dSize_H = 0;
  }
  // The lock is stored as exactly 0 or 1; the no-print value is stored as the switch gives it.
  part.iLock = dialog.value(Name("chkRock")) == 1 ? int16_t{1} : int16_t{0};
  part.iNoPrint = dialog.value(Name("chkPrint"));
  // The comment is trimmed, then cut to kNameBytes bytes.
  part.sPartsName = LeftAnsiBytes(dialog.text(Name("txtComment")).trimmed(), kNameBytes);
}

}  // namespace qlt
