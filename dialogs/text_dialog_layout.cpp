// The controls of the text dialog and where they stand. Captions that differ by language are set
// by SetCaptions; the ones made here are the same in both.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <tuple>

#include "core/widgets/up_down_buttons.h"
#include "dialogs/ai_table.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/date_format_frame.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/font_fields.h"
#include "dialogs/numbering_frame.h"
#include "dialogs/part_dialog_frames.h"
#include "dialogs/text_dialog.h"

namespace qlt {

namespace {

// Widths in pixels. The style list is twice the size-list width, which gives 120.
constexpr int kFontListPixels = 180;
constexpr int kSizeListPixels = 60;
// Spin limits for both spacing fields.
constexpr int kSpacingStepMin = -9999;
constexpr int kSpacingStepMax = 9999;

}  // namespace

void TextPartDialog::buildControls() {
  setObjectName(QStringLiteral("dlgText"));
  // The tabs start without captions; SetCaptions fills them in.
  const auto [fontPage, dataPage] = buildTabs(QString(), QString());

  // Tab 0: the font of the text.
  QFrame* fonts = framBack[0];
  lblFontName = Named<QLabel>(fonts, "lblFontName");
  txtFontName = Named<QLineEdit>(fonts, "txtFontName");
  lstFontName = ListBox(fonts, "lstFontName", kFontListPixels);
  lblFontStyle = Named<QLabel>(fonts, "lblFontStyle");
  txtFontStyle = Named<QLineEdit>(fonts, "txtFontStyle");
  lstFontStyle = ListBox(fonts, "lstFontStyle", kSizeListPixels * 2);
  // Assigning the returned set to the FontSizeControls base makes its height and width fields
  // members of this dialog. Their two unit labels become the first two lblPartsUnit entries.
  static_cast<FontSizeControls&>(*this) = BuildFontSizeControls(fonts, kSizeListPixels);
  lblPartsUnit[0] = heightUnit;
  lblPartsUnit[1] = widthUnit;
  lblFontColorCap = Named<QLabel>(fonts, "lblFontColorCap");
  lblFontColor = new ColourLabel(QStringLiteral("lblFontColor"), fonts);
  Picture1 = new ColourPicker(fonts);
  lblFontSpcCap = Named<QLabel>(fonts, "lblFontSpcCap");
  txtFontSpc = Named<QLineEdit>(fonts, "txtFontSpc");
  udFontSpc = SpinButtons(fonts, QStringLiteral("udFontSpc"), txtFontSpc, kSpacingStepMin, kSpacingStepMax);
  // lblPartsUnit order: 0 height, 1 width, 2 character spacing, 3 line spacing, then 4 and 5 from
  // the shared data page.
  lblPartsUnit[2] = UnitLabel(fonts, 2);
  lblLineSpcCap = Named<QLabel>(fonts, "lblLineSpcCap");
  txtLineSpc = Named<QLineEdit>(fonts, "txtLineSpc");
  udLineSpc = SpinButtons(fonts, QStringLiteral("udLineSpc"), txtLineSpc, kSpacingStepMin, kSpacingStepMax);
  lblPartsUnit[3] = UnitLabel(fonts, 3);
  framLR = Named<QGroupBox>(fonts, "framLR");
  optLR = OptionArray(QStringLiteral("optLR"), 4, framLR);
  framRotate = Named<QGroupBox>(fonts, "framRotate");
  optGaijiRotate = OptionArray(QStringLiteral("optGaijiRotate"), 2, framRotate);
  framUD = Named<QGroupBox>(fonts, "framUD");
  optUD = OptionArray(QStringLiteral("optUD"), 3, framUD);
  // The auto-size box sits inside the vertical-alignment group and is hidden along with it.
  chkAutoSize = Named<QCheckBox>(framUD, "chkAutoSize");
  chkRock = Named<QCheckBox>(fonts, "chkRock");
  chkPrint = Named<QCheckBox>(fonts, "chkPrint");
  Label4 = Named<QLabel>(fonts, "Label4");
  cmbChkDejit = Named<QComboBox>(fonts, "cmbChkDejit");

  // The width fields are placed inside framText_W, which the font grid places as one block in
  // column 4.
  auto* widthLayout = new QGridLayout(framText_W);
  widthLayout->setContentsMargins(0, 0, 0, 0);
  widthLayout->addWidget(txtFontSizeX, 0, 0, 1, 2);
  widthLayout->addWidget(lstFontSizeX, 1, 0, 1, 2);
  widthLayout->addWidget(Label19, 2, 0);
  widthLayout->addWidget(lblFontWidth, 3, 0);
  widthLayout->addWidget(lblPartsUnit[1], 3, 1);
  // Each group box gets its horizontal layout here, and layout() returns that layout in the loops
  // below.
  for (QGroupBox* frame : {framLR, framRotate, framUD}) new QHBoxLayout(frame);
  for (int i = 0; i < optLR.size(); ++i) framLR->layout()->addWidget(optLR[i]);
  for (int i = 0; i < optGaijiRotate.size(); ++i) framRotate->layout()->addWidget(optGaijiRotate[i]);
  for (int i = 0; i < optUD.size(); ++i) framUD->layout()->addWidget(optUD[i]);
  framUD->layout()->addWidget(chkAutoSize);
  framUD->hide();

  // Font grid columns: 0 name, 1 style, 2–3 height with its unit, 4 width. Rows: 0 captions, 1
  // boxes, 2–4 lists.
  auto* fontGrid = new QGridLayout(fonts);
  fontGrid->addWidget(lblFontName, 0, 0);
  fontGrid->addWidget(txtFontName, 1, 0);
  fontGrid->addWidget(lstFontName, 2, 0, 3, 1);
  fontGrid->addWidget(lblFontStyle, 0, 1);
  fontGrid->addWidget(txtFontStyle, 1, 1);
  fontGrid->addWidget(lstFontStyle, 2, 1, 3, 1);
  fontGrid->addWidget(lblFontSizeY, 0, 2, 1, 2);
  fontGrid->addWidget(txtFontSizeY, 1, 2, 1, 2);
  // The height list takes only row 2, so that Label18 and lblFontHeight fit below it. The name and
  // style lists span rows 2–4.
  fontGrid->addWidget(lstFontSizeY, 2, 2, 1, 2);
  fontGrid->addWidget(Label18, 3, 2);
  fontGrid->addWidget(lblFontHeight, 4, 2);
  fontGrid->addWidget(lblPartsUnit[0], 4, 3);
  fontGrid->addWidget(chkFont_W, 0, 4);
  fontGrid->addWidget(framText_W, 1, 4, 4, 1);
  auto* colour = new QHBoxLayout;
  colour->addWidget(lblFontColorCap);
  colour->addWidget(lblFontColor, 1);
  colour->addWidget(Picture1);
  fontGrid->addLayout(colour, 5, 0);
  auto* spacing = new QGridLayout;
  spacing->addWidget(lblFontSpcCap, 0, 0);
  spacing->addWidget(txtFontSpc, 0, 1);
  spacing->addWidget(udFontSpc, 0, 2);
  spacing->addWidget(lblPartsUnit[2], 0, 3);
  spacing->addWidget(lblLineSpcCap, 1, 0);
  spacing->addWidget(txtLineSpc, 1, 1);
  spacing->addWidget(udLineSpc, 1, 2);
  spacing->addWidget(lblPartsUnit[3], 1, 3);
  spacing->setColumnStretch(4, 1);
  for (QLineEdit* box : {txtFontSpc, txtLineSpc}) SizeForCharacters(box, 8);
  // The spacing grid spans columns 1–4 over rows 5 and 6. The colour row takes only column 0 of
  // row 5.
  fontGrid->addLayout(spacing, 5, 1, 2, 4);
  fontGrid->addWidget(framLR, 7, 0, 1, 5);
  fontGrid->addWidget(framRotate, 8, 0, 1, 5);
  fontGrid->addWidget(framUD, 9, 0, 1, 5);
  auto* switches = new QHBoxLayout;
  switches->addWidget(chkRock);
  switches->addWidget(chkPrint);
  switches->addStretch(1);
  switches->addWidget(Label4);
  switches->addWidget(cmbChkDejit);
  fontGrid->addLayout(switches, 10, 0, 1, 5);
  // The stretch on the last row keeps the font controls packed at the top.
  fontGrid->setRowStretch(11, 1);

  // Tab 0 on face 2: the identifier table.
  framBack2 = Named<QFrame>(fontPage, "framBack2");
  gridList = Named<QTableWidget>(framBack2, "gridList");
  gridList->setRowCount(kAiTableRows);
  gridList->setColumnCount(4);
  gridList->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridList->setSelectionMode(QAbstractItemView::SingleSelection);
  gridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridList->verticalHeader()->hide();
  // Each row is the font height plus 6 pixels.
  gridList->verticalHeader()->setDefaultSectionSize(gridList->fontMetrics().height() + 6);
  gridList->horizontalHeader()->hide();
  // The width of the three visible columns, in twips, turned into pixels: (2500 + 2000 + 2400) /
  // 15 = 460. The vertical scroll bar and 4 pixels are added to that.
  gridList->setMinimumWidth((2500 + 2000 + 2400) / 15 + gridList->verticalScrollBar()->sizeHint().width() + 4);
  lblKeta = Named<QLabel>(framBack2, "lblKeta");
  // This caption is set once here and is the same in both languages.
  lblKeta->setText(QStringLiteral("少数点以下の桁数"));
  cmbKeta = Named<QComboBox>(framBack2, "cmbKeta");
  lblKeta->hide();
  cmbKeta->hide();
  auto* tableLayout = new QGridLayout(framBack2);
  tableLayout->setContentsMargins(0, 0, 0, 0);
  tableLayout->addWidget(gridList, 0, 0, 1, 3);
  tableLayout->addWidget(lblKeta, 1, 0);
  tableLayout->addWidget(cmbKeta, 1, 1);
  tableLayout->setColumnStretch(2, 1);
  framBack2->hide();
  // The pages keep the room of their frames while these are hidden, so the dialog holds them all.
  for (QFrame* frame : framBack) {
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
  }
  auto* fontPageLayout = new QVBoxLayout(fontPage);
  fontPageLayout->addWidget(framBack[0]);
  fontPageLayout->addWidget(framBack2);

  // Tab 1: the data.
  QFrame* dataFrame = framBack[1];
  // The shared data page supplies the unit labels for entries 4 and 5.
  const DataPageControls shared = buildDataPage(5);
  lblPartsUnit[4] = shared.units[0];
  lblPartsUnit[5] = shared.units[1];

  // framData holds the input group, the data length row, the check digit box and the link source
  // box.
  framData = Named<QGroupBox>(dataFrame, "framData");
  framInput = Named<QGroupBox>(framData, "framInput");
  optData = OptionArray(QStringLiteral("optData"), 2, framInput);
  txtData = Named<QLineEdit>(framInput, "txtData");
  cmdMulti = Named<QPushButton>(framInput, "cmdMulti");
  // Without auto-default, Enter does not press this button. It stays disabled until enabled
  // elsewhere.
  cmdMulti->setAutoDefault(false);
  cmdMulti->setEnabled(false);
  lblLine = Named<QLabel>(framInput, "lblLine");
  lblLineD = Named<QLabel>(framInput, "lblLineD");
  auto* input = new QGridLayout(framInput);
  input->addWidget(optData[0], 0, 0);
  input->addWidget(optData[1], 0, 1);
  input->addWidget(txtData, 1, 0, 1, 4);
  input->addWidget(cmdMulti, 2, 0);
  input->addWidget(lblLine, 2, 1);
  input->addWidget(lblLineD, 2, 2);
  input->setColumnStretch(3, 1);
  // This is called before the layout below places lblDataLen, txtDataLen and chkByte.
  buildDataLength();
  std::tie(lblLinkSrc, txtLinkSrc) = BuildLinkSourceBox(framData);
  chkEanDejit = Named<QCheckBox>(framData, "chkEanDejit");
  chkEanDejit->hide();
  auto* dataLayout = new QGridLayout(framData);
  dataLayout->addWidget(framInput, 0, 0, 1, 4);
  dataLayout->addWidget(lblDataLen, 1, 0);
  dataLayout->addWidget(txtDataLen, 1, 1);
  dataLayout->addWidget(chkByte, 1, 2);
  dataLayout->addWidget(chkEanDejit, 1, 3);
  dataLayout->addWidget(lblLinkSrc, 3, 0);
  dataLayout->addWidget(txtLinkSrc, 3, 1, 1, 2);
  dataLayout->setColumnStretch(3, 1);

  numbering = new NumberingFrame(dataFrame);
  // The link frame works on linkTable_ and asks this dialog, through its LinkTableDialog
  // overrides, about the font and bar settings.
  link = new LinkFrame(LinkVariant::kText, linkTable_, *this, dataFrame);
  link->hide();
  dateFormat = new DateFormatFrame(dataFrame);
  dateFormat->hide();

  // All four frames share the data page. The numbering panel is visible at the start, while the
  // link and date-format frames start hidden.
  LayOutDataPage(dataPage, framBack[1], shared, {framData, numbering, link, dateFormat});

  buildButtons();
}

}  // namespace qlt
