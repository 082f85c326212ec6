/*
 * Edits the human-readable text settings of one bar-code font entry. The constructor builds and
 * lays out the controls and wires the font-name and size fields together through
 * ConnectFontFields. BarFontStart loads an entry and then runs the dialog modally. Load keeps a
 * pointer to the caller's entry, fills the lists and captions, and enables, hides or forces
 * options by bar type. okClicked writes the controls back into that same entry, so the entry must
 * stay alive while the dialog runs; Cancel only rejects.
 */
#include "dialogs/bar_font_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bar_font_setting.h"
#include "core/document.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/font_lists.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"
#include "dialogs/font_fields.h"
#include "dialogs/modal_runner.h"

namespace qlt {

namespace {

constexpr int kFontNameChars = 128;
constexpr int kSizeChars = 10;

// True for types 0 to 5 and 11 to 16; for example, 3 and 12 qualify, but 8 does not.
bool IsJanFamily(int16_t type) { return (type >= 0 && type <= 5) || (type >= 11 && type <= 16); }

int16_t WholePoints(const QLineEdit* box) { return ToInt16(Val(box->text())); }

}  // namespace

BarFontDialog::BarFontDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBarFont"));
  setWindowTitle(QStringLiteral("BarcodeFont"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblFontName = Named<QLabel>(this, "lblFontName");
  txtFontName = Named<QLineEdit>(this, "txtFontName");
  lstFontName = ListBox(this, "lstFontName", 180);
  // BarFontDialog is itself a FontSizeControls. The assignment copies the built controls into that
  // base, which supplies txtFontSizeY, the size lists, the unit labels and the width frame used
  // below.
  static_cast<FontSizeControls&>(*this) = BuildFontSizeControls(this, 60);
  lblPartsUnit0 = heightUnit;
  lblPartsUnit1 = widthUnit;
  framText_W->hide();
  Frame1 = Named<QGroupBox>(this, "Frame1");
  optPosition = OptionArray(QStringLiteral("optPosition"), 2, Frame1);
  Frame2 = Named<QGroupBox>(this, "Frame2");
  optChk = OptionArray(QStringLiteral("optChk"), 2, Frame2);
  chkStartStop = Named<QCheckBox>(this, "chkStartStop");
  chkEanAssist = Named<QCheckBox>(this, "chkEanAssist");
  // Load shows these two boxes only for the bar types that use them.
  chkStartStop->hide();
  chkEanAssist->hide();
  btnOK = Named<QPushButton>(this, "btnOK");
  btnOK->setText(QStringLiteral("OK"));
  btnOK->setDefault(true);
  btnCancel = Named<QPushButton>(this, "btnCancel");
  btnCancel->setAutoDefault(false);
  // The font name is limited to 128 characters and each size box to 10.
  Filter(txtFontName).setMaxLength(kFontNameChars);
  for (QLineEdit* box : {txtFontSizeY, txtFontSizeX}) Filter(box).setMaxLength(kSizeChars);

  auto* width = new QGridLayout(framText_W);
  width->setContentsMargins(0, 0, 0, 0);
  width->addWidget(txtFontSizeX, 0, 0, 1, 2);
  width->addWidget(lstFontSizeX, 1, 0, 1, 2);
  width->addWidget(Label19, 2, 0);
  width->addWidget(lblFontWidth, 3, 0);
  width->addWidget(lblPartsUnit1, 3, 1);
  // Each option frame gets a horizontal layout, which is then reached through layout() to add its
  // two options.
  for (QGroupBox* frame : {Frame1, Frame2}) new QHBoxLayout(frame);
  Frame1->layout()->addWidget(optPosition[0]);
  Frame1->layout()->addWidget(optPosition[1]);
  Frame2->layout()->addWidget(optChk[0]);
  Frame2->layout()->addWidget(optChk[1]);
  auto* grid = new QGridLayout;
  grid->addWidget(lblFontName, 0, 0);
  grid->addWidget(txtFontName, 1, 0);
  grid->addWidget(lstFontName, 2, 0, 3, 1);
  grid->addWidget(lblFontSizeY, 0, 1, 1, 2);
  grid->addWidget(txtFontSizeY, 1, 1, 1, 2);
  grid->addWidget(lstFontSizeY, 2, 1, 1, 2);
  grid->addWidget(Label18, 3, 1);
  grid->addWidget(lblFontHeight, 4, 1);
  grid->addWidget(lblPartsUnit0, 4, 2);
  grid->addWidget(chkFont_W, 0, 3);
  grid->addWidget(framText_W, 1, 3, 4, 1);
  // Column 3 keeps at least 120 pixels for the width controls, which start hidden.
  grid->setColumnMinimumWidth(3, 120);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->addWidget(chkStartStop);
  layout->addWidget(chkEanAssist);
  layout->addLayout(buttons);

  ConnectFontFields({txtFontName, lstFontName, txtFontSizeY, lstFontSizeY, lblFontHeight, chkFont_W, framText_W,
                     txtFontSizeX, lstFontSizeX, lblFontWidth});
  connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void BarFontDialog::BarFontStart(BarFontSettingRec& entry, int16_t iType, int16_t iCode, bool checkCharacterUsed) {
  Load(entry, iType, iCode, checkCharacterUsed);
  RunModal(*this);
}

void BarFontDialog::Load(BarFontSettingRec& entry, int16_t iType, int16_t iCode, bool checkCharacterUsed) {
  // The entry is kept by pointer and written back by okClicked.
  entry_ = &entry;
  SetCaptions(LangFlag);
  SetFontList(lstFontName);
  lstFontSizeX->clear();
  lstFontSizeY->clear();
  FillFontSizeList(lstFontSizeX);
  FillFontSizeList(lstFontSizeY);
  // Unit name index 0 when UnitFlag is 0, otherwise 1.
  const QString unit = UnitNames[static_cast<std::size_t>(UnitFlag == 0 ? 0 : 1)];
  lblPartsUnit0->setText(unit);
  lblPartsUnit1->setText(unit);

  // The entry keeps the defaults of its first showing, whatever the user does next.
  if (entry.sHumanFont.isEmpty()) entry.sHumanFont = QStringLiteral("Arial");
  if (entry.iHumanHeight == 0) entry.iHumanHeight = 9;
  // The list selection and the text box are set separately to the same value.
  lstFontName->setCurrentRow(FindListIndex(lstFontName, entry.sHumanFont));
  txtFontName->setText(entry.sHumanFont);
  lstFontSizeY->setCurrentRow(FindListIndex(lstFontSizeY, QString::number(entry.iHumanHeight)));
  txtFontSizeY->setText(QString::number(entry.iHumanHeight));
  chkFont_W->setChecked(entry.iHumanWidthSet != 0);
  lstFontSizeX->setCurrentRow(FindListIndex(lstFontSizeX, QString::number(entry.iHumanWidth)));
  txtFontSizeX->setText(QString::number(entry.iHumanWidth));
  optPosition.choose(entry.iHumanPosi == 0 ? 0 : 1);
  optChk.choose(entry.iHumanCheck == 0 ? 0 : 1);
  chkStartStop->setChecked(entry.iHumanStartStop != 0);
  chkEanAssist->setChecked(entry.bHumanAiBracket != 0);

  // For types in IsJanFamily the position is forced to option 0 (Under) and cannot be changed.
  const bool janFamily = IsJanFamily(iType);
  Frame1->setEnabled(!janFamily);
  if (janFamily) optPosition.choose(0);
  // Types 9 and 17 to 20 force check-character option 1 (Not Display) and disable the choice; for
  // example, type 18 always stores iHumanCheck = 1.
  const bool checkFixed = iType == 9 || (iType >= 17 && iType <= 20);
  Frame2->setEnabled(!checkFixed);
  if (checkFixed) optChk.choose(1);
  // The AI-bracket box appears only for type 17 with code 3, and the start/stop box only for types
  // 6 and 8.
  chkEanAssist->setVisible(iType == 17 && iCode == 3);
  chkStartStop->setVisible(iType == 6 || iType == 8);
  // Frame2 is hidden entirely when the caller does not use check characters, whatever the type
  // enabled above.
  if (!checkCharacterUsed) Frame2->hide();
}

void BarFontDialog::SetCaptions(int16_t lang) {
  // CaptionText picks the Japanese or English text by lang; the OK button keeps its fixed text.
  const auto caption = [lang](const char* ja, const char16_t* en) { return CaptionText(lang, ja, en); };
  btnCancel->setText(caption("キャンセル", u"Cancel"));
  lblFontName->setText(caption("フォント", u"Font"));
  lblFontSizeY->setText(caption("文字高さ", u"Font Height"));
  chkFont_W->setText(caption("文字幅を設定する", u"Set Width of Character"));
  Frame1->setTitle(caption("ヒューマンリーダブルの表示位置", u"Human readable position"));
  Frame2->setTitle(caption("チェックデジット", u"Check character"));
  optPosition[0]->setText(caption("下に表示", u"Under"));
  optPosition[1]->setText(caption("上に表示", u"Upper"));
  optChk[0]->setText(caption("表示する", u"Display"));
  optChk[1]->setText(caption("表示しない", u"Not Display"));
  chkStartStop->setText(caption("スタート／ストップコードを表示する", u"Start Code / Stop Code is displayed"));
  chkEanAssist->setText(caption("EANアシストパーツでリンクしたアプリケーション識別子(A.I.)の前後に括弧を付ける",
                                u"Parenthesis is attached before and after (A.I) linked by EAN Assist."));
}

void BarFontDialog::okClicked() {
  // Not loaded, it has nothing to edit.
  if (entry_ == nullptr) {
    accept();
    return;
  }
  BarFontSettingRec& entry = *entry_;
  entry.sHumanFont = txtFontName->text();
  // A box that does not read as a number is stored as 0 points.
  entry.iHumanHeight = WholePoints(txtFontSizeY);
  entry.iHumanWidthSet = chkFont_W->isChecked() ? 1 : 0;
  // With the width box unchecked, the width is stored as 0 whatever the text box holds.
  entry.iHumanWidth = chkFont_W->isChecked() ? WholePoints(txtFontSizeX) : int16_t{0};
  // Every option and check box is stored as 0 or 1; a choice other than option 0 counts as 1.
  entry.iHumanPosi = optPosition.chosen() == 0 ? 0 : 1;
  entry.iHumanCheck = optChk.chosen() == 0 ? 0 : 1;
  entry.iHumanStartStop = chkStartStop->isChecked() ? 1 : 0;
  entry.bHumanAiBracket = chkEanAssist->isChecked() ? 1 : 0;
  accept();
}

}  // namespace qlt
