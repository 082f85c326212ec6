/*
 * Builds the control-code palette as a grid: hexadecimal headings for the low digit down the side
 * and the high digit across, one button per code from CtrlCodeTable, and a close button along the
 * bottom. Each click passes the button's caption to the pressed callback. The palette in force
 * sits in a service slot that falls back to the dialog-backed palette kept in this file.
 */
#include "dialogs/control_code_dialog.h"

#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include "core/globals.h"
#include "core/widgets/interface_language.h"
#include "core/widgets/window_placement.h"
#include "dialogs/modal_runner.h"
#include "platform/screen_metrics.h"
#include "platform/service_slot.h"
#include "symbology/escapes/ctrl_code_table.h"

namespace qlt {

namespace {

// Codes 0 to 15 fill the first column, 16 to 31 the second.
constexpr int kCodesPerColumn = 16;
// Outer size in twips, turned into pixels per axis when the dialog is built.
constexpr double kWidthTwips = 3000;
constexpr double kHeightTwips = 5865;

ControlCodePaletteDialog dialogPalette;
ServiceSlot<ControlCodePalette> installedPalette("controlCodePalette");

QLabel* HeaderLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  label->setPalette(colours);
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSizeF(11.25);
  label->setFont(font);
  return label;
}

}  // namespace

ControlCodeDialog::ControlCodeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgCtrl"));
  setWindowTitle(QStringLiteral("Control Code"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(InterfaceFont(LangFlag));

  auto* grid = new QGridLayout(this);
  grid->setSpacing(0);
  grid->setContentsMargins(4, 4, 4, 4);
  const QString digits = QStringLiteral("0123456789ABCDEF");
  // Column headings: high digits 0 and 1 for the two full columns, 7 for DEL.
  const int columns[] = {0, 1, 7};
  for (int c = 0; c < 3; ++c) grid->addWidget(HeaderLabel(this, QString::number(columns[c])), 0, c + 1);
  for (int row = 0; row < kCodesPerColumn; ++row) grid->addWidget(HeaderLabel(this, digits.at(row)), row + 1, 0);
  for (int i = 0; i < kButtons; ++i) {
    auto* button = new QPushButton(CtrlCodeTable[static_cast<std::size_t>(i)].name, this);
    button->setObjectName(QStringLiteral("cmdBtn(%1)").arg(i));
    button->setAutoDefault(false);
    // The ignored size policy lets the fixed dialog size, not the captions, decide the cell sizes.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(button, &QPushButton::clicked, this, [this, button] {
      // With no callback set, a click does nothing.
      if (pressed) pressed(button->text());
    });
    cmdBtn[static_cast<std::size_t>(i)] = button;
    // Button 17, for example, goes to row 2, column 2: under heading 1, beside low digit 1.
    if (i < 2 * kCodesPerColumn) {
      grid->addWidget(button, i % kCodesPerColumn + 1, i / kCodesPerColumn + 1);
    } else {
      // Only DEL, button 32, lands here: row 16, low digit F, under heading 7.
      grid->addWidget(button, kCodesPerColumn, 3);
    }
  }
  // NUL would end the data where the symbol is made.
  cmdBtn[0]->setEnabled(false);
  cmdEnd = new QPushButton(this);
  cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
  cmdEnd->setAutoDefault(false);
  connect(cmdEnd, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(cmdEnd, kCodesPerColumn + 1, 0, 1, 4);
  SetCaptions(LangFlag);

  // At 15 twips per pixel this gives 200 by 391 pixels; adding 0.5 rounds to the nearest pixel.
  setFixedSize(static_cast<int>(kWidthTwips / static_cast<double>(TwipsPerPixelX()) + 0.5),
               static_cast<int>(kHeightTwips / static_cast<double>(TwipsPerPixelY()) + 0.5));
  PlaceCtrlPalette(this);
}

void ControlCodeDialog::SetCaptions(int16_t lang) {
  // 0 gives Japanese, any other value English.
  cmdEnd->setText(lang == 0 ? QStringLiteral("閉じる") : QStringLiteral("Close"));
}

void ControlCodeDialog::keyPressEvent(QKeyEvent* event) {
  // Only the close button closes the palette.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// iNo is not used here; each call builds a new dialog, copies the callback into it and returns
// once RunModal returns.
void ControlCodePaletteDialog::StartCtrlDisp(int16_t, const std::function<void(const QString&)>& pressed) {
  ControlCodeDialog dialog;
  dialog.pressed = pressed;
  RunModal(dialog);
}

ControlCodePalette& CurrentControlCodePalette() { return installedPalette.orFallback(dialogPalette); }

ControlCodePalette* SetControlCodePalette(ControlCodePalette* palette) { return installedPalette.replace(palette); }

}  // namespace qlt
