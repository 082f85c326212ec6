/*
 * Builds a printer-model settings dialog from the document's page record. Each of three rows pairs
 * a slider with a value label and unit. Rows start hidden and show only when the page record's
 * flag for them is 1. Slider moves redraw the row's value text through showValue, which tells rows
 * apart by address. OK writes all three slider positions into the page record and stores the shown
 * rows' values as settings.
 */
#include "light/q450_setting_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/settings_values.h"
#include "light/model_dialog_frame.h"
#include "print/printer_model_settings.h"

namespace qlt::light {

namespace {

// Object names and both-language texts of one row, with its slider's range.
struct RowDescription {
  const char* caption;
  const char* slider;
  const char* value;
  const char* unit;
  const char* japanese;
  const char* english;
  const char* unitText;
  SliderRange range;
};

constexpr RowDescription kSpeedRow{"lblSpeed_l", "sldSpeed", "lblSpeed", "Label6", "印字速度", "Print speed", "mm/s", kSpeedSlider};
constexpr RowDescription kDensityRow{"lblDensity_l", "sldDensity", "lblDensity", "Label7", "印字濃度", "Print density", "%",
                                     kDensitySlider};
constexpr RowDescription kPeelRow{"lblPeelPosi_l", "sldPeelPosi", "lblPeelPosi", "Label8", "剥離位置", "Flaking off position",
                                  "mm", kPeelSlider};

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

// Makes the row's controls in line `line` of the grid, hidden as the dialog was designed.
Q450SettingDialog::Row MakeRow(QDialog* dialog, QGridLayout* grid, int line, const RowDescription& description) {
  Q450SettingDialog::Row row{};
  row.caption = Label(dialog, description.caption,
                      LangFlag != 0 ? QString::fromUtf8(description.english) : QString::fromUtf8(description.japanese));
  row.slider = new QSlider(Qt::Horizontal, dialog);
  row.slider->setObjectName(QLatin1String(description.slider));
  row.slider->setRange(description.range.minimum, description.range.maximum);
  row.slider->setSingleStep(description.range.smallStep);
  row.slider->setPageStep(description.range.largeStep);
  row.value = Label(dialog, description.value, QString());
  row.value->setFrameStyle(QFrame::Box | QFrame::Plain);
  row.value->setAlignment(Qt::AlignCenter);
  row.value->setMinimumWidth(60);
  row.unit = Label(dialog, description.unit, QString::fromUtf8(description.unitText));
  grid->addWidget(row.caption, line, 0);
  grid->addWidget(row.slider, line, 1);
  grid->addWidget(row.value, line, 2);
  grid->addWidget(row.unit, line, 3);
  // All four controls start hidden; the constructor shows a row only when its flag allows.
  for (QWidget* control : {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.slider),
                           static_cast<QWidget*>(row.value), static_cast<QWidget*>(row.unit)}) {
    control->hide();
  }
  return row;
}

void ShowRow(const Q450SettingDialog::Row& row) {
  for (QWidget* control : {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.slider),
                           static_cast<QWidget*>(row.value), static_cast<QWidget*>(row.unit)}) {
    control->show();
  }
}

}  // namespace

Q450SettingDialog::Q450SettingDialog(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("dlgQ450Setting"));
  setWindowTitle(QStringLiteral("Q450 Setting"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  speed = MakeRow(this, grid, 0, kSpeedRow);
  density = MakeRow(this, grid, 1, kDensityRow);
  peel = MakeRow(this, grid, 2, kPeelRow);
  AddOkCancel(*this, layout, OKButton, CancelButton);
  connect(OKButton, &QPushButton::clicked, this, [this] { okClicked(); });

  const PageInfo& page = doc_.pageInfo();
  // Positions are set before valueChanged is connected, so no value text is drawn until the loop
  // below.
  speed.slider->setValue(page.iPrintSpeed);
  density.slider->setValue(page.iPrintDensity);
  peel.slider->setValue(page.iPeelPosi);
  const std::array<std::pair<const Row*, uint8_t>, 3> rows = {
      {{&speed, page.bPrintSpeed}, {&density, page.bPrintDensity}, {&peel, page.bPeelPosi}}};
  for (const auto& [shown, flag] : rows) {
    // Copied out of the binding: clang before 16 cannot capture a structured binding in a lambda.
    const Row* row = shown;
    // Every row, shown or not, redraws its value on moves.
    connect(row->slider, &QSlider::valueChanged, this, [this, row] { showValue(*row); });
    // A hidden row still gets its connection; only flag 1 shows it and draws its first value.
    if (flag != 1) continue;
    ShowRow(*row);
    showValue(*row);
  }
  FixAndCentre(*this);
}

void Q450SettingDialog::showValue(const Row& row) {
  const int position = row.slider->value();
  // Rows are told apart by address, so any row that is neither speed nor density is treated as
  // peel.
  if (&row == &speed) {
    row.value->setText(SpeedValueText(position));
  } else if (&row == &density) {
    row.value->setText(DensityValueText(position));
    QPalette palette = row.value->palette();
    // The density text turns red when DensityShownRed says so, black otherwise.
    palette.setColor(QPalette::WindowText, DensityShownRed(position) ? QColor(255, 0, 0) : QColor(0, 0, 0));
    row.value->setPalette(palette);
  } else {
    row.value->setText(PeelValueText(position));
  }
}

void Q450SettingDialog::okClicked() {
  // Works on a copy of the page record and hands it back whole with setPageInfo.
  PageInfo page = doc_.pageInfo();
  page.iPrintSpeed = static_cast<int16_t>(speed.slider->value());
  page.iPrintDensity = static_cast<int16_t>(density.slider->value());
  // Hidden rows' sliders were never moved, so their fields get back the values read in, clamped to
  // the slider range.
  page.iPeelPosi = static_cast<int16_t>(peel.slider->value());
  doc_.setPageInfo(page);
  // Only shown rows are stored as settings, by each setting's name.
  if (page.bPrintSpeed == 1) WriteSettingText(kSettingSpeed.name, QString::number(page.iPrintSpeed));
  if (page.bPrintDensity == 1) WriteSettingText(kSettingDensity.name, QString::number(page.iPrintDensity));
  if (page.bPeelPosi == 1) WriteSettingText(kSettingPeelPosi.name, QString::number(page.iPeelPosi));
  // accept closes the dialog after the document is updated.
  accept();
}

}  // namespace qlt::light
