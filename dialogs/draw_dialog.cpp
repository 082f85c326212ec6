/*
 * Builds the box and circle dialog on top of GraphicPartDialog, which supplies the width frame
 * Frame2, the outline colour and lock/print controls, the width unit and the line colour caption.
 * The radius controls start hidden. roundClicked swaps them with the back-mode frame and the fill
 * colour, and the hidden controls keep their room so the layout does not move. CheckValues holds
 * the width and the radius within their limits, and when corners are rounded it makes both sizes
 * at least twice the radius. StartDrawPartsDisp loads a part into a dialog on the stack and blocks
 * until that dialog closes.
 */
#include "dialogs/draw_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/globals.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/up_down_buttons.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"
#include "dialogs/modal_runner.h"
#include "dialogs/part_dialog_frames.h"

namespace qlt {

namespace {

constexpr int kRadiusChars = 5;

constexpr CaptionRow kCaptions[] = {
    {"framLocation", "印字位置", u"Position"},
    {"lblLocation", "印字開始座標 ( X , Y )", u"Starting Position ( X , Y )"},
    {"Label15", "枠の大きさ( 幅 x 高さ )", u"Rectangle Size( Width x Height )"},
    {"chkRound", "角を丸める", u"Round"},
    {"lblRound", "Rの長さ", u"R Length"},
    {"framDrawMode", "背景モード", u"Background"},
    {"optBackMode(0)", "透明", u"Transparent"},
    {"optBackMode(1)", "塗りつぶす", u"Fill with Color"},
    {"optBackMode(2)", "反転する", u"Invert"},
    {"Label14(1)", "塗りつぶしの色", u"Fill Color"},
    {"lblFillColor", "塗りつぶしの色", u"Fill Color"},
};

}  // namespace

DrawPartDialog::DrawPartDialog(QWidget* parent) : GraphicPartDialog("dlgDraw", 2, 3, parent) {
  auto* content = new QWidget(this);
  const LocationControls location = BuildLocationFrame(content, 0, false);
  framLocation = location.framLocation;
  txtStartX = location.txtStartX;
  txtStartY = location.txtStartY;
  txtSizeX = location.txtSizeX;
  txtSizeY = location.txtSizeY;
  // Units 0 and 1 come from the position frame, unit 2 is the base class's width unit, and unit 3
  // belongs to the radius.
  lblPartsUnit[0] = location.units[0];
  lblPartsUnit[1] = location.units[1];
  lblPartsUnit[2] = widthUnit;

  chkRound = Named<QCheckBox>(content, "chkRound");
  txtRound = Named<QLineEdit>(content, "txtRound");
  SizeForCharacters(txtRound, kRadiusChars);
  txtRound->setText(QStringLiteral("1"));
  // The up-down buttons step the radius between 1 and 300, starting from 1.
  udRound = SpinButtons(content, QStringLiteral("udRound"), txtRound, 1, 300);
  lblRound = Named<QLabel>(content, "lblRound");
  lblPartsUnit[3] = UnitLabel(content, 3);
  // The radius controls stay hidden until chkRound is checked.
  for (QWidget* radius : std::initializer_list<QWidget*>{txtRound, udRound, lblRound, lblPartsUnit[3]}) radius->hide();

  framDrawMode = Named<QGroupBox>(content, "framDrawMode");
  optBackMode = OptionArray(QStringLiteral("optBackMode"), 3, framDrawMode);
  // A new dialog starts with the transparent back mode.
  optBackMode[0]->setChecked(true);
  auto* modes = new QVBoxLayout(framDrawMode);
  for (int i = 0; i < optBackMode.size(); ++i) modes->addWidget(optBackMode[i]);

  // Label14(1) stays hidden, like the line colour caption, because the colour sample labels carry
  // those captions.
  fillColourCaption = Named<QLabel>(content, "Label14(1)");
  fillColourCaption->hide();
  lblFillColor = new ColourLabel(QStringLiteral("lblFillColor"), content);
  Picture2 = new ColourPicker(content, QStringLiteral("Picture2"), QStringLiteral("barColor2"));
  lineColourCaption->hide();
  // Frames and colours keep their room while hidden, so the dialog keeps its size.
  for (QWidget* control : std::initializer_list<QWidget*>{framDrawMode, lblFillColor, Picture2, txtRound, udRound,
                                                           lblRound, lblPartsUnit[3], chkRound}) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
  }

  auto* grid = new QGridLayout(content);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(framLocation, 0, 0, 1, 2);
  grid->addWidget(Frame2, 1, 0);
  grid->addWidget(framDrawMode, 1, 1, 2, 1);
  auto* round = new QHBoxLayout;
  round->addWidget(chkRound);
  round->addWidget(lblRound);
  round->addWidget(txtRound);
  round->addWidget(udRound);
  round->addWidget(lblPartsUnit[3]);
  round->addStretch(1);
  grid->addLayout(round, 2, 0);
  auto* lineColour = new QHBoxLayout;
  lineColour->addWidget(lblLineColor, 1);
  lineColour->addWidget(Picture1);
  grid->addLayout(lineColour, 3, 0);
  auto* fillColour = new QHBoxLayout;
  fillColour->addWidget(lblFillColor, 1);
  fillColour->addWidget(Picture2);
  grid->addLayout(fillColour, 3, 1);
  grid->addWidget(chkRock, 4, 0);
  grid->addWidget(chkPrint, 4, 1);
  grid->addWidget(lineColourCaption, 5, 0);
  grid->addWidget(fillColourCaption, 5, 1);
  finishLayout(content);

  // txtRound accepts numeric keys in mode 1, up to five characters, and selects all its text on
  // focus. Leaving it runs CheckValues, so the sizes follow a new radius.
  SetUpLengthFields({txtSizeX, txtSizeY});
  Filter(txtRound).setMaxLength(kRadiusChars);
  Filter(txtRound).setCharTest(NumericKeys(1));
  SelectOnFocus(txtRound);
  OnFocus(txtRound, {}, [this] { CheckValues(); });
  // toggled also fires when the box is checked from code, so loading a rounded part shows its
  // radius controls.
  connect(chkRound, &QCheckBox::toggled, this, [this] { roundClicked(); });
  Picture2->onPicked = [this](int tool) { fillColourPicked(tool); };
}

void DrawPartDialog::SetCaptions(int16_t lang) {
  SetSharedCaptions(lang);
  ApplyCaptions(this, kCaptions, lang);
}

// Only the starting point is clamped to the canvas along each axis; the size fields are not in
// this list.
std::vector<std::pair<QLineEdit*, Axis>> DrawPartDialog::clampedFields() const {
  return {{txtStartX, Axis::kX}, {txtStartY, Axis::kY}};
}

// Rounded corners hide the back-mode frame and the fill colour. When the box is unchecked, they
// come back only if IsShownFlag holds for chkRound.
void DrawPartDialog::roundClicked() {
  const std::initializer_list<QWidget*> radius = {txtRound, udRound, lblRound, lblPartsUnit[3]};
  // The fill colour's caption stands in its sample label (Label14(1) stays hidden, as Label14(0)).
  const std::initializer_list<QWidget*> fill = {framDrawMode, Picture2, lblFillColor};
  if (chkRound->isChecked()) {
    for (QWidget* control : radius) control->show();
    for (QWidget* control : fill) control->hide();
    return;
  }
  for (QWidget* control : radius) control->hide();
  if (!IsShownFlag(chkRound)) return;
  for (QWidget* control : fill) control->show();
}

void DrawPartDialog::fillColourPicked(int tool) {
  // tool counts from 1, so tool 1 takes entry 0 of ColorPalette; at() throws for a tool outside
  // the palette.
  lblFillColor->setForeColour(ColorPalette.at(static_cast<std::size_t>(tool - 1)));
}

void DrawPartDialog::CheckValues() {
  CheckLineWidth();
  // With UnitFlag 1 the radius is held between 0.001 and 2; otherwise it is held between 1 and
  // 300, the same range as udRound.
  HoldWithin(txtRound, UnitFlag == 1 ? NumberLimit{0.001, 2, true} : NumberLimit{1, 300, false});
  if (!chkRound->isChecked()) return;
  // Rounded corners need at least both radii across and down.
  const double least = Val(txtRound->text()) * 2;
  for (QLineEdit* size : {txtSizeX, txtSizeY}) {
    if (Val(size->text()) < least) size->setText(FormatGeneral(least));
  }
}

// The dialog lives on this stack frame. Load must come before RunModal so the controls show the
// part.
void StartDrawPartsDisp(Document& doc, int16_t iPartsNum) {
  DrawPartDialog dialog;
  dialog.Load(doc, iPartsNum);
  RunModal(dialog);
}

}  // namespace qlt
