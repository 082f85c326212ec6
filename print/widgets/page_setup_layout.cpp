/*
 * Builds every child control of the page set-up dialog at fixed positions in twips and returns
 * pointers to them in one PageSetupControls value, which the dialog keeps as c_. Frames are made
 * first and their controls are placed relative to each frame. Several controls start hidden, and
 * the dialog's own code shows them later: the pitch row, the user paper-size frame, the
 * printer-model frame and each slider item. The three lookups at the end turn a PageBox or
 * PageCaption id into the line edit, caption or up-down control that the layout created for it, so
 * the page routines can reach them by id.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/globals.h"
#include "core/widgets/interface_language.h"
#include "core/widgets/up_down_buttons.h"
#include "print/widgets/dialog_geometry.h"
#include "print/widgets/page_setup_controls.h"
#include "print/widgets/preview_picture.h"
#include "print/printer_model_settings.h"

namespace qlt {

namespace {

// The window, in twips. The checks before printing stand in the right column, above the
// printer-model settings, so that the dialog fits a screen of 1000 pixels at 150 %: everything
// below the printer's frame lies kRaised higher than the design places it, and the right column
// is kWidened wider to hold the checks' captions.
constexpr int kWidened = 600;
// Worked: 11145 + 600 gives a window 11745 twips wide. The right-column frames start at 6720 and
// are 4905 wide, which leaves a 120-twip margin on the right.
constexpr int kWindowWidth = 11145 + kWidened;
constexpr int kRaised = 1020;
// Worked: 9975 - 1020 gives 8955 twips. Every top below the printer frame subtracts kRaised so the
// left column moves up by the same amount.
constexpr int kWindowHeight = 9975 - kRaised;

// Heights of one row of controls, in twips.
constexpr int kLabelHeight = 255;
constexpr int kFieldHeight = 315;
// The user paper-size frame is 855 high and holds rows at tops 240 and 540. Two rows of 300 fit
// there, where two rows of 315 would be tighter.
constexpr int kTightFieldHeight = 300;  // two rows in a frame of one
constexpr int kListHeight = 345;
constexpr int kButtonHeight = 375;
constexpr int kCheckHeight = 270;
constexpr int kSliderHeight = 450;
// A caption sits this much lower than the field beside it.
constexpr int kCaptionDrop = 30;


// The label starts with no text unless the caller sets one. Its height is always kLabelHeight, so
// captions in one row line up.
QLabel* Caption(QWidget* parent, const char* name, int left, int top, int width) {
  return Make<QLabel>(parent, name, left, top, width, kLabelHeight);
}

// The colon between a caption and its field.
QLabel* Colon(QWidget* parent, int left, int top, const char* name = "") {
  // Most colons get an empty object name. Only the pitch row's colon is named, so that it can be
  // stored and hidden with its row.
  QLabel* colon = Make<QLabel>(parent, name, left, top, 90, kLabelHeight);
  colon->setText(QStringLiteral(":"));
  return colon;
}

// A value shown right-aligned, as the size captions are.
QLabel* Value(QWidget* parent, const char* name, int left, int top, int width) {
  // Built on Caption, so it has the same height and empty start, only right-aligned.
  QLabel* value = Caption(parent, name, left, top, width);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return value;
}

QLabel* Bordered(QLabel* label) {
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

// Right alignment and a character limit set the number's width. For example, the job count allows
// 2 characters to match its range of 1 to 99, and the label counts allow 3 to match 1 to 200.
QLineEdit* Field(QWidget* parent, const char* name, int left, int top, int width, int maxLength,
                 int height = kFieldHeight) {
  auto* field = Make<QLineEdit>(parent, name, left, top, width, height);
  field->setMaxLength(maxLength);
  field->setAlignment(Qt::AlignRight);
  // Numbers only: typed keys go through the key filter, which an input method would bypass.
  field->setAttribute(Qt::WA_InputMethodEnabled, false);
  return field;
}

// The up-down control is 240 twips wide and sits just right of its buddy field. It steps that
// field by 1 within [minimum, maximum].
UpDownButtons* Spin(QWidget* parent, const char* name, QLineEdit* buddy, int left, int top, int minimum,
                    int maximum, int height = kFieldHeight) {
  auto* spin = Make<UpDownButtons>(parent, name, left, top, 240, height);
  spin->setBuddy(buddy);
  spin->setRange(minimum, maximum);
  spin->setIncrement(1);
  return spin;
}

// The object name carries the same index as the slot in c.lblUnit. Slots 0–3 are used in the paper
// frame, 4–7 in the position frame, 8–10 in the label-size frame and 11–12 in the user-paper
// frame.
QLabel* UnitLabel(QWidget* parent, int index, int left, int top) {
  const QByteArray name = "lblUnit(" + QByteArray::number(index) + ")";
  return Caption(parent, name.constData(), left, top, 600);
}

// Every slider is 2550 wide at left 240 in its frame. The SliderRange supplies its limits, small
// and large steps and tick spacing, and the ticks are drawn below.
QSlider* Slider(QWidget* parent, const char* name, int top, const SliderRange& range) {
  auto* slider = Make<QSlider>(parent, name, 240, top, 2550, kSliderHeight);
  slider->setOrientation(Qt::Horizontal);
  slider->setRange(range.minimum, range.maximum);
  slider->setSingleStep(range.smallStep);
  slider->setPageStep(range.largeStep);
  slider->setTickInterval(range.tickInterval);
  slider->setTickPosition(QSlider::TicksBelow);
  return slider;
}

// The proportional gothic of the Japanese interface; English takes its one interface font.
QFont ProportionalFont(double points) {
  // A non-zero LangFlag means the interface font of that language. Zero means the named font,
  // which the caller sizes.
  if (LangFlag != 0) return InterfaceFont(LangFlag, points);
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSizeF(points);
  return font;
}

QLabel* ValueBox(QWidget* parent, const char* name, int top) {
  // Left 2880 sits just right of a slider's right edge at 240 + 2550 = 2790. Each value box is
  // therefore level with its slider.
  QLabel* box = Bordered(Make<QLabel>(parent, name, 2880, top, 720, kListHeight));
  box->setAlignment(Qt::AlignCenter);
  box->setFont(ProportionalFont(11.25));
  return box;
}

// The orientation picture the dialog shows until an orientation is chosen: an upright page.
QPixmap UprightPage() {
  // A 22×27 transparent pixmap showing a white page outline at (2,1), 17×24. Five text lines are
  // drawn across it at y = 6, 9, 12, 15 and 18, because the loop stops once y passes 20.
  QPixmap picture(22, 27);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(2, 1, 17, 24);
  for (int y = 6; y <= 20; y += 3) painter.drawLine(5, y, 16, y);
  return picture;
}

}  // namespace

PageSetupControls BuildPageSetupControls(QDialog* dialog) {
  PageSetupControls c{};
  dialog->setObjectName(QStringLiteral("frmPage"));
  dialog->setFont(InterfaceFont(LangFlag));
  // Worked with the constants above: 11745 by 8955 twips, converted to pixels once, so the user
  // cannot resize the window.
  dialog->setFixedSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight));
  // The flags ask for a title, system menu and close button with a fixed-size hint. No minimize or
  // maximize hint is given.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  // The printer.
  c.frmPrinter = Make<QGroupBox>(dialog, "frmPrinter", 120, 120, 6495, 1215);
  // Each row of the printer frame reads caption, colon at 1290, then the control at 1410. The
  // update and properties buttons share the right edge at 5160 + 1215 = 6375, inside the 6495-wide
  // frame.
  c.lblPriName = Caption(c.frmPrinter, "lblPriName", 120, 300, 1170);
  Colon(c.frmPrinter, 1290, 300);
  c.cmbPrinter = Make<QComboBox>(c.frmPrinter, "cmbPrinter", 1410, 255, 3630, kListHeight);
  c.cmdUpdate = Make<QPushButton>(c.frmPrinter, "cmdUpdate", 5160, 240, 1215, kButtonHeight);
  c.lblPort = Caption(c.frmPrinter, "lblPort", 120, 750, 1170);
  Colon(c.frmPrinter, 1290, 750);
  c.lblStatus = Bordered(Make<QLabel>(c.frmPrinter, "lblStatus", 1410, 705, 2370, kListHeight));
  c.cmdJob = Make<QPushButton>(c.frmPrinter, "cmdJob", 3900, 690, 1155, kButtonHeight);
  c.cmdProperty = Make<QPushButton>(c.frmPrinter, "cmdProperty", 5160, 690, 1215, kButtonHeight);

  // Checks before printing, in the right column; the job limit on a row of its own, enabled
  // with its check box.
  c.framJob = Make<QGroupBox>(dialog, "framJob", 6720, 840, 4305 + kWidened, 1215);
  // The two check boxes are at tops 255 and 555, and the job-count row is at 840. The caption and
  // colon are kCaptionDrop lower to line up with the text of the field.
  c.chkOfflineChk = Make<QCheckBox>(c.framJob, "chkOfflineChk", 120, 255, 4145 + kWidened, kCheckHeight);
  c.chkJobChk = Make<QCheckBox>(c.framJob, "chkJobChk", 120, 555, 4145 + kWidened, kCheckHeight);
  c.lblJobCnt = Caption(c.framJob, "lblJobCnt", 360, 855 + kCaptionDrop, 900);
  Colon(c.framJob, 1260, 855 + kCaptionDrop);
  c.txtJobCnt = Field(c.framJob, "txtJobCnt", 1365, 840, 450, 2);
  c.udJobCnt = Spin(c.framJob, "udJobCnt", c.txtJobCnt, 1815, 840, 1, 99);
  // The job count and its up-down control start disabled. They are enabled together with
  // chkJobChk.
  c.txtJobCnt->setEnabled(false);
  c.udJobCnt->setEnabled(false);

  // The paper.
  c.frPaper = Make<QGroupBox>(dialog, "frPaper", 120, 2460 - kRaised, 2955, 2475);
  const auto paperCaption = [&](int index, int left, int top, int width) {
    // The object name carries the same index as the c.lblPaper slot. This frame fills slots 0–6,
    // and the user-paper frame fills 7 and 8.
    const QByteArray name = "lblPaper(" + QByteArray::number(index) + ")";
    c.lblPaper[index] = Caption(c.frPaper, name.constData(), left, top, width);
  };
  paperCaption(0, 120, 315, 630);
  Colon(c.frPaper, 750, 315);
  c.CoPaper = Make<QComboBox>(c.frPaper, "CoPaper", 855, 270, 1980, kListHeight);
  paperCaption(6, 120, 690, 990);
  Colon(c.frPaper, 1110, 690);
  c.lblPaperNo = Value(c.frPaper, "lblPaperNo", 1215, 690, 720);
  paperCaption(1, 120, 990, 630);
  Colon(c.frPaper, 750, 990);
  c.lblPWidth = Value(c.frPaper, "lblPWidth", 855, 990, 1155);
  c.lblUnit[0] = UnitLabel(c.frPaper, 0, 2070, 990);
  paperCaption(2, 120, 1275, 630);
  Colon(c.frPaper, 750, 1275);
  c.lblPHeight = Value(c.frPaper, "lblPHeight", 855, 1275, 1155);
  c.lblUnit[1] = UnitLabel(c.frPaper, 1, 2070, 1275);
  // Caption 3 spans the frame width as a heading. The two rows under it are indented to 180, where
  // the rows above start at 120.
  paperCaption(3, 120, 1590, 2700);
  paperCaption(4, 180, 1875, 570);
  Colon(c.frPaper, 750, 1875);
  c.lblPWidth2 = Value(c.frPaper, "lblPWidth2", 855, 1875, 1155);
  c.lblUnit[2] = UnitLabel(c.frPaper, 2, 2070, 1875);
  paperCaption(5, 180, 2160, 570);
  Colon(c.frPaper, 750, 2160);
  c.lblPHeight2 = Value(c.frPaper, "lblPHeight2", 855, 2160, 1155);
  c.lblUnit[3] = UnitLabel(c.frPaper, 3, 2070, 2160);

  // The layout preview; DrawPageLayout places and sizes the picture.
  c.frPreview = Make<QGroupBox>(dialog, "frPreview", 3360, 2460 - kRaised, 3255, 3315);
  // Made with zero geometry. It stays that way until the preview is drawn and sized.
  c.piPreview = Make<PreviewPicture>(c.frPreview, "piPreview", 0, 0, 0, 0);

  // Labels down and across, each caption over its field.
  c.frLabelNum = Make<QGroupBox>(dialog, "frLabelNum", 120, 5040 - kRaised, 2955, 855);
  c.lblLabelNum[0] = Caption(c.frLabelNum, "lblLabelNum(0)", 240, 240, 1200);
  c.txtLaNum_P = Field(c.frLabelNum, "txtLaNum_P", 240, 495, 600, 3);
  c.udLaNum_P = Spin(c.frLabelNum, "udLaNum_P", c.txtLaNum_P, 840, 495, 1, 200);
  c.lblLabelNum[1] = Caption(c.frLabelNum, "lblLabelNum(1)", 1560, 240, 1200);
  c.txtLaNum_L = Field(c.frLabelNum, "txtLaNum_L", 1560, 495, 600, 3);
  c.udLaNum_L = Spin(c.frLabelNum, "udLaNum_L", c.txtLaNum_L, 2160, 495, 1, 200);

  // The first cell and the gaps.
  c.framPosition = Make<QGroupBox>(dialog, "framPosition", 3360, 5820 - kRaised, 3255, 1755);
  const auto positionRow = [&](int row, const char* caption, const char* field, const char* spin, int minimum,
                               QLabel*& captionOut, QLineEdit*& fieldOut, UpDownButtons*& spinOut) {
    // Rows are 345 apart. Worked: row 3 gets top 285 + 3 × 345 = 1320, and its unit label goes in
    // slot 4 + 3 = 7.
    const int top = 285 + row * 345;
    captionOut = Caption(c.framPosition, caption, 105, top + kCaptionDrop, 1290);
    Colon(c.framPosition, 1395, top + kCaptionDrop);
    fieldOut = Field(c.framPosition, field, 1500, top, 780, 8);
    // Top and left offsets may go down to -100 and the two gaps only down to 0. All four stop at
    // 100.
    spinOut = Spin(c.framPosition, spin, fieldOut, 2280, top, minimum, 100);
    c.lblUnit[4 + row] = UnitLabel(c.framPosition, 4 + row, 2565, top + kCaptionDrop);
  };
  positionRow(0, "lblTop", "txtPoTop", "udPoTop", -100, c.lblTop, c.txtPoTop, c.udPoTop);
  positionRow(1, "lblLeft", "txtPoLeft", "udPoLeft", -100, c.lblLeft, c.txtPoLeft, c.udPoLeft);
  positionRow(2, "lblUD", "txtPoTBSpace", "udPoTBSpace", 0, c.lblUD, c.txtPoTBSpace, c.udPoTBSpace);
  positionRow(3, "lblLR", "txtPoLRSpace", "udPoLRSpace", 0, c.lblLR, c.txtPoLRSpace, c.udPoLRSpace);

  // Orientation.
  c.frPrint = Make<QGroupBox>(dialog, "frPrint", 120, 6000 - kRaised, 2955, 855);
  c.picPreview = Make<QLabel>(c.frPrint, "picPreview", 120, 300, 405, 405);
  c.picPreview->setAlignment(Qt::AlignCenter);
  c.picPreview->setPixmap(UprightPage());
  // One above the other: side by side the English captions would not fit.
  c.OpOrientation[0] = Make<QRadioButton>(c.frPrint, "OpOrientation(0)", 660, 240, 2160, kCheckHeight);
  c.OpOrientation[1] = Make<QRadioButton>(c.frPrint, "OpOrientation(1)", 660, 540, 2160, kCheckHeight);
  // Portrait is checked at the start, matching the upright page already set in picPreview.
  c.OpOrientation[0]->setChecked(true);

  // Label size and pitch; the pitch row shows while its printer-model item is on.
  c.frLblSize = Make<QGroupBox>(dialog, "frLblSize", 120, 6960 - kRaised, 2955, 1215);
  const auto sizeRow = [&](int row, const char* field, const char* spin, QLineEdit*& fieldOut,
                           UpDownButtons*& spinOut, int unitIndex) {
    // Rows are 315 apart. Worked: the pitch row (row 2) gets top 240 + 2 × 315 = 870 and unit slot
    // 10.
    const int top = 240 + row * 315;
    const QByteArray name = "lblLblSize(" + QByteArray::number(row) + ")";
    c.lblLblSize[row] = Caption(c.frLblSize, name.constData(), 90, top + kCaptionDrop, 1110);
    // Only row 2 keeps its colon in c.lblkolon_L, because the pitch row's colon is hidden and
    // shown with the rest of that row.
    QLabel* colon = Colon(c.frLblSize, 1200, top + kCaptionDrop, row == 2 ? "lblkolon_L" : "");
    if (row == 2) c.lblkolon_L = colon;
    fieldOut = Field(c.frLblSize, field, 1305, top, 780, 8);
    spinOut = Spin(c.frLblSize, spin, fieldOut, 2085, top, 0, 1000);
    c.lblUnit[unitIndex] = UnitLabel(c.frLblSize, unitIndex, 2355, top + kCaptionDrop);
  };
  sizeRow(0, "txtLWidth", "udLWidth", c.txtLWidth, c.udLWidth, 8);
  sizeRow(1, "txtLHeight", "udLHeight", c.txtLHeight, c.udLHeight, 9);
  sizeRow(2, "txtLPitch", "udLPitch", c.txtLPitch, c.udLPitch, 10);
  // All five parts of the pitch row start hidden. The width and height rows stay visible.
  for (QWidget* pitchRow : std::initializer_list<QWidget*>{c.lblLblSize[2], c.lblkolon_L, c.txtLPitch, c.udLPitch,
                                                           c.lblUnit[10]}) {
    pitchRow->hide();
  }

  c.cmdSave = Make<QPushButton>(dialog, "cmdSave", 3300, 7800 - kRaised, 1620, kButtonHeight);
  c.cmdRead = Make<QPushButton>(dialog, "cmdRead", 5040, 7800 - kRaised, 1620, kButtonHeight);

  // The user paper size, shown while its check box is ticked on the user-defined paper.
  c.chkPaperSize = Make<QCheckBox>(dialog, "chkPaperSize", 240, 8220 - kRaised, 2760, kCheckHeight);
  c.chkPaperSize->setText(QStringLiteral("用紙サイズを設定する"));
  c.frPaper2 = Make<QGroupBox>(dialog, "frPaper2", 120, 8580 - kRaised, 2955, 855);
  c.frPaper2->setTitle(QStringLiteral("用紙ｻｲｽﾞ"));
  c.lblPaper[7] = Caption(c.frPaper2, "lblPaper(7)", 120, 240 + kCaptionDrop, 600);
  c.lblPaper[7]->setText(QStringLiteral("幅    "));
  Colon(c.frPaper2, 720, 240 + kCaptionDrop);
  c.txtPWidth = Field(c.frPaper2, "txtPWidth", 825, 240, 780, 8, kTightFieldHeight);
  // udPHeight steps txtPWidth, and udPWidth steps txtPHeight below. spin() keeps this same
  // pairing, so the two must change together.
  c.udPHeight = Spin(c.frPaper2, "udPHeight", c.txtPWidth, 1605, 240, 0, 1000, kTightFieldHeight);
  c.lblUnit[11] = UnitLabel(c.frPaper2, 11, 1875, 240 + kCaptionDrop);
  c.lblPaper[8] = Caption(c.frPaper2, "lblPaper(8)", 120, 540 + kCaptionDrop, 600);
  c.lblPaper[8]->setText(QStringLiteral("高さ  "));
  Colon(c.frPaper2, 720, 540 + kCaptionDrop);
  c.txtPHeight = Field(c.frPaper2, "txtPHeight", 825, 540, 780, 8, kTightFieldHeight);
  c.udPWidth = Spin(c.frPaper2, "udPWidth", c.txtPHeight, 1605, 540, 0, 1000, kTightFieldHeight);
  c.lblUnit[12] = UnitLabel(c.frPaper2, 12, 1875, 540 + kCaptionDrop);
  // The whole user paper-size frame starts hidden, including its fields, up-down controls and
  // units.
  c.frPaper2->hide();

  c.optReversal = Make<QCheckBox>(dialog, "optReversal", 3540, 9060 - kRaised, 2760, kCheckHeight);
  c.cmbLabel = Make<QPushButton>(dialog, "cmbLabel", 240, 9540 - kRaised, 2835, kButtonHeight);

  // Printer-model settings; each item's controls show while its box is ticked.
  c.framFunction = Make<QGroupBox>(dialog, "framFunction", 6720, 120, 4305 + kWidened, 615);
  c.chkFunction = Make<QCheckBox>(c.framFunction, "chkFunction", 120, 270, 1560, kCheckHeight);
  c.cmbFunction = Make<QComboBox>(c.framFunction, "cmbFunction", 1740, 225, 2445, kListHeight);
  c.framQ450 = Make<QGroupBox>(dialog, "framQ450", 6720, 2160, 4305 + kWidened, 3660);
  c.framQ450->setTitle(kPrinterModelFrameCaption.toString());
  c.chkLabelPitch = Make<QCheckBox>(c.framQ450, "chkLabelPitch", 120, 285, 4080, kCheckHeight);
  const auto item = [&](int top, const char* check, const char* slider, const char* value, const char* unit,
                        const char* unitText, const SliderRange& range, QCheckBox*& checkOut, QSlider*& sliderOut,
                        QLabel*& valueOut, QLabel*& unitOut) {
    // One printer-model item: a check box at `top`, then the slider 300 lower, the value box 360
    // lower and the unit caption 405 lower. Slider, value and unit start hidden and show while the
    // box is ticked.
    checkOut = Make<QCheckBox>(c.framQ450, check, 120, top, 3000, kCheckHeight);
    sliderOut = Slider(c.framQ450, slider, top + 300, range);
    valueOut = ValueBox(c.framQ450, value, top + 360);
    unitOut = Caption(c.framQ450, unit, 3660, top + 405, 570);
    unitOut->setText(QString::fromUtf8(unitText));
    for (QWidget* control : std::initializer_list<QWidget*>{sliderOut, valueOut, unitOut}) control->hide();
  };
  // Worked: the speed check is at 705, its slider at 1005, its value at 1065 and its unit at 1110.
  // Items are 900 apart, so density starts at 1605 and peel position at 2505.
  item(705, "chkPrintSpeed", "sldSpeed", "lblSpeed", "Label6", "mm/s", kSpeedSlider, c.chkPrintSpeed, c.sldSpeed,
       c.lblSpeed, c.Label6);
  item(1605, "chkPrintDensity", "sldDensity", "lblDensity", "Label7", "%", kDensitySlider, c.chkPrintDensity,
       c.sldDensity, c.lblDensity, c.Label7);
  item(2505, "chkPeelPosi", "sldPeelPosi", "lblPeelPosi", "Label8", "mm", kPeelSlider, c.chkPeelPosi,
       c.sldPeelPosi, c.lblPeelPosi, c.Label8);
  // The frame starts hidden as well as its sliders. Nothing in it shows until the frame itself is
  // shown.
  c.framQ450->hide();

  // Below the printer-model settings, whether they show or not.
  c.frResolution = Make<QGroupBox>(dialog, "frResolution", 6720, 5925, 4305 + kWidened, 1620);
  c.lblResolution = Make<QLabel>(c.frResolution, "lblResolution", 120, 270, 4065 + kWidened, 1260);
  c.lblResolution->setWordWrap(true);
  c.lblResolution->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  const QFont buttonFont = ProportionalFont(9);
  // Worked: OK spans 8820–10155 and Cancel spans 10320–11655, both at top 9540 - 1020 = 8520. They
  // end at 8895, inside the window height of 8955.
  c.cmdOK = Make<QPushButton>(dialog, "cmdOK", 8220 + kWidened, 9540 - kRaised, 1335, kButtonHeight);
  c.cmdOK->setText(QStringLiteral("OK"));
  c.cmdOK->setFont(buttonFont);
  // As the default button, OK is what Enter presses.
  c.cmdOK->setDefault(true);
  c.cmdCancel = Make<QPushButton>(dialog, "cmdCancel", 9720 + kWidened, 9540 - kRaised, 1335, kButtonHeight);
  c.cmdCancel->setText(QStringLiteral("Cancel"));
  c.cmdCancel->setFont(buttonFont);
  // Without autoDefault, Cancel never becomes the Enter target when it takes focus.
  c.cmdCancel->setAutoDefault(false);
  return c;
}

QLineEdit* PageSetupControls::box(PageBox which) const {
  // Each box id returns the line edit built for it. A value outside the listed enumerators falls
  // through to nullptr, so callers must check before use.
  switch (which) {
    case PageBox::txtLaNum_L: return txtLaNum_L;
    case PageBox::txtLaNum_P: return txtLaNum_P;
    case PageBox::txtLWidth: return txtLWidth;
    case PageBox::txtLHeight: return txtLHeight;
    case PageBox::txtPWidth: return txtPWidth;
    case PageBox::txtPHeight: return txtPHeight;
    case PageBox::txtPoTop: return txtPoTop;
    case PageBox::txtPoLeft: return txtPoLeft;
    case PageBox::txtPoTBSpace: return txtPoTBSpace;
    case PageBox::txtPoLRSpace: return txtPoLRSpace;
    case PageBox::txtJobCnt: return txtJobCnt;
    case PageBox::txtLPitch: return txtLPitch;
  }
  return nullptr;
}

QLabel* PageSetupControls::caption(PageCaption which) const {
  // Only the four size captions are reachable by id. Any other value gives nullptr.
  switch (which) {
    case PageCaption::lblPWidth: return lblPWidth;
    case PageCaption::lblPHeight: return lblPHeight;
    case PageCaption::lblPWidth2: return lblPWidth2;
    case PageCaption::lblPHeight2: return lblPHeight2;
  }
  return nullptr;
}

UpDownButtons* PageSetupControls::spin(PageBox which) const {
  // Each box id returns the up-down control whose buddy is that field, including the crossed pair
  // of the user paper size. A value outside the enumerators gives nullptr.
  switch (which) {
    case PageBox::txtLaNum_L: return udLaNum_L;
    case PageBox::txtLaNum_P: return udLaNum_P;
    case PageBox::txtLWidth: return udLWidth;
    case PageBox::txtLHeight: return udLHeight;
    case PageBox::txtPWidth: return udPHeight;
    case PageBox::txtPHeight: return udPWidth;
    case PageBox::txtPoTop: return udPoTop;
    case PageBox::txtPoLeft: return udPoLeft;
    case PageBox::txtPoTBSpace: return udPoTBSpace;
    case PageBox::txtPoLRSpace: return udPoLRSpace;
    case PageBox::txtJobCnt: return udJobCnt;
    case PageBox::txtLPitch: return udLPitch;
  }
  return nullptr;
}

}  // namespace qlt
