#include "dialogs/control_code_dialog.h"

#include <QGridLayout>
#include <QPushButton>

#include "core/globals.h"
#include "dialogs/modal_runner.h"
#include "platform/service_slot.h"
#include "symbology/ctrl_code_table.h"

namespace qlt {

namespace {

constexpr int kCodeButtons = kCtrlCodeDelRow + 1;  // "NUL" to "US", then "DEL"
constexpr int kButtonsPerRow = 8;

ControlCodePaletteDialog dialogPalette;
ServiceSlot<ControlCodePalette> installedPalette("controlCodePalette");

}  // namespace

ControlCodeDialog::ControlCodeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgCtrl"));
  setWindowTitle(LangFlag == 0 ? QStringLiteral("制御コード") : QStringLiteral("Control Code"));
  auto* grid = new QGridLayout(this);
  for (int row = 0; row < kCodeButtons; ++row) {
    auto* button = new QPushButton(CtrlCodeTable[static_cast<std::size_t>(row)].name, this);
    button->setObjectName(QStringLiteral("cmdCtrl(%1)").arg(row));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, button] {
      if (pressed) pressed(button->text());
    });
    grid->addWidget(button, row / kButtonsPerRow, row % kButtonsPerRow);
  }
  auto* close = new QPushButton(LangFlag == 0 ? QStringLiteral("閉じる") : QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(close, kCodeButtons / kButtonsPerRow + 1, kButtonsPerRow - 2, 1, 2);
}

void ControlCodePaletteDialog::StartCtrlDisp(int16_t, const std::function<void(const QString&)>& pressed) {
  ControlCodeDialog dialog;
  dialog.pressed = pressed;
  RunModal(dialog);
}

ControlCodePalette& CurrentControlCodePalette() { return installedPalette.orFallback(dialogPalette); }

ControlCodePalette* SetControlCodePalette(ControlCodePalette* palette) { return installedPalette.replace(palette); }

}  // namespace qlt
