/*
 * Holds what the line dialog and the box-and-circle dialog share: the width frame, the line
 * colour, the switches and the load and OK sequence. A derived dialog builds its own controls,
 * then calls finishLayout, which adds the buttons and wires the handlers, including the virtual
 * clampedFields and CheckValues. Load must come before OK, because it sets the document and part
 * number that printerDpi and okClicked read; OK throws without it. OK checks every value, clamps
 * the position boxes and stores the dialog into the part through a commit before closing.
 */
#include "dialogs/graphic_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <utility>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/part_kind_names.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "core/widgets/up_down_buttons.h"
#include "dialogs/colour_label.h"
#include "dialogs/colour_picker.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"
#include "dialogs/graphic_transfer.h"
#include "dialogs/part_commit.h"
#include "dialogs/part_dialog_frames.h"
#include "dialogs/part_lengths.h"

namespace qlt {

namespace {

constexpr int kWidthChars = 5;
constexpr int kDotsUnit = 0;

constexpr CaptionRow kSharedCaptions[] = {
    {"Frame2", "線幅", u"Line Width"},
    {"Label1", "単位", u"Unit"},
    {"chkRock", "レイアウトをロックする", u"Layout Lock"},
    {"chkPrint", "このパーツを印刷しない", u"Not Print"},
    {"Label14(0)", "線の色", u"Outline Color"},
    {"lblLineColor", "線の色", u"Outline Color"},
    {"btnCancel", "キャンセル", u"Cancel"},
};

}  // namespace

// With {0.1, 60, true}, "0" becomes "0.1", "75" becomes "60" and "0.05" stays. With {1, 999,
// false}, "0.5" becomes "1" and "abc" becomes "1".
void HoldWithin(QLineEdit* box, const NumberLimit& limit) {
  if (!IsNumericText(box->text())) {
    box->setText(FormatGeneral(limit.lower));
    return;
  }
  const double value = Val(box->text());
  // With onlyZeroRaised, only an exact 0 is raised; otherwise anything under the lower limit is.
  if (limit.onlyZeroRaised ? value == 0 : value < limit.lower) {
    box->setText(FormatGeneral(limit.lower));
  } else if (value > limit.upper) {
    box->setText(FormatGeneral(limit.upper));
  }
}

GraphicPartDialog::GraphicPartDialog(const char* name, int widthUnitIndex, int widthDecimals, QWidget* parent)
    : QDialog(parent), widthDecimals_(widthDecimals) {
  setObjectName(QString::fromLatin1(name));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("パーツの登録"));

  Frame2 = Named<QGroupBox>(this, "Frame2");
  Label1 = Named<QLabel>(Frame2, "Label1");
  txtDrawWidth = Named<QLineEdit>(Frame2, "txtDrawWidth");
  SizeForCharacters(txtDrawWidth, kWidthChars);
  // The spin buttons step the width box between 1 and 999.
  udDrawWidth = SpinButtons(Frame2, QStringLiteral("udDrawWidth"), txtDrawWidth, 1, 999);
  optUnit = OptionArray(QStringLiteral("optUnit"), 2, Frame2);
  optUnit[kDotsUnit]->setText(QStringLiteral("dot"));
  // Dots stays chosen until SetDrawPramToDlg chooses the part's own unit.
  optUnit[kDotsUnit]->setChecked(true);
  lblDrawWidth = ValueLabel(Frame2, QStringLiteral("lblDrawWidth"));
  widthUnit = UnitLabel(Frame2, widthUnitIndex);
  auto* width = new QGridLayout(Frame2);
  width->addWidget(txtDrawWidth, 0, 0);
  width->addWidget(udDrawWidth, 0, 1);
  width->addWidget(lblDrawWidth, 0, 2);
  width->addWidget(widthUnit, 0, 3);
  width->addWidget(Label1, 1, 0);
  width->addWidget(optUnit[0], 1, 1, 1, 2);
  width->addWidget(optUnit[1], 1, 3);
  // The empty fifth column takes the spare width, keeping the other columns packed to the left.
  width->setColumnStretch(4, 1);

  lineColourCaption = Named<QLabel>(this, "Label14(0)");
  lblLineColor = new ColourLabel(QStringLiteral("lblLineColor"), this);
  Picture1 = new ColourPicker(this);
  chkRock = Named<QCheckBox>(this, "chkRock");
  chkPrint = Named<QCheckBox>(this, "chkPrint");
}

GraphicPartDialog::~GraphicPartDialog() = default;

void GraphicPartDialog::finishLayout(QWidget* content) {
  const DialogButtons buttons = BuildDialogButtons(this, content, false);
  btnOK = buttons.btnOK;
  btnCancel = buttons.btnCancel;

  // The box takes up to five characters, digits and "." only. Leaving it runs the derived
  // CheckValues, so the width is held within its limits at once.
  Filter(txtDrawWidth).setMaxLength(kWidthChars);
  Filter(txtDrawWidth).setCharTest(NumericKeys(1));
  SelectOnFocus(txtDrawWidth);
  OnFocus(txtDrawWidth, {}, [this] { CheckValues(); });
  // clampedFields is virtual, so each derived dialog supplies the boxes that get length handling
  // and are clamped on leaving.
  for (const auto& [box, axis] : clampedFields()) {
    SetUpLengthFields({box});
    ClampOnLeaving(box, axis);
  }
  optUnit.onChosen([this](int unit) { unitClicked(unit); });
  connect(txtDrawWidth, &QLineEdit::textChanged, this, [this] { widthChanged(); });
  Picture1->onPicked = [this](int tool) { lineColourPicked(tool); };
  connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
}

void GraphicPartDialog::SetSharedCaptions(int16_t lang) {
  ApplyCaptions(this, kSharedCaptions, lang);
}

void GraphicPartDialog::Load(Document& doc, int16_t iPartsNum) {
  // The document and part number are set first: text that SetDrawPramToDlg writes into the width
  // box can fire widthChanged, which reads the printer's resolution through doc_.
  doc_ = &doc;
  iPartsNum_ = iPartsNum;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SetCaptions(LangFlag);
  // A box and a circle share their dialog: it is named for the part it edits.
  if (iPartsNum_ >= 0) setWindowTitle(PartKindName(std::as_const(doc).part(iPartsNum_).iKind, LangFlag));
  SetDrawPramToDlg(form(), doc, iPartsNum_);
  // UnitFlag 0 picks the first unit name and any other value the second; every label named
  // lblPartsUnit(n) and the second unit option show it.
  const QString unitName = UnitNames[static_cast<std::size_t>(UnitFlag == 0 ? 0 : 1)];
  for (QLabel* unit : findChildren<QLabel*>()) {
    if (unit->objectName().startsWith(QStringLiteral("lblPartsUnit("))) unit->setText(unitName);
  }
  optUnit[1]->setText(unitName);
  QApplication::restoreOverrideCursor();
}

void GraphicPartDialog::unitClicked(int unit) {
  const bool dots = unit == kDotsUnit;
  lblDrawWidth->setVisible(dots);
  widthUnit->setVisible(dots);
  const auto width = static_cast<float>(Val(txtDrawWidth->text()));
  const int dpi = printerDpi();
  // The text is replaced by the same width in the other unit, at the printer's resolution. The
  // dots label and its unit label show only while dots is chosen.
  txtDrawWidth->setText(dots ? FormatZeros(UnitToDots(width, dpi), 1)
                             : FormatZeros(DotsToUnit(width, dpi), 1, widthDecimals_));
}

void GraphicPartDialog::widthChanged() {
  lblDrawWidth->setText(DotsShownText(Val(txtDrawWidth->text()), printerDpi()));
}

int GraphicPartDialog::printerDpi() const { return doc_ != nullptr ? DocumentPrinterDpi(*doc_) : 0; }

void GraphicPartDialog::lineColourPicked(int tool) {
  // tool counts palette entries from 1, so tool 1 is ColorPalette[0]; a tool of 0 or one past the
  // end makes at() throw std::out_of_range.
  lblLineColor->setForeColour(ColorPalette.at(static_cast<std::size_t>(tool - 1)));
}

void GraphicPartDialog::CheckLineWidth() {
  // The range follows the chosen unit. Dots allow 1 to 999; otherwise, by UnitFlag, 0.001 to 2 or
  // 0.1 to 60, and below those ranges only an exact 0 is raised.
  if (optUnit.chosen() == kDotsUnit) {
    HoldWithin(txtDrawWidth, {1, 999, false});
  } else if (UnitFlag == 1) {
    HoldWithin(txtDrawWidth, {0.001, 2, true});
  } else {
    HoldWithin(txtDrawWidth, {0.1, 60, true});
  }
}

void GraphicPartDialog::okClicked() {
  if (doc_ == nullptr) throw std::logic_error("part dialog used before Load");
  CheckValues();
  // Positions are clamped after CheckValues, in the order clampedFields gives.
  for (const auto& [box, axis] : clampedFields()) ClampPositionField(box, axis);
  PartCommit commit;
  commit.partNo = iPartsNum_;
  commit.store = [this](PartsRec& part, int16_t) { GetDrawPramFromDlg(form(), part); };
  CommitPart(*doc_, commit);
  // accept is reached only after CommitPart returns, so a throw leaves the dialog open.
  accept();
}

}  // namespace qlt
