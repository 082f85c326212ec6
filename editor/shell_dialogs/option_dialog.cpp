/*
 * Builds the options box from four framed OptionArray groups of two buttons each, laid out side by
 * side by LayOut. The constructor ends with Load, which chooses the buttons from LangFlag,
 * CustomDlgFlag, UnitFlag and the association found for programFolder_, then sets the captions.
 * Choosing a language button recaptions the box at once, before OK. cmdOKClicked copies each
 * choice back into its global, switches the bar type names and interface language to the new
 * LangFlag, and writes the association only after a click on an edition button.
 */
#include "editor/shell_dialogs/option_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/globals.h"
#include "core/widgets/interface_language.h"
#include "platform/file_association.h"
#include "symbology/bar_type_names.h"

namespace qlt {

namespace {

QGroupBox* Frame(QWidget* parent, const char* name) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName(QString::fromLatin1(name));
  return frame;
}

// The option buttons of an array side by side in their frame, under `above` when there is one.
void LayOut(QGroupBox* frame, const OptionArray& options, QWidget* above = nullptr) {
  auto* column = new QVBoxLayout(frame);
  // The association frame passes its explanation label, which then sits above the two edition
  // buttons.
  if (above != nullptr) column->addWidget(above);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < options.size(); ++i) row->addWidget(options[i]);
  // The stretch keeps the buttons packed to the left of their frame.
  row->addStretch();
  column->addLayout(row);
}

}  // namespace

OptionDialog::OptionDialog(const QString& programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder) {
  setObjectName(QStringLiteral("frmOption"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  frmLangage = Frame(this, "frmLangage");
  frmLangage->setTitle(QStringLiteral("International"));
  // Button index 0 is Japanese and 1 is English, the same as the LangFlag values.
  optLangage = OptionArray(QStringLiteral("optLangage"), 2, frmLangage);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(9);
  arial.setBold(true);
  optLangage[0]->setText(QStringLiteral("Japanese"));
  optLangage[1]->setText(QStringLiteral("English"));
  // The language names are set once in bold Arial and are not changed by SetCaptions, so they read
  // the same in both languages.
  for (int i = 0; i < 2; ++i) optLangage[i]->setFont(arial);
  LayOut(frmLangage, optLangage);

  fmAssociation = Frame(this, "fmAssociation");
  lblAssociation = new QLabel(fmAssociation);
  lblAssociation->setObjectName(QStringLiteral("lblAssociation"));
  lblAssociation->setWordWrap(true);
  optDocument = OptionArray(QStringLiteral("optDocument"), 2, fmAssociation);
  // The edition names are not translated either; SetCaptions leaves them.
  optDocument[0]->setText(QStringLiteral("Quillet"));
  optDocument[1]->setText(QStringLiteral("Quillet Light"));
  LayOut(fmAssociation, optDocument, lblAssociation);

  fmDlg = Frame(this, "fmDlg");
  optDlg = OptionArray(QStringLiteral("optDlg"), 2, fmDlg);
  LayOut(fmDlg, optDlg);
  fmUnit = Frame(this, "fmUnit");
  optUnit = OptionArray(QStringLiteral("optUnit"), 2, fmUnit);
  LayOut(fmUnit, optUnit);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setAutoDefault(false);  // Enter does not confirm
  cmdCancel = new QPushButton(this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, &OptionDialog::cmdOKClicked);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Recaptions the box in the chosen language before OK. The flag itself changes only in
  // cmdOKClicked.
  optLangage.onChosen([this](int index) { SetCaptions(static_cast<int16_t>(index)); });
  for (int i = 0; i < 2; ++i) {
    // The clicked signal comes from the user, not from choose() in Load, so only a real choice
    // marks the edition.
    connect(optDocument[i], &QRadioButton::clicked, this, [this] { editionChosen_ = true; });
  }

  auto* frames = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(frmLangage);
  left->addWidget(fmDlg);
  left->addWidget(fmUnit);
  frames->addLayout(left);
  frames->addWidget(fmAssociation, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  // Keeps the wrapped explanation from narrowing the association frame.
  lblAssociation->setMinimumWidth(260);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Loaded in the constructor, so the box opens showing the current settings.
  Load();
}

void OptionDialog::Load() {
  optLangage.choose(LangFlag == 0 ? 0 : 1);
  // The first edition is chosen when EditorOpensDocuments finds it associated for programFolder_,
  // otherwise the second.
  optDocument.choose(EditorOpensDocuments(programFolder_) ? 0 : 1);
  optDlg.choose(CustomDlgFlag == 0 ? 0 : 1);
  optUnit.choose(UnitFlag == 0 ? 0 : 1);
  // Reset on each load, so an edition clicked before the reload is not written later.
  editionChosen_ = false;
  // Captions follow the stored LangFlag, which matches the language button chosen just above.
  SetCaptions(LangFlag);
}

void OptionDialog::SetCaptions(int16_t lang) {
  // Any value other than 0 gives the English captions.
  const bool japanese = lang == 0;
  setWindowTitle(japanese ? QStringLiteral("ｵﾌﾟｼｮﾝ") : QStringLiteral("Option"));
  cmdCancel->setText(japanese ? QStringLiteral("キャンセル") : QStringLiteral("Cancel"));
  fmAssociation->setTitle(japanese ? QStringLiteral("関連付け設定") : QStringLiteral("Association"));
  lblAssociation->setText(
      japanese ? QStringLiteral("ファイルマネージャー等で、拡張子が「.qlt」のファイルをダブルクリックした場合、以下のアプリケーションを起動する。")
               : QStringLiteral("When a file whose extension is '.qlt' is double-clicked in a file manager, etc., the "
                                "following application is started."));
  fmDlg->setTitle(japanese ? QStringLiteral("ファイル選択ダイアログ") : QStringLiteral("File Select Dialog"));
  optDlg[0]->setText(japanese ? QStringLiteral("標準") : QStringLiteral("Standard"));
  optDlg[1]->setText(japanese ? QStringLiteral("カスタム") : QStringLiteral("Custom"));
  fmUnit->setTitle(japanese ? QStringLiteral("単位") : QStringLiteral("Unit"));
  optUnit[0]->setText(japanese ? QStringLiteral("ミリメートル") : QStringLiteral("millimeter"));
  optUnit[1]->setText(japanese ? QStringLiteral("インチ") : QStringLiteral("inch"));
}

void OptionDialog::cmdOKClicked() {
  // Index 0 gives 0 and any other index gives 1, so LangFlag is always 0 or 1 after OK.
  LangFlag = optLangage.chosen() == 0 ? 0 : 1;
  // Both follow the new LangFlag, so they must run after it is set.
  SetBarTypeNames(LangFlag);
  UseInterfaceLanguage(LangFlag);
  // The association is the user's desktop-wide choice: it is written only when it was made
  // here, not each time the dialog is confirmed.
  if (editionChosen_) {
    WriteAssociation(optDocument.chosen() == 0 ? Edition::kQuillet : Edition::kQuilletLight, programFolder_);
  }
  // The next open or save request reads this flag to pick the custom or standard boxes.
  CustomDlgFlag = optDlg.chosen() == 0 ? 0 : 1;
  UnitFlag = optUnit.chosen() == 0 ? 0 : 1;
  accept();
}

}  // namespace qlt
